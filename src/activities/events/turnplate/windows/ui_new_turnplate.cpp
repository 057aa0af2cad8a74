// The turnplate's page of the benefits: the ring of its prizes, the day's lotteries left, the draw and the way to the
// unlimited privilege; and the wins of the whole server and the player's own, newest first.
#include <algorithm>

#include "activities/events/lottery_ring/lottery_ring.h"
#include "activities/events/turnplate/new_turnplate.h"
#include "activities/hub/hub_page.h"
#include "core/text/string_util.h"
#include "engine/math/color.h"
#include "engine/text/markup.h"
#include "engine/ui/canvas/image.h"
#include "player/functions/func_util.h"
#include "player/pay/privilege_state.h"
#include "player/rewards/loots.h"
#include "player/rewards/rwd_util.h"
#include "player/state/util_behaviour.h"
#include "tables/rows.h"
#include "tables/table_util.h"
#include "ui/dialogs/ui_dlg_mgr.h"
#include "ui/dialogs/while_waiting.h"
#include "ui/text/ui_text.h"
#include "ui/widgets/buttons/leads_somewhere.h"
#include "ui/widgets/lists/recycle_scroller.h"
#include "ui/widgets/toggles/ui_toggle_container.h"

namespace legions {
namespace {

const HubPage page(Hub::benefit, E_g_activity_type::new_turnplate, "UI_NewTurnplate");

NewTurnplate& turnplate() {
    return PlayerState::current().feature<NewTurnplate>();
}

std::string rewardName(uint32_t type, uint32_t id) {
    return StringUtil::ToLocal(RwdUtil::GetName(type, id));
}

/// The prizes in the ring's order: every item of every group of the turnplate's system, as the tables list them.
std::vector<const g_rewards_groupedRandom_items*> prizes() {
    std::vector<const g_rewards_groupedRandom_items*> ring;
    const auto systemId = static_cast<uint16_t>(TableUtil::GetGlobalVarInt(E_g_global_var::new_turnplate_system_id));
    for (const g_rewards_groupedRandom& group : g_rewards_groupedRandom_k) {
        if (group.system_id != systemId) continue;
        for (const g_rewards_groupedRandom_items& item : g_rewards_groupedRandom_items_k)
            if (item.group_id == group.group_id) ring.push_back(&item);
    }
    return ring;
}

/// A row of either list, its background striped.
class UI_NewTurnplate_Record_Cell final : public Component {
public:
    void describe(Fields& f) override {
        f.field("desc", desc_);
        f.field("image", image_);
        f.field("white", white_);
        f.field("gray", gray_);
    }

    /// Another player's name is shown as text, never as markup.
    void Init(const cs_new_turnplate_record& record, int row) {
        desc_->setMarkup(StringUtil::ToLocal("ui_turnplate_record_desc", escapeMarkup(record.player_name),
                                             record.reward_num, rewardName(record.reward_type, record.reward_id)));
        stripe(row);
    }

    void Init(const cs_new_turnplate_self_record& record, int row) {
        desc_->setMarkup(StringUtil::ToLocal("ui_turnplate_record_self_desc", record.reward_num,
                                             rewardName(record.reward_type, record.reward_id)));
        stripe(row);
    }

private:
    void stripe(int row) { image_->setColor(row % 2 == 1 ? white_ : gray_); }

    Ref<UIText> desc_;
    Ref<Image> image_;
    Color white_ = Color::fromBytes(255, 255, 255, 24);
    Color gray_ = Color::fromBytes(0, 0, 0, 40);
};
LEGIONS_COMPONENT(UI_NewTurnplate_Record_Cell);

/// The latest wins of the whole server, asked for each time the tab is shown.
class UI_NewTurnplateFullService final : public Component {
public:
    void describe(Fields& f) override {
        f.field("recycleScroller", scroller_);
        f.field("recordCell", cell_);
    }

    void ReLoadUI() {
        turnplate().Record(
            whileWaiting(onSuccess([self = keep(this)](const std::vector<cs_new_turnplate_record>& records) {
                if (!self) return;
                self->records_.assign(records.rbegin(), records.rend());
                self->scroller_->Reload(static_cast<int>(self->records_.size()));
            })));
    }

private:
    void onCreate() override {
        scroller_->Initialize(*cell_, [this](UI_NewTurnplate_Record_Cell& cell, int index) {
            cell.Init(records_[static_cast<size_t>(index)], index);
        });
    }

    Ref<RecycleScroller> scroller_;
    Ref<UI_NewTurnplate_Record_Cell> cell_;
    std::vector<cs_new_turnplate_record> records_;
};
LEGIONS_COMPONENT(UI_NewTurnplateFullService);

/// The player's own wins, those since the login among them; read from the state alone.
class UI_NewTurnplatePersonage final : public Component {
public:
    void describe(Fields& f) override {
        f.field("recycleScroller", scroller_);
        f.field("recordCell", cell_);
    }

    void ReLoadUI() {
        if (!inited_) return;
        const auto& own = turnplate().RecordDatas();
        records_.assign(own.rbegin(), own.rend());
        scroller_->Reload(static_cast<int>(records_.size()));
    }

private:
    void onCreate() override {
        inited_ = true;
        scroller_->Initialize(*cell_, [this](UI_NewTurnplate_Record_Cell& cell, int index) {
            cell.Init(records_[static_cast<size_t>(index)], index);
        });
        ReLoadUI();
    }

    Ref<RecycleScroller> scroller_;
    Ref<UI_NewTurnplate_Record_Cell> cell_;
    std::vector<cs_new_turnplate_self_record> records_;
    bool inited_ = false;
};
LEGIONS_COMPONENT(UI_NewTurnplatePersonage);

/// The two lists under their tabs, the server's first.
class UI_NewTurnplate_Record final : public Component {
public:
    void describe(Fields& f) override {
        f.field("toggleContainer", tabs_);
        f.field("fullService", fullService_);
        f.field("personage", personage_);
    }

    /// After a win of the player's own: his list, and the server's while it is shown, which now holds the win too.
    void ReloadAfterWin() {
        personage_->ReLoadUI();
        if (fullService_->node().activeInTree()) fullService_->ReLoadUI();
    }

private:
    void onStart() override {
        tabs_->showTabs({{"ui_turnplate_type_full_service", &fullService_->node(),
                          [self = keep(this)] {
                              if (self) self->fullService_->ReLoadUI();
                          }},
                         {"ui_turnplate_type_personage", &personage_->node(), [self = keep(this)] {
                              if (self) self->personage_->ReLoadUI();
                          }}});
    }

    Ref<UIToggleContainer> tabs_;
    Ref<UI_NewTurnplateFullService> fullService_;
    Ref<UI_NewTurnplatePersonage> personage_;
};
LEGIONS_COMPONENT(UI_NewTurnplate_Record);

class UI_NewTurnplate final : public UtilBehaviour {
public:
    void describe(Fields& f) override {
        f.field("ring", ring_);
        f.field("recordMgr", records_);
        f.field("remainingText", remaining_);
        f.field("privilegeButton", privilegeButton_);
        f.method("OnButtonRoll", &UI_NewTurnplate::OnButtonRoll);
        f.method("OnButtonOpenVoucher", &UI_NewTurnplate::OnButtonOpenVoucher);
    }

private:
    void onStart() override {
        groupedRandom_Items_ = prizes();
        ring_->CreateItemCell();
        const auto& cells = ring_->cells();
        if (groupedRandom_Items_.size() != cells.size())
            logWarning("the turnplate has {} prizes for {} cells", groupedRandom_Items_.size(), cells.size());
        for (size_t k = 0; k < cells.size() && k < groupedRandom_Items_.size(); ++k) {
            const g_rewards_groupedRandom_items& prize = *groupedRandom_Items_[k];
            cells[k]->Initialize({static_cast<E_g_reward_type>(prize.reward_type),
                                  static_cast<uint16_t>(prize.reward_id), prize.reward_num});
            cells[k]->SetSelected(false);
        }
        showIfItLeads(*privilegeButton_, FunctionRoute::exists(E_g_function::unlimited_privilege));
        refreshRemaining();
        ps().feature<PrivilegeState>().UpdateUI.subscribe(this, &UI_NewTurnplate::refreshRemaining);
        turnplate().EventUpdate.subscribe(this, &UI_NewTurnplate::refreshRemaining);
    }

    // The day's count follows the daily calendar, which may turn without a push of the turnplate's own.
    void update() override { refreshRemaining(); }

    void refreshRemaining() {
        const uint8_t left = turnplate().RemainingCount();
        remaining_->format("ui_turnplate_record_remaining", left, turnplate().totalCount(),
                           left != 0 ? "000000FF" : "FF0000FF");
    }

    void OnButtonRoll() {
        turnplate().Lottery(whileWaiting(onSuccess([self = keep(this)](const cs_new_turnplate_response& won) {
            // The reward is shown even once the page has gone.
            if (!self) return RwdUtil::LootRwds(won.reward, true, false);
            self->refreshRemaining();
            self->ring_->RollToIndex(self->positionOf(won) + 1, [self, reward = won.reward] {
                RwdUtil::LootRwds(reward, true, false);
                if (self) self->records_->ReloadAfterWin();
            });
        })));
    }

    /// −1 for a prize that the ring lacks, so that the roll ends on its last cell.
    int positionOf(const cs_new_turnplate_response& won) const {
        const auto found = std::ranges::find_if(groupedRandom_Items_, [&](const g_rewards_groupedRandom_items* prize) {
            return prize->group_id == won.group_id && prize->index == won.group_index;
        });
        return found == groupedRandom_Items_.end() ? -1 : static_cast<int>(found - groupedRandom_Items_.begin());
    }

    void OnButtonOpenVoucher() { FuncUtil::OpenWindowByFunctionType(E_g_function::unlimited_privilege); }

    Ref<LotteryRing> ring_;
    Ref<UI_NewTurnplate_Record> records_;
    Ref<UIText> remaining_;
    Ref<Node> privilegeButton_;
    std::vector<const g_rewards_groupedRandom_items*> groupedRandom_Items_;
};
LEGIONS_COMPONENT(UI_NewTurnplate);

}  // namespace
}  // namespace legions
