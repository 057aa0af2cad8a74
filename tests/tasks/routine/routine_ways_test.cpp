// Every type of the day's tasks leads where it is done, by its Go: one case a type, and a type that names no way fails.
#include <map>

#include "battle/formation/arrays/battle_arrays.h"
#include "heroes/model/hero_state.h"
#include "player/player_targets.h"
#include "support/game/journey.h"
#include "support/game/locked_function.h"
#include "tables/rows.h"
#include "tasks/routine/routine_list_state.h"
#include "town/world_map/world_map.h"

namespace legions {
namespace {

using Type = E_g_routine_type;

/// What a task's Go shows: a window, a window on the world map, a message; or no Go at all, for a task that is done
/// where it is.
struct Way {
    std::string window;
    std::string text;
    bool onTheWorldMap = false;
    /// A text of the window that shows it opened where the task is done.
    std::string shows;
};

const Way kNoGo{};

Way window(std::string name) {
    return {.window = std::move(name)};
}

Way message(std::string text) {
    return {.text = std::move(text)};
}

/// The veteran has no alliance. The gear's windows open on the first hero of the line-up.
const std::map<Type, Way> kWays = {
    {Type::buy_hero_equip_level_time, window("UI_HeroDetails")},
    {Type::hero_equip_inlay, window("UI_HeroDetails")},
    {Type::hero_equip_cultivate, window("UI_HeroDetails")},
    {Type::buy_card_set_time, window("UI_DrawCard")},
    {Type::battle_story_battle_normal, window("UI_Story_Battle")},
    {Type::battle_story_battle_elite, window("UI_Story_Battle")},
    {Type::battle_story_battle_any, window("UI_Story_Battle")},
    {Type::buy_energy_pve_time, window("UI_EnergyBuy")},
    {Type::buy_money_time, window("UI_Mall")},
    {Type::battle_arena_any, window("UI_Arena")},
    {Type::battle_trial_money, {.window = "UI_Trial", .shows = "Money Trial"}},
    {Type::battle_rob, {.window = "UI_Rob_Treasure", .onTheWorldMap = true}},
    {Type::hero_recruit, window("UI_Store")},
    {Type::alliance_donate, message("Join an alliance first.")},
    {Type::alliance_wishing, message("Join an alliance first.")},
    {Type::alliance_battle_copy_win, message("Join an alliance first.")},
    {Type::wordBoss_time, window("UI_WorldBoss")},
    {Type::fenxiang, kNoGo},
    {Type::rts_pvp_times, window("UI_RealTimeFight")},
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
    const auto way = kWays.find(type);
    ASSERT_NE(way, kWays.end()) << "no way is named for the routine's type " << enumName(type);
    listTheTask(type);
    // Every function open, so that each Go leads on rather than telling of its lock.
    server.player().state.player_info.level = topPlayerLevel();
    logIn();
    openTheRoutine();
    const std::string cell = "routine_" + enumName(type);
    ASSERT_TRUE(isShown(cell)) << describeScreen();
    EXPECT_EQ(textOf(cell + "/GetPanel").find("Lv."), std::string::npos) << "the task is open";
    if (way->second.window.empty() && way->second.text.empty()) {
        EXPECT_FALSE(isShown(cell + "/ItemBtn")) << "a task done where it is has no Go";
        return;
    }
    EXPECT_EQ(textOf(cell + "/RwdBtnText"), "Go");
    tap(cell + "/ItemBtn");
    if (!way->second.text.empty()) return waitForText(way->second.text);
    if (way->second.onTheWorldMap) waitUntil([] { return static_cast<bool>(WorldMap::inst()); }, "the world map");
    waitFor(way->second.window);
    if (!way->second.shows.empty()) waitForText(way->second.shows);
    if (way->second.window == "UI_HeroDetails")
        waitForText(player().feature<BattleArrays>().OnLegionHeros().front()->name());
}

INSTANTIATE_TEST_SUITE_P(Every, RoutineWays, testing::ValuesIn(enumValues<Type>()),
                         [](const auto& info) { return enumName(info.param); });

}  // namespace
}  // namespace legions
