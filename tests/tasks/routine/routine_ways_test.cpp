// Every type of the day's tasks leads where it is done, by its Go: one case a type, and a type that names no way fails.
#include <map>

#include "battle/formation/arrays/battle_arrays.h"
#include "heroes/model/hero_state.h"
#include "player/player_targets.h"
#include "support/game/go_ways.h"
#include "support/game/journey.h"
#include "support/game/locked_function.h"
#include "tables/rows.h"
#include "tasks/routine/routine_list_state.h"

namespace legions {
namespace {

using Type = E_g_routine_type;

/// The veteran has no alliance. The gear's windows open on the first hero of the line-up.
const std::map<Type, GoWay> kWays = {
    {Type::buy_hero_equip_level_time, toWindow("UI_HeroDetails")},
    {Type::hero_equip_inlay, toWindow("UI_HeroDetails")},
    {Type::hero_equip_cultivate, toWindow("UI_HeroDetails")},
    {Type::buy_card_set_time, toWindow("UI_DrawCard")},
    {Type::battle_story_battle_normal, toWindow("UI_Story_Battle")},
    {Type::battle_story_battle_elite, toWindow("UI_Story_Battle")},
    {Type::battle_story_battle_any, toWindow("UI_Story_Battle")},
    {Type::buy_energy_pve_time, toWindow("UI_EnergyBuy")},
    {Type::buy_money_time, toWindow("UI_Mall")},
    {Type::battle_arena_any, toWindow("UI_Arena")},
    {Type::battle_trial_money, {.window = "UI_Trial", .shows = "Money Trial"}},
    {Type::battle_rob, toTheWorldMap("UI_Rob_Treasure")},
    {Type::hero_recruit, toWindow("UI_Store")},
    {Type::alliance_donate, toMessage("Join an alliance first.")},
    {Type::alliance_wishing, toMessage("Join an alliance first.")},
    {Type::alliance_battle_copy_win, toMessage("Join an alliance first.")},
    {Type::wordBoss_time, toWindow("UI_WorldBoss")},
    {Type::fenxiang, kNoGo},
    {Type::rts_pvp_times, toWindow("UI_RealTimeFight")},
};

class RoutineWays : public Journey, public testing::WithParamInterface<Type> {
protected:
    /// The day's list holds the task, whether or not the shipped content has it.
    void listTheTask(Type type) {
        startManager();
        if (!g_routine_type_k.contains(type))
            g_routine_type_k.put({.id = idOf(type), .code_name = enumName(type), .desc = "Do it {0} times"});
        if (!g_routine_k.contains(type))
            g_routine_k.put({.type = idOf(type), .order = 0, .count = 1, .reward_id = 220106, .reward_integral = 10});
        server.player().state.routines.clear();
    }

    void openTheRoutine() {
        tap(forceGuide::getName_MainButton_Button(E_g_function::activity_routine));
        waitFor("UI_Routine");
        settle();
    }
};

TEST_P(RoutineWays, TheGoOfEachTypeLeadsWhereItIsDone) {
    const Type type = GetParam();
    const GoWay& way = wayOf(kWays, type);
    listTheTask(type);
    // Every function open, so that each Go leads on rather than telling of its lock.
    server.player().state.player_info.level = topPlayerLevel();
    logIn();
    openTheRoutine();
    const std::string cell = "routine_" + enumName(type);
    ASSERT_TRUE(isShown(cell)) << describeScreen();
    EXPECT_EQ(textOf(cell + "/GetPanel").find("Lv."), std::string::npos) << "the task is open";
    if (way.none()) {
        EXPECT_FALSE(isShown(cell + "/ItemBtn")) << "a task done where it is has no Go";
        return;
    }
    EXPECT_EQ(textOf(cell + "/RwdBtnText"), "Go");
    tap(cell + "/ItemBtn");
    followTheGo(*this, way);
    if (way.window == "UI_HeroDetails") waitForText(player().feature<BattleArrays>().OnLegionHeros().front()->name());
}

INSTANTIATE_TEST_SUITE_P(Every, RoutineWays, testing::ValuesIn(enumValues<Type>()),
                         [](const auto& info) { return enumName(info.param); });

}  // namespace
}  // namespace legions
