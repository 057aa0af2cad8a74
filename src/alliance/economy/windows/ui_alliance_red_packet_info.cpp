// One red packet: who sent it and how much it held, what the player took of it, and who took what, largest first.
#include <algorithm>

#include "alliance/economy/windows/alliance_red_packet_data.h"
#include "base/containers/sort.h"
#include "core/text/string_util.h"
#include "engine/graphics/sprite.h"
#include "engine/ui/canvas/image.h"
#include "player/state/util_behaviour.h"
#include "player/widgets/badges.h"
#include "tables/rows.h"
#include "ui/text/ui_text.h"
#include "ui/util/edition.h"
#include "ui/widgets/lists/cells.h"

namespace legions {
namespace {

// Fills a window about a single red packet from the data it is opened with. OnOpen ranks the
// takers by share, gives each a row, and writes the sender, the total and the player's own share
// once. After that update() renews only the time left. Both go by packet_, and while it is null
// neither writes anything.
constexpr int kMedals = 3;

// Null when the table has no such currency.
std::shared_ptr<Sprite> currencyIcon(uint8_t type) {
    const g_res_type* row = g_res_type_k.find(type);
    return row ? Sprite::named(row->icon) : nullptr;
}

class UI_AllianceRedPacket_Info_PlayerItem final : public UtilBehaviour {
public:
    void describe(Fields& f) override {
        f.field("m_rankIcon", rankIcon_);
        f.field("m_rankText", rankText_);
        f.field("m_playerNameText", name_);
        f.field("m_getResIcon", resIcon_);
        f.field("m_getResNum", resNum_);
    }

    // Rank counts from 1. The currency belongs to the packet as a whole, so the caller looks it up
    // once and passes the same one to each row.
    void show(const AllianceRedPacketInfo& info, int rank, uint8_t currency) {
        node().setName("taker_" + std::to_string(rank));
        rankIcon_->Init(rank);
        // Ranks 1 to 3 hide the number and leave the place to rankIcon_; rank 4 is the first to
        // show it.
        rankText_->node().setActive(rank > kMedals);
        rankText_->setText(std::to_string(rank));
        name_->setPlainText(info.palyerId().name());
        resIcon_->setSprite(currencyIcon(currency));
        resNum_->setText(std::to_string(info.getNum()));
    }

private:
    Ref<UI_ComTopRank> rankIcon_;
    Ref<Image> resIcon_;
    Ref<UIText> rankText_, name_, resNum_;
};
LEGIONS_COMPONENT(UI_AllianceRedPacket_Info_PlayerItem);

class UI_AllianceRedPacket_Info final : public UtilBehaviour {
public:
    void describe(Fields& f) override {
        f.field("m_playerListPanel", list_);
        f.field("m_playerItem", row_);
        f.field("m_ownerIcon", ownerIcon_);
        f.field("m_vip", vip_);
        f.field("m_vipGroup", vipGroup_);
        f.field("m_playerNameTxt", owner_);
        f.field("m_totalRes", total_);
        f.field("m_MyInfoTxt", mine_);
        f.field("m_haveGotItem", got_);
        f.field("m_haveNotGot", notGot_);
        f.field("m_getTimesDestTxt", times_);
        f.field("m_remainTimesTxt", remain_);
        f.method("OnOpen", &UI_AllianceRedPacket_Info::OnOpen);
    }

private:
    void OnOpen(const UI_AllianceRedPacket_InfoData& data) {
        packet_ = data.redPacket;
        if (!packet_) return;
        const g_alliance_red_packet* row = packet_->sta();
        // Without a table row the window still opens: the currency falls back to 0, the total
        // stays blank and the number of shares reads 0.
        const uint8_t currency = row ? row->need_res_type : 0;
        std::vector<const AllianceRedPacketInfo*> takers;
        for (const auto& [times, info] : packet_->infoList()) takers.push_back(&info);
        // Equal shares keep the order they have in infoList(): 5, 9, 5 becomes 9, 5, 5, with the
        // earlier 5 still ahead.
        stableSort(takers, [](const auto* a, const auto* b) { return a->getNum() > b->getNum(); });
        int rank = 0;
        // The lambda raises the local rank by reference, so the ranks are right only if the cells
        // are filled in order, before this method returns. Takers with equal shares still get
        // different ranks.
        fillCells(*list_, *row_, takers, [&](UI_AllianceRedPacket_Info_PlayerItem& cell, const auto* info) {
            cell.show(*info, ++rank, currency);
        });
        ownerIcon_->setSprite(Sprite::named(packet_->playerId().icon()));
        vipGroup_->setActive(!Edition::HideVIP);
        vip_->setText(StringUtil::ToLocal("ui_vip_level", packet_->playerId().vip()));
        owner_->setPlainText(packet_->playerId().name());
        total_->setText(row ? std::to_string(row->need_res_num) : "");
        // What he took stays his once the packet has ended.
        const uint32_t share = packet_->getNum();
        // A share of 0 stands for having taken nothing, so exactly one of the two nodes is active.
        got_->setActive(share != 0);
        notGot_->setActive(share == 0);
        mine_->setText(std::to_string(share));
        // With 4 takers of a packet whose row allows 10, the text is given 4 and 10.
        times_->setText(StringUtil::ToLocal("ui_alliance_redpackageinfo_gottimes", packet_->infoList().size(),
                                            row ? row->max_count : 0));
    }

    void update() override {
        if (packet_)
            remain_->setText(
                StringUtil::ToLocal("ui_alliance_redpackageinfo_remaintime", packet_->timer().remainStr()));
    }

    Ref<Node> list_, vipGroup_, got_, notGot_;
    Ref<UI_AllianceRedPacket_Info_PlayerItem> row_;
    Ref<Image> ownerIcon_;
    Ref<UIText> vip_, owner_, total_, mine_, times_, remain_;
    // Shared ownership keeps the packet alive for update() even if the alliance's list drops it
    // while the window is open.
    std::shared_ptr<AllianceRedPacket> packet_;
};
LEGIONS_COMPONENT(UI_AllianceRedPacket_Info);

}  // namespace
}  // namespace legions
