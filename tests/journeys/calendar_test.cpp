/*
 * Opens the calendar tab of the resident window to check its texts for the week and the mark on
 * today, then switches the calendar off and checks that its tab is gone.
 */
#include "player/state/player_state.h"
#include "support/game/journey.h"
#include "tables/rows.h"
#include "tasks/resident/resident_page.h"

namespace legions {
namespace {

class CalendarJourney : public Journey {};

TEST_F(CalendarJourney, TheResidentWindowsTabShowsTheWeekWithTodayMarked) {
    logIn();
    open("UI_Routine", ResidentData(E_g_activity_type::routine));
    tapText("Calendar");
    settle();
    EXPECT_EQ(textOf("slot_1/week_num_1Text"), "Trials") << "one function";
    EXPECT_EQ(textOf("slot_1/week_num_6Text"), "Trials\nArena") << "two on two lines";
    EXPECT_EQ(textOf("slot_2/week_num_3Text"), "") << "none";
    EXPECT_EQ(textOf("slot_2/week_num_6Text"), "Tower\nTreasure Raid");

    const int weekday = player().curDateTime().dayOfWeek();
    // dayOfWeek() gives 0 for Sunday while the header counts from Monday, so 0 becomes "day_7" and
    // 3 stays "day_3".
    const std::string today = "day_" + std::to_string(weekday == 0 ? 7 : weekday);
    EXPECT_TRUE(isShown("header/" + today + "/currentselect")) << "Monday first, Sunday seventh";
}

TEST_F(CalendarJourney, ASwitchedOffCalendarHasNoTab) {
    logIn();
    // Must come before the window opens; the calendar is then asked for by name and still not
    // shown.
    g_global_var_k.put({.id = idOf(E_g_global_var::calendar_activity), .val_int = 0});
    open("UI_Routine", ResidentData(E_g_activity_type::calendar_activity));
    EXPECT_FALSE(isShown("slot_1"));
    EXPECT_THROW(tapText("Calendar"), std::exception);
    tapText("Regain");
    settle();
}

}  // namespace
}  // namespace legions
