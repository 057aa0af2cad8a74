// The alliance's red packets: the list, with those the player may still take from first and the ended or taken ones
// after them, newest first; today's count; and the way to send one. A chat's red-packet link opens it too.
#include <algorithm>
#include <set>

#include "alliance/economy/alliance_member_data.h"
#include "alliance/economy/economy_routes.h"
#include "alliance/economy/windows/alliance_red_packet_data.h"
#include "engine/graphics/sprite.h"
#include "engine/ui/canvas/image.h"
#include "player/functions/func_util.h"
#include "player/state/util_behaviour.h"
#include "social/social_hooks.h"
#include "tables/rows.h"
#include "tables/table_util.h"
#include "ui/dialogs/while_waiting.h"
#include "ui/text/ui_text.h"
#include "ui/widgets/lists/cells.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

using State = cs_alliance_red_packet_state;
using Packet = AllianceRedPackets::Packet;

const AllianceRoute listRoute(E_g_function::alliance_red_packet, "UI_AllianceRedPacket");
// The function named for the alliance's shop leads to the red packets too; the shop itself is `store_alliance`.
const AllianceRoute shopRoute(E_g_function::alliance_shop, "UI_AllianceRedPacket");
const AllianceRoute sendRoute(E_g_function::alliance_send_packet, [] {
    UIWindowMgr::open("UI_AllianceRedPacket");
    UIWindowMgr::open("UI_AllianceRedPacket_handsel");
});
const auto chatLink = SocialHooks::openRedPacket.fill([] {
    if (allianceOf(PlayerState::current())) FuncUtil::OpenWindowByFunctionType(E_g_function::alliance_red_packet);
});

std::shared_ptr<Sprite> currencyIcon(uint8_t type) {
    const g_res_type* row = g_res_type_k.find(type);
    return row ? Sprite::named(row->icon) : nullptr;
}

/// The player may still take from it.
bool grabbable(const AllianceRedPacket& packet) {
    return packet.state() == State::open && !packet.hasTaken();
}

class UI_AllianceRedPacket_Item final : public UtilBehaviour {
public:
    LEGIONS_MEMBER_ENUM(MaskType, uint8_t, None, HaveGot, TimeOut, UseUp);

    void describe(Fields& f) override {
        f.field("ownerNameTxt", owner_);
        f.field("m_CoinIcon", coinIcon_);
        f.field("m_CoinNum", coinNum_);
        f.field("m_cannotGetMask", mask_);
        f.field("m_cannotGetText", maskText_);
        f.method("OnClickPackage", &UI_AllianceRedPacket_Item::OnClickPackage);
    }

    void show(Packet packet, std::function<void()> changed) {
        packet_ = std::move(packet);
        node().setName("packet_" + std::to_string(packet_->guid()));
        if (const g_alliance_red_packet* row = packet_->sta()) {
            coinIcon_->setSprite(currencyIcon(row->need_res_type));
            coinNum_->setText(std::to_string(row->need_res_num));
        }
        refresh();
        packet_->eventUpdate.subscribe(this, [this, changed = std::move(changed)](const AllianceRedPacket&) {
            refresh();
            changed();
        });
    }

private:
    MaskType maskType() const {
        switch (packet_->state()) {
            case State::timeout: return MaskType::TimeOut;
            case State::close: return MaskType::UseUp;
            default: return packet_->hasTaken() ? MaskType::HaveGot : MaskType::None;
        }
    }

    /// The sender as the server tells him now, and whether the packet can still be opened.
    void refresh() {
        owner_->setPlainText(packet_->playerId().name());
        showMask();
    }

    void showMask() {
        const MaskType type = maskType();
        mask_->setActive(type != MaskType::None);
        switch (type) {
            case MaskType::HaveGot: return maskText_->setText("ui_alliance_redpacket_havegot");
            case MaskType::TimeOut: return maskText_->setText("ui_alliance_redpacket_timeout");
            case MaskType::UseUp: return maskText_->setText("ui_alliance_redpacket_getout");
            case MaskType::None: return;
        }
    }

    void OnClickPackage() {
        const auto openInfo = [packet = packet_] {
            UI_AllianceRedPacket_InfoData data;
            data.redPacket = packet;
            UIWindowMgr::open("UI_AllianceRedPacket_Info", data);
        };
        if (maskType() != MaskType::None) return openInfo();
        packet_->GetRedPacket(whileWaiting([openInfo](const Verdict& verdict) {
            allowed(verdict);
            openInfo();
        }));
    }

    Ref<UIText> owner_, coinNum_, maskText_;
    Ref<Image> coinIcon_;
    Ref<Node> mask_;
    Packet packet_;
};
LEGIONS_COMPONENT(UI_AllianceRedPacket_Item);

class UI_AllianceRedPacket final : public UtilBehaviour {
public:
    void describe(Fields& f) override {
        f.field("m_packetListPanel", list_);
        f.field("m_packetItem", item_);
        f.field("m_haveGotDesText", today_);
        f.field("m_haveGotDesComres", todayIcon_);
        f.field("m_Empty", empty_);
        f.method("OpenHandselWindow", &UI_AllianceRedPacket::OpenHandselWindow);
    }

private:
    void onStart() override {
        const auto alliance = allianceOf(ps());
        if (!alliance) return;
        // Packets pay in real diamonds: the day's count stands beside their picture.
        todayIcon_->setSprite(currencyIcon(static_cast<uint8_t>(E_g_res_type::diamond_real)));
        rebuild();
        AllianceRedPackets& packets = alliance->part<AllianceRedPackets>();
        packets.eventRedPacketAdd.subscribe(this, [this](const Packet& added) { showAdded(*added); });
        packets.eventRedPacketDelete.subscribe(this, [this](const Packet&) { rebuild(); });
    }

    /// Those he may take from, oldest first, then the others, newest first. A deleted packet leaves the list, also
    /// one he might still have taken from.
    void rebuild() {
        const auto alliance = allianceOf(ps());
        if (!alliance) return;
        std::vector<Packet> open, ended;
        for (const Packet& packet : alliance->part<AllianceRedPackets>().redPackets())
            (grabbable(*packet) ? open : ended).push_back(packet);
        std::ranges::sort(ended, [](const Packet& a, const Packet& b) { return a->guid() > b->guid(); });
        open.insert(open.end(), ended.begin(), ended.end());
        fillCells(*list_, *item_, open, [this](UI_AllianceRedPacket_Item& cell, const Packet& packet) {
            cell.show(packet, [this, packet] {
                if (shownGrabbable_.contains(packet->guid())) rebuild();
            });
        });
        shownGrabbable_.clear();
        for (const Packet& packet : open)
            if (grabbable(*packet)) shownGrabbable_.insert(packet->guid());
        // A bare panel would read as a list that failed to load.
        empty_->setActive(open.empty());
    }

    /// A packet sent while the list is open comes in at the top, where it is seen, until the list is built again.
    void showAdded(const AllianceRedPacket& added) {
        rebuild();
        if (!grabbable(added)) return;
        if (const Ref<Node> item = list_->findChild("packet_" + std::to_string(added.guid()))) item->moveToFirst();
    }

    void update() override {
        const uint32_t taken = ps().feature<AllianceMemberData>().daily().get_red_packet_num();
        const auto most =
            static_cast<uint32_t>(TableUtil::GetGlobalVarInt(E_g_global_var::alliance_mb_get_red_packet_daily_num));
        today_->setText(formatText("<color={0}>{1}</color><size=14>/</size>{2}", taken < most ? "#34F332FF" : "#FFFFFF",
                                   taken, most));
    }

    void OpenHandselWindow() { UIWindowMgr::open("UI_AllianceRedPacket_handsel"); }

    Ref<Node> list_;
    Ref<UI_AllianceRedPacket_Item> item_;
    Ref<UIText> today_;
    Ref<Image> todayIcon_;
    Ref<Node> empty_;
    std::set<uint32_t> shownGrabbable_;
};
LEGIONS_COMPONENT(UI_AllianceRedPacket);

}  // namespace
}  // namespace legions
