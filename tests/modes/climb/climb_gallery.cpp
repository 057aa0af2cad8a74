#include "engine/services/preferences.h"
#include "goods/shops/store.h"
#include "modes/climb/climb_open_data.h"
#include "modes/climb/climb_state.h"
#include "protocol/messages/snapshot.h"
#include "support/game/gallery.h"
#include "support/game/shown_state.h"

namespace legions {
namespace {

/// Three floors passed, a surprise waiting and an offer running.
void seedTower(Gallery& g) {
    auto& state = g.server.player().state;
    state.climb_num = 3;
    state.climb_events = {{.guid = 77, .event_id = 1}};
    state.climb_recommend_equip = {.id = 1,
                                   .reward = {.hero_equips = {{.id = 2401}}},
                                   .price = 500,
                                   .discount_price = 400,
                                   .res_type = 2,
                                   .is_valid = true,
                                   .number = 1,
                                   .timer = {.ts = g.server.world().now(), .dur = 3600}};
}

void showTower(Gallery& g) {
    seedTower(g);
    g.logIn();
    // The offer has popped up by itself before.
    Preferences::setInt("m_warsuperise", 1);
    g.open("UI_Climb");
    g.wait(1);
    g.picture();
    // A floor that is tapped says a line at once.
    g.tap("m_Grid/2");
    g.wait(0.5f);
    g.picture("talk");
}

void showOffer(Gallery& g) {
    seedTower(g);
    g.logIn();
    g.open("UI_ClimbPush");
    g.wait(0.5f);
}

/// The surprise that the tower's floor brought. The game opens it only on a surprise that the client holds; a client
/// that logged in before the surprise was given has none to show, and the visit fails.
void showSurprise(Gallery& g) {
    seedTower(g);
    g.logIn();
    const auto& events = PlayerState::current().feature<ClimbState>().events();
    g.open("UI_Surprise_SelectionDialog", ClimbEventData(firstOf(events, "surprise of the tower").second));
    g.wait(0.5f);
}

/// The climb shop in the store window, with goods that wait for a floor.
void showShop(Gallery& g) {
    seedTower(g);
    g.server.player().state.climb_coin = 150;
    g.logIn();
    StoreData data;
    data.type = E_g_function::store_equip;
    g.open("UI_Store", data);
    g.wait(0.5f);
}

const GalleryEntry windows[] = {
    {"UI_Store_climb", showShop},
    {"UI_Climb", showTower},
    {"UI_ClimbPush", showOffer},
    {"UI_Surprise_SelectionDialog", showSurprise},
};

}  // namespace
}  // namespace legions
