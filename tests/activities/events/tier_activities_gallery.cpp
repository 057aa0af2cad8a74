#include "activities/hub/hub_records.h"
#include "localserver/features/activities/activities.h"
#include "support/game/gallery.h"

namespace legions {
namespace {

using Type = E_g_activity_type;
constexpr uint32_t kDay = 86400;

void runFor(Gallery& g, Type type) {
    localserver::openActivity(g.server.world(), type, {.seconds = 3 * kDay, .setId = 1});
}

/// The consume activity with 300 spent: the first tier claimed, the second claimable, the third out of reach.
void showConsume(Gallery& g) {
    runFor(g, Type::consume);
    const uint32_t stamp = g.server.world().now() + 1;
    g.server.player().state.activity_consume = {300, stamp, {{1, stamp}}};
    g.logIn();
    g.open("UI_Activity", ActivityData(Type::consume));
    g.picture();
}

/// The daily consume with 60 spent today: the first tier claimable, the second not yet.
void showConsumeDaily(Gallery& g) {
    runFor(g, Type::consumeDaily);
    const uint32_t now = g.server.world().now();
    g.server.player().state.activity_consumeDaily = {{60, {now + 1, kDay / 2}}, {}};
    g.logIn();
    g.open("UI_Activity", ActivityData(Type::consumeDaily));
    g.picture();
}

/// The level-up activity at level 12: the first tier claimed, the second claimable.
void showLevelup(Gallery& g) {
    runFor(g, Type::levelup);
    g.server.player().state.player_info.level = 12;
    g.server.player().state.activity_levelup.got_rewards = {{1, g.server.world().now() + 1}};
    g.logIn();
    g.open("UI_Activity", ActivityData(Type::levelup));
    g.picture();
}

/// The accumulated login on its first day: the first tier claimable.
void showLogin(Gallery& g) {
    runFor(g, Type::cumulative_login);
    g.logIn();
    g.open("UI_Activity", ActivityData(Type::cumulative_login));
    g.picture();
}

/// The loop consume's first group with 80 spent toward it, in its third round.
void showCycleConsume(Gallery& g) {
    runFor(g, Type::cycle_consume);
    g.server.player().state.activity_loop_accumulate_consume = {
        .ts = g.server.world().now() + 1, .consume_number = 80, .number = 2, .residue_number = 80, .group_id = 1};
    g.server.player().state.activity_loop_accumulate_consume_reward = {};
    g.logIn();
    g.open("UI_Activity", ActivityData(Type::cycle_consume));
    g.picture();
}

const GalleryEntry windows[] = {
    {"UI_ConsumeActivity", showConsume},           {"UI_ConsumeDailyActivity", showConsumeDaily},
    {"UI_LevelupActivity", showLevelup},           {"UI_Login_Activite", showLogin},
    {"UI_CycleConsumeActivite", showCycleConsume},
};

}  // namespace
}  // namespace legions
