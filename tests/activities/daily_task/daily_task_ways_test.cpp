// Every type of the event's daily tasks leads where its battles are fought, by the Go of its row: one case a type, and
// a type that names no way fails.
#include <map>

#include "activities/hub/hub_records.h"
#include "support/game/go_ways.h"
#include "support/game/journey.h"
#include "support/game/locked_function.h"
#include "tables/rows.h"

namespace legions {
namespace {

using Type = E_g_daily_task_activity_type;

/// The test's day is one of the money and experience trials, when the hero trial's door tells when it opens again.
const std::map<Type, GoWay> kWays = {
    {Type::battle_trial_hero, {.window = "UI_Trial", .shows = "This trial opens again on:"}},
    {Type::battle_trial_money, {.window = "UI_Trial", .shows = "Money Trial"}},
    {Type::battle_trial_exp, {.window = "UI_Trial", .shows = "Experience Trial"}},
    {Type::battle_arena_any, toWindow("UI_Arena")},
    {Type::battle_clib_time, toWindow("UI_Climb")},
    {Type::battle_expedition_battle_num, toWindow("UI_Expedition")},
    {Type::battle_world_boss_time, toWindow("UI_WorldBoss")},
    {Type::battle_jueZhan, toWindow("UI_JueZhan_WorldMap")},
    {Type::battle_rtsPvp, toWindow("UI_RealTimeFight")},
};

/// A task of the type beside those of the run's set, whether or not the shipped set has one.
constexpr uint32_t kListed = 99;

class DailyTaskWays : public Journey, public testing::WithParamInterface<Type> {
protected:
    void listTheTask(Type type) {
        startManager();
        const g_daily_task_activity& first = *g_daily_task_activity_k.begin();
        g_daily_task_activity_k.put({.guid = kListed,
                                     .type = idOf(type),
                                     .index = 1,
                                     .set_id = first.set_id,
                                     .need_value = 1,
                                     .reward_id = first.reward_id});
    }
};

TEST_P(DailyTaskWays, TheGoOfEachTypeLeadsWhereItsBattlesAreFought) {
    const GoWay& way = wayOf(kWays, GetParam());
    listTheTask(GetParam());
    // Every function open, so that each Go leads on rather than telling of its lock.
    server.player().state.player_info.level = topPlayerLevel();
    logIn();
    open("UI_Activity", ActivityData(E_g_activity_type::daily_task));
    const std::string cell = "task_" + std::to_string(kListed);
    tap(cell + "/GetButton");
    followTheGo(*this, way);
}

INSTANTIATE_TEST_SUITE_P(Every, DailyTaskWays, testing::ValuesIn(enumValues<Type>()),
                         [](const auto& info) { return enumName(info.param); });

}  // namespace
}  // namespace legions
