// The campaigns of the war, a slot each for the first three, each with its name and a mark on the player's own; a
// slot leads to its campaign's map.

#include <array>

#include "base/log.h"
#include "player/functions/func_util.h"
#include "tables/texts/localization.h"
#include "ui/dialogs/ui_dlg_mgr.h"
#include "ui/text/ui_text.h"
#include "wars/decisive/model/juezhan_mgr_state.h"
#include "wars/decisive/model/juezhan_player_state.h"
#include "wars/decisive/windows/decisive_war_open_data.h"

namespace legions {
namespace {

// The fields bound in describe and the three join handlers are written out for this number, so
// changing it means changing them too.
constexpr size_t kSlots = 3;

// OnOpen assigns campaigns to slots in the order the manager's collection yields them and
// remembers each one; the buttons later look their campaign up by slot, not by id.
class UI_JueZhan_WorldMap final : public Component {
public:
    void describe(Fields& f) override {
        f.field("map1Name", names_[0]);
        f.field("map2Name", names_[1]);
        f.field("map3Name", names_[2]);
        f.field("map1Join", joined_[0]);
        f.field("map2Join", joined_[1]);
        f.field("map3Join", joined_[2]);
        f.field("map1", slots_[0]);
        f.field("map2", slots_[1]);
        f.field("map3", slots_[2]);
        f.method("OnOpen", &UI_JueZhan_WorldMap::OnOpen);
        f.method("OnButtonJoin", &UI_JueZhan_WorldMap::OnButtonJoin);
        f.method("OnButtonJoin2", &UI_JueZhan_WorldMap::OnButtonJoin2);
        f.method("OnButtonJoin3", &UI_JueZhan_WorldMap::OnButtonJoin3);
    }

private:
    void OnOpen() {
        const JueZhanMgrState& mgr = JueZhanMgrState::current();
        logInfo("战场数量：       {}", mgr.jueZhans().size());
        size_t slot = 0;
        for (const auto& [id, campaign] : mgr.jueZhans()) {
            // Further campaigns are left out, as the arrays end here.
            if (slot == kSlots) break;
            campaigns_[slot] = campaign;
            const g_jueZhan* row = campaign->jueZhanTable();
            // A campaign without a table row still takes its slot, with an empty name.
            names_[slot]->setPlainText(row ? Localization::findLocText(row->name) : std::string());
            joined_[slot]->setActive(JuezhanPlayerState::current().jueZhanId() == id);
            ++slot;
        }
        // The counter carries on from the loop above: with two campaigns it stands at 2, so only
        // the third slot is hidden.
        for (; slot < kSlots; ++slot) slots_[slot]->setActive(false);
    }

    void OnButtonJoin() { join(0); }
    void OnButtonJoin2() { join(1); }
    void OnButtonJoin3() { join(2); }

    // The checks run in order and the first that fails decides the message, so a locked function
    // is told before a closed campaign.
    void join(size_t slot) {
        const JueZhanStatePtr& campaign = campaigns_[slot];
        if (!campaign) return;
        if (!FuncUtil::GetFuncUnlocked(E_g_function::jueZhan))
            return UIDlgMgr::showMessage("ui_juezhan_campaign_locked");
        if (!campaign->isOpen()) return UIDlgMgr::showMessage("ui_juezhan_campaign_closed");
        const uint8_t own = JuezhanPlayerState::current().jueZhanId();
        // An own id of 0 passes, so a player with no campaign may open any that is open. With own
        // id 2, campaign 2 opens and campaign 3 gives the message.
        if (own != 0 && own != campaign->id()) return UIDlgMgr::showMessage("ui_juezhan_campaign_notJoined");
        openDecisiveWar(campaign);
    }

    std::array<Ref<UIText>, kSlots> names_;
    std::array<Ref<Node>, kSlots> joined_, slots_;
    std::array<JueZhanStatePtr, kSlots> campaigns_;
};
LEGIONS_COMPONENT(UI_JueZhan_WorldMap);

}  // namespace
}  // namespace legions
