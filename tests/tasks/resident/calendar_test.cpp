#include "localserver/features/tasks/routine.h"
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
    EXPECT_EQ(textOf("slot_6/week_num_2Text"), "") << "none";
    EXPECT_EQ(textOf("slot_2/week_num_6Text"), "Tower\nRaids");
    // The boss's fights hold him alone; the Tower, the Raids and the Expedition keep their own times.
    EXPECT_EQ(textOf("slot_2/timetext"), "12:00-14:00");
    EXPECT_EQ(textOf("slot_2/week_num_1Text"), "Tower");
    EXPECT_EQ(textOf("slot_3/timetext"), "12:30-13:30");
    EXPECT_EQ(textOf("slot_3/week_num_1Text"), "World Boss");
    EXPECT_EQ(textOf("slot_5/timetext"), "20:30-21:30");
    EXPECT_EQ(textOf("slot_5/week_num_1Text"), "World Boss");
    EXPECT_EQ(textOf("slot_6/timetext"), "21:00-23:00");
    EXPECT_EQ(textOf("slot_6/week_num_1Text"), "Expedition");

    const int weekday = player().curDateTime().dayOfWeek();
    const std::string today = "day_" + std::to_string(weekday == 0 ? 7 : weekday);
    EXPECT_TRUE(isShown("header/" + today + "/currentselect")) << "Monday first, Sunday seventh";
}

TEST_F(CalendarJourney, ASwitchedOffCalendarHasNoTab) {
    logIn();
    g_global_var_k.put({.id = idOf(E_g_global_var::calendar_activity), .val_int = 0});
    open("UI_Routine", ResidentData(E_g_activity_type::calendar_activity));
    EXPECT_FALSE(isShown("slot_1"));
    EXPECT_THROW(tapText("Calendar"), std::exception);
    tapText("Regain");
    settle();
}

/// The window with more tabs than its bar holds: three pages before the routine, two among and after the others.
class ResidentTabsJourney : public Journey {
protected:
    void SetUp() override {
        // A routine task done and a tower floor not taken yesterday: both their tabs lit.
        server.player().state.routines.clear();
        localserver::countRoutine(server.player(), E_g_routine_type::battle_story_battle_normal, 3);
        server.player().state.climb_num = 2;
        startManager();
        for (const Type type : {Type::luckyDraw, Type::continuous_login, Type::cumulative_login, Type::activity_mall,
                                Type::activity_once_pay_diamond}) {
            if (!g_activity_type_k.find(type))
                g_activity_type_k.put({.id = idOf(type), .name = "ui_functionName_mall", .icon = "icon_skill"});
            pages_.push_back(std::make_unique<ResidentPage>(type, "empty"));
        }
    }

    using Type = E_g_activity_type;
    std::vector<std::unique_ptr<ResidentPage>> pages_;
};

TEST_F(ResidentTabsJourney, AnArrowStandsAtEachEndBeyondWhichTabsLieWithTheDotsOfItsHalf) {
    logIn();
    open("UI_Routine", ResidentData(E_g_activity_type::routine));
    // Nine tabs: the routine, fourth, is lit in the first half; the regain, sixth, in the second.
    waitFor("tab_routine/sign");
    waitFor("tab_reward_regain/sign");
    EXPECT_FALSE(isShown("upArrow")) << "at the start nothing lies before the bar";
    EXPECT_TRUE(isShown("downArrow"));
    EXPECT_TRUE(isShown("downArrow/downRedDOt"));

    drag("tabScroll", {-3000, 0});
    settle();
    EXPECT_TRUE(isShown("upArrow"));
    EXPECT_TRUE(isShown("upArrow/upRedDot"));
    EXPECT_FALSE(isShown("downArrow")) << "at the end nothing lies after it";
}

TEST_F(CalendarJourney, TabsThatFitTheBarHaveNoArrows) {
    logIn();
    open("UI_Routine", ResidentData(E_g_activity_type::routine));
    EXPECT_FALSE(isShown("upArrow"));
    EXPECT_FALSE(isShown("downArrow"));
}

}  // namespace
}  // namespace legions
