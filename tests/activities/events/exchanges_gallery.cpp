#include "activities/hub/hub_records.h"
#include "localserver/features/activities/activities.h"
#include "support/game/gallery.h"

namespace legions {
namespace {

using Type = E_g_activity_type;

void runFor(Gallery& g, Type type) {
    localserver::openActivity(g.server.world(), type, {.seconds = 3 * 86400, .setId = 1});
}

/// The exchange ranking among the bots, the player not on it yet; then its rewards' tab. Then the player's points put
/// him fourth, and the ranges from his on are marked reached.
void showExchangeRanking(Gallery& g) {
    runFor(g, Type::exchange);
    g.logIn();
    g.open("UI_Activity", ActivityData(Type::exchange));
    g.picture();
    g.tap("tab_rewards");
    g.picture("rewards");
    // Points count from the run's start, so they are given once the run has counted the player in.
    localserver::Player& held = g.server.player();
    held.state.activity_exchange.self_currency = 960;
    held.push<cs_s_push_type::exchange_activity_player_update>({.exchange_number = 960, .rank = 4});
    g.settle();
    g.picture("ranked");
}

/// The good-gift exchange with two chests held: the first exchange open, made once already; the second short; the
/// third used up; then the first of the newer exchanges, the fair.
void showGoodGifts(Gallery& g) {
    runFor(g, Type::exchange_activity);
    localserver::Player& held = g.server.player();
    held.state.items.clear();
    held.state.items.push_back({.id = 201, .count = 2});
    held.state.money = 1000;
    held.state.exchange_activity.activityL = {{g.server.world().now() + 1, 1, 1}, {g.server.world().now() + 1, 1, 3}};
    runFor(g, Type::new_exchange_activity_1);
    g.logIn();
    g.open("UI_Activity", ActivityData(Type::exchange_activity));
    g.picture();
    g.tap("tab_new_exchange_activity_1");
    g.settle();
    g.picture("fair");
}

const GalleryEntry windows[] = {
    {"UI_ExchangeActivity", showExchangeRanking},
    {"UI_GoogGiftExchange", showGoodGifts},
};

}  // namespace
}  // namespace legions
