// The sample content tells a player one thing one way: a trial by the name its window shows, the world boss's fights
// at the times it fights, a gear task's pieces of the kinds whose sources its hand-in shows.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>

#include "base/system/files.h"
#include "base/text/enum_names.h"
#include "tables/index/table_loading.h"
#include "tables/rows.h"
#include "tables/rules/calendar_rules.h"
#include "tables/rules/gear_hand_in.h"
#include "tables/table_util.h"
#include "tables/texts/localization.h"

namespace legions {
namespace {

std::string lowered(std::string text) {
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

class SampleWords : public testing::Test {
protected:
    static void SetUpTestSuite() {
        for (TableBase* table : tablesInLoadOrder()) table->clear();
        loadAllTables(packedContentFolder() / "resources");
        Localization::setLang(Localization::Lang::English);
    }

    static void TearDownTestSuite() { Localization::setLang(Localization::Lang::Chinese); }

    static std::string text(std::string_view key) { return Localization::findLocText(key); }
};

/// Every task that a trial's battles count names the trial by the name of its window and its function.
TEST_F(SampleWords, EachTrialIsNamedByItsWindowsNameWhereverATaskCountsIt) {
    for (const g_trial_type& trial : g_trial_type_k) {
        const std::string code = enumName(E_g_trial_type(trial.id));
        const std::string name = text(trial.name);
        SCOPED_TRACE(name);
        EXPECT_EQ(text("ui_trial_" + code), name) << "the window's title";
        EXPECT_EQ(text("ui_functionName_trial_" + code), name) << "the function's name";

        std::vector<std::string> tasks;
        for (const g_sevenDay_activity_type& type : g_sevenDay_activity_type_k) {
            if (type.code_name != "trial_" + code + "_battle_times") continue;
            tasks.insert(tasks.end(), {text(type.desc), text(type.detailed_desc),
                                       text("ui_sevenDayActivities_one_" + type.code_name)});
        }
        for (const g_daily_task_activity_type& type : g_daily_task_activity_type_k)
            if (type.code_name == "battle_trial_" + code) tasks.push_back(text(type.desc));
        for (const g_routine_type& type : g_routine_type_k)
            if (type.code_name == "battle_trial_" + code) tasks.push_back(text(type.desc));
        ASSERT_FALSE(tasks.empty()) << "no task counts the trial";
        for (const std::string& task : tasks) EXPECT_THAT(lowered(task), testing::HasSubstr(lowered(name)));
    }
}

/// "12:30-13:30" for a fight that opens at 12:30 and lasts an hour.
std::string spanOf(E_g_global_var hour, E_g_global_var minute) {
    const int begins = TableUtil::GetGlobalVarInt(hour) * 60 + TableUtil::GetGlobalVarInt(minute);
    const int ends = begins + TableUtil::GetGlobalVarInt(E_g_global_var::world_boss_battle_continue_time) / 60;
    return fmt::format("{}:{:02}-{}:{:02}", begins / 60, begins % 60, ends / 60, ends % 60);
}

/// The calendar's slots of the world boss on each day, by the day from 1 for Monday.
std::map<int, std::set<std::string>> worldBossSlots() {
    const auto boss = static_cast<uint8_t>(E_g_function::worldBoss);
    std::map<int, std::set<std::string>> slots;
    for (const g_calendar_activity& row : g_calendar_activity_k) {
        for (int day = 1; day <= kCalendarDays; ++day)
            if (calendarHolds(row, day, boss)) slots[day].insert(row.times);
    }
    return slots;
}

/// The boss fights on each day that the calendar lists it, at both openings: the calendar tells each fight at its
/// time, on each of those days, and the boss at no other time.
TEST_F(SampleWords, TheCalendarTellsTheWorldBossAtTheTimesItFights) {
    using Var = E_g_global_var;
    const std::set<std::string> fights{spanOf(Var::world_boss_open_time1, Var::world_boss_open_time1_minute),
                                       spanOf(Var::world_boss_open_time2, Var::world_boss_open_time2_minute)};
    EXPECT_EQ(fights, (std::set<std::string>{"12:30-13:30", "20:30-21:30"}));
    const auto slots = worldBossSlots();
    EXPECT_EQ(slots.size(), 5u) << "Monday, Wednesday, Thursday, Friday and Sunday";
    for (const auto& [day, times] : slots) EXPECT_EQ(times, fights) << "day " << day;
}

/// The treasure whose fragment the item is, if it is one.
std::optional<TreasureOfAPiece> treasureOf(uint16_t item) {
    for (const g_hero_magic_weapon_piece& piece : g_hero_magic_weapon_piece_k) {
        if (piece.piece_item_id != item) continue;
        const g_hero_magic_weapon& treasure = g_hero_magic_weapon_k.at(piece.weapon_id);
        return TreasureOfAPiece{treasure.rarity, E_g_hero_magic_weapon_type(treasure.type)};
    }
    return std::nullopt;
}

/// A gear task asks for pieces whose sources its hand-in shows to a player who has none.
TEST_F(SampleWords, EveryPieceThatAGearTaskAsksForHasAPlaceToBeFound) {
    ASSERT_FALSE(g_alliance_task_hero_k.empty());
    for (const g_alliance_task_hero& row : g_alliance_task_hero_k) {
        const g_item* item = g_item_k.find(row.item_id);
        ASSERT_NE(item, nullptr) << row.item_id;
        const auto trace = gearTraceOf(E_g_item_type(item->type));
        ASSERT_TRUE(trace.has_value()) << text(item->name);
        EXPECT_FALSE(g_trace_k
                         .filter([&](const g_trace& way) {
                             return way.trace_type == *trace && way.argument == 0 &&
                                    showsAPieceNotHeld(E_g_trace_target{way.target}, treasureOf(item->id));
                         })
                         .empty())
            << text(item->name) << " has no source";
    }
}

}  // namespace
}  // namespace legions
