#include "engine/graphics/sprite.h"
#include "engine/ui/canvas/image.h"
#include "flow/flow_hooks.h"
#include "flow/game_flow.h"
#include "goods/shops/mystic_shop_state.h"
#include "player/functions/func_util.h"
#include "player/state/util_behaviour.h"
#include "tables/rows.h"
#include "town/room/room.h"
#include "ui/text/ui_text.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

/// Back in town from a scene without the avatar, the avatar walks to the merchant.
void walkToMerchant(const Argument& npc) {
    const auto npcId = static_cast<uint16_t>(npc.whole());
    if (const Ref<Room> room = Room::inst(); room && room->isNpcExist(npcId)) room->moveToNpc(npcId, false);
}

const UIScene::EventAction walking{UIScene::EventType::go_to_mysteryShop, UIScene::Finished::AtOnce, walkToMerchant};

/// Tells that the merchant has come to town, and leads to him.
class UI_NPCNotice final : public UtilBehaviour {
public:
    void describe(Fields& f) override {
        f.field("NPCIcon", portrait_);
        f.field("DescText", desc_);
        f.method("OnOpen", &UI_NPCNotice::OnOpen);
        f.method("go", &UI_NPCNotice::go);
    }

private:
    static MysticShopState& shop() { return ps().feature<MysticShopState>(); }

    void OnOpen(const NPCNoticeData& data) {
        npcId_ = data.npcId;
        shop().ResetMysticShop();
        if (const g_npc* npc = g_npc_k.find(npcId_))
            portrait_->setSprite(Sprite::loadAsset("UI/HeroPortrait_337424/" + npc->bust));
        // A window opened by a routine or a tween is drawn once before its first update.
        showStay();
    }

    void update() override {
        showStay();
        if (shop().timer().isTimeout() && UIWindowMgr::isSelfTop(node())) UIWindowMgr::close();
    }

    void showStay() { desc_->format("ui_store_mysticstore_desc", shop().timer().remain() / 60); }

    void go() {
        if (FlowHooks::townHasAvatar()) {
            FuncUtil::moveToNpc(npcId_);
            return UIWindowMgr::closeAll();
        }
        UIWindowMgr::UISceneEvent_add(UIScene::EventType::go_to_mysteryShop, npcId_);
        GameFlow::inst().enterHomeTown(EnterSceneCB{.type = EnterSceneCB::Type::goToMysteryShop});
    }

    Ref<Image> portrait_;
    Ref<UIText> desc_;
    uint16_t npcId_ = 0;
};
LEGIONS_COMPONENT(UI_NPCNotice);

}  // namespace
}  // namespace legions
