// Sending a red packet to the alliance: a card for each kind, with its price and its shares.
#include "alliance/economy/alliance_red_packets.h"
#include "alliance/state/alliance_home.h"
#include "core/text/string_util.h"
#include "engine/graphics/sprite.h"
#include "engine/ui/canvas/image.h"
#include "player/rewards/loots.h"
#include "player/rewards/rwd_util.h"
#include "player/state/util_behaviour.h"
#include "tables/rows.h"
#include "ui/dialogs/asked_over.h"
#include "ui/dialogs/while_waiting.h"
#include "ui/text/ui_text.h"
#include "ui/widgets/lists/cells.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

// Builds one card for each row of the red-packet table and sends the chosen packet once the player
// has said yes. The window's onStart fills the list, and each card keeps its row, from which the
// later steps read the price, the id and the rewards. A press on the button only opens the
// question; send() runs from its answer, and the loot is shown after the request has succeeded.
class UI_AllianceRedPacket_Handsel_Item final : public UtilBehaviour {
public:
    void describe(Fields& f) override {
        f.field("m_packetNameTxt", name_);
        f.field("m_coinIconImg", icon_);
        f.field("m_coinDescTxt", desc_);
        f.field("m_handselBtnCostIcon", costIcon_);
        f.field("m_handselBtnCost", cost_);
        f.method("OnBtnHandselClick", &UI_AllianceRedPacket_Handsel_Item::OnBtnHandselClick);
    }

    // Has to run before a click can be handled, since the click and send() read row_ without a
    // null check. Only the pointer is kept, so the row must outlive the card.
    void show(const g_alliance_red_packet& row) {
        row_ = &row;
        node().setName("handsel_" + std::to_string(row.id));
        name_->setText(row.name);
        const g_res_type* currency = g_res_type_k.find(row.need_res_type);
        const auto sprite = currency ? Sprite::named(currency->icon) : nullptr;
        icon_->setSprite(sprite);
        costIcon_->setSprite(sprite);
        cost_->setText(std::to_string(row.need_res_num));
        desc_->setText(StringUtil::ToLocal("ui_alliance_handselPacket_coindesc", row.need_res_num, row.max_count));
    }

private:
    void OnBtnHandselClick() {
        const AskedOver asked(node());
        UIDlgMgr::messageBoxYN(
            [self = keep(this)](bool yes) {
                // The answer comes later, when the card may be gone; self then tests false and
                // nothing is sent.
                if (yes && self) self->send();
            },
            "ui_alliance_redpacket_handselmessage", true, {row_->need_res_num});
    }

    void send() {
        const auto alliance = allianceOf(ps());
        // Asked anew here, because the player may have left the alliance while the question stood
        // open.
        if (!alliance) return;
        // Copied out so that the callback captures a plain number and still works if the card is
        // gone by the time the request succeeds.
        const uint32_t rewards = row_->rewards_id;
        alliance->part<AllianceRedPackets>().SendRedPacket(row_->id, whileWaiting(onSuccess([rewards] {
                                                               RwdUtil::LootRwds(RwdUtil::RwdId2CSRwds(rewards),
                                                                                 [] { UIWindowMgr::close(); });
                                                           })));
    }

    Ref<UIText> name_, desc_, cost_;
    Ref<Image> icon_, costIcon_;
    const g_alliance_red_packet* row_ = nullptr;
};
LEGIONS_COMPONENT(UI_AllianceRedPacket_Handsel_Item);

class UI_AllianceRedPacket_handsel final : public UtilBehaviour {
public:
    void describe(Fields& f) override {
        f.field("m_packetListPanel", list_);
        f.field("m_packetItem", item_);
    }

private:
    void onStart() override {
        std::vector<const g_alliance_red_packet*> rows;
        // The addresses are those of the table's own rows, so the pointer a card keeps stays good
        // after this local vector is gone.
        for (const g_alliance_red_packet& row : g_alliance_red_packet_k) rows.push_back(&row);
        fillCells(*list_, *item_, rows,
                  [](UI_AllianceRedPacket_Handsel_Item& cell, const g_alliance_red_packet* row) { cell.show(*row); });
    }

    Ref<Node> list_;
    Ref<UI_AllianceRedPacket_Handsel_Item> item_;
};
LEGIONS_COMPONENT(UI_AllianceRedPacket_handsel);

}  // namespace
}  // namespace legions
