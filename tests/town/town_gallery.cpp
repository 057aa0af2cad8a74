#include <utility>

#include "localserver/features/social/chat.h"
#include "localserver/world/bots.h"
#include "protocol/messages/snapshot.h"
#include "protocol/messages/social.h"
#include "support/game/every_top_button.h"
#include "support/game/gallery.h"
#include "support/game/guide_steps.h"
#include "town/characters/room_du.h"
#include "town/room/room.h"
#include "ui/windows/ui_scene.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

void showTown(Gallery& gallery) {
    gallery.logIn();
    gallery.server.player().push<cs_s_push_type::new_world_msg>({.content = "Red Crane has taken the tower."});
    // A saying longer than the chat strip, which ends it in an ellipsis.
    localserver::sayOnWorld(*gallery.server.world().bots().front(),
                            "Who rides with me to the river crossing at dawn? Bring spears and a healer.");
    gallery.wait(5);
    gallery.picture("day");
    // Once the first top-up's reward is taken, its button names the offer that follows.
    cs_player_state& veteran = gallery.server.player().state;
    const cs_pay_rwd_status firstReward = std::exchange(veteran.pay_rwd_status_first, cs_pay_rwd_status::got);
    gallery.reconnect();
    gallery.letTheMarqueePass();
    gallery.picture("follow_up_offer");
    veteran.pay_rwd_status_first = firstReward;
    {
        const EveryTopButtonShown everyTopButton;
        gallery.reconnect();
        gallery.wait(1);
        gallery.picture("every_top_button");
    }

    gallery.server.world().setTime(TestServer::kStartTime + 7 * 3600);
    gallery.reconnect();
    Room::inst()->player()->moveToPoint({-2, 0, 1});
    gallery.wait(1);
    gallery.picture("night");

    // A new player's town, where few buttons have opened yet and the top bar is short.
    gallery.server.world().setTime(TestServer::kStartTime);
    auto& young = gallery.server.player().state;
    young.player_info.level = 3;
    young.player_info.vip = 0;
    young.vip_exp = 0;
    young.guide.current_index = {1, 3};
    gallery.reconnect();
    gallery.wait(5);
    gallery.picture("young");

    // The guide line's next chapter is announced between the buttons above and a talk below.
    UIWindowMgr::UISceneEvent_add(UIScene::EventType::guide_new_stage, 2);
    UIWindowMgr::inst()->townScene()->playEvents();
    gallery.wait(1);
    gallery.picture("new_chapter");
}

void showTalks(Gallery& gallery) {
    guideSteps::logInUnguided(gallery);
    gallery.picture("arrow");
    Room::inst()->moveToNpc(4);
    gallery.waitForText("Every coin");
    gallery.wait(1);
    gallery.picture("npc");
    gallery.tap("UI_Talk");
    gallery.settle();

    Room::inst()->moveToNpc(1);
    gallery.waitForText("Rebels");
    gallery.wait(1);
    gallery.tap("UI_Talk");
    gallery.picture("two_sides");

    // The governor stands on the avenue, whose lamps hang clear of his face.
    gallery.pressBack();
    gallery.settle();
    Room::inst()->moveToNpc(3);
    gallery.waitFor("UI_Talk");
    gallery.wait(1.5f);
    gallery.picture("on_the_avenue");

    // His talk brings a hero to meet.
    gallery.tap("UI_Talk");
    gallery.waitForText("asked for you");
    gallery.tap("UI_Talk");
    gallery.waitFor("clickToContinue");
    gallery.picture("hero_met");
}

const GalleryEntry windows[] = {{"UIS_Town", showTown}, {"UI_Talk", showTalks}};

}  // namespace
}  // namespace legions
