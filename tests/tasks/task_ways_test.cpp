// The lists of tasks whose Go opens a function, by the type or by the shipped row: every type of each leads to a
// function with a way to open it, or tells in words where it is done. A type added without a way fails here; the
// routine's and the seven days' own ways are played by taps beside their windows.
#include <gtest/gtest.h>

#include "activities/events/daily_task/daily_task_state.h"
#include "base/text/enum_names.h"
#include "player/functions/func_util.h"
#include "support/game/journey.h"
#include "tables/rows.h"
#include "town/main_screen/task_tips.h"

namespace legions {
namespace {

class TaskWays : public Journey {
protected:
    void SetUp() override { startManager(); }

    /// A function of a shipped row, which must be open by a way of its own.
    static void expectLeads(uint8_t function, const std::string& what) {
        ASSERT_NE(function, 0) << what << " names no function";
        EXPECT_TRUE(FunctionRoute::exists(E_g_function{function}))
            << what << " leads to " << enumName(E_g_function{function}) << ", which has no way to open";
    }
};

TEST_F(TaskWays, EveryDailyTaskOfTheEventsLeadsToItsMode) {
    for (const auto type : enumValues<E_g_daily_task_activity_type>()) {
        const auto function = TaskState::functionOf(type);
        ASSERT_TRUE(function) << enumName(type) << " names no function";
        expectLeads(idOf(*function), "the event's daily task " + enumName(type));
    }
}

// A voucher task without a function tells where it is done, in its own words. Only the types that have a row are
// offered.
TEST_F(TaskWays, EveryVoucherTaskLeadsToAFunctionOrSaysWhere) {
    for (const g_voucher_task_type& row : g_voucher_task_type_k) {
        const std::string what = "the voucher task " + row.code_name;
        if (row.goto_function == 0) {
            EXPECT_FALSE(row.goto_desc.empty()) << what << " leads nowhere, silently";
        } else {
            expectLeads(row.goto_function, what);
        }
    }
}

TEST_F(TaskWays, EverySalaryOfTheAllianceLeadsToItsWork) {
    for (const auto type : enumValues<E_g_alliance_salary_type>()) {
        const g_alliance_salary_type* row = g_alliance_salary_type_k.find(type);
        ASSERT_TRUE(row) << "the salary " << enumName(type) << " has no row";
        expectLeads(row->function, "the salary " + enumName(type));
    }
}

// The sign-in is done on the row itself.
TEST_F(TaskWays, EveryActivityOfTheAllianceButTheSignInLeadsToItsWork) {
    for (const auto type : enumValues<E_g_alliance_active>()) {
        if (type == E_g_alliance_active::sign) continue;
        const g_alliance_active* row = g_alliance_active_k.find(type);
        ASSERT_TRUE(row) << "the alliance's activity " << enumName(type) << " has no row";
        expectLeads(row->function, "the alliance's activity " + enumName(type));
    }
}

// A tip of the town's task area opens its mode.
TEST_F(TaskWays, EveryTipOfTheTaskAreaLeadsToItsMode) {
    ASSERT_FALSE(TaskTip::all().empty());
    for (const TaskTip* tip : TaskTip::all()) {
        if (!tip->onClick) expectLeads(idOf(tip->function), "the task area's tip of " + enumName(tip->function));
    }
}

// The popup of today's activities shows the runs of the types marked as the day's bonus, which come with a picture,
// and its Go opens the shown one.
TEST_F(TaskWays, EveryActivityThatTheDaysPopupShowsLeadsToItsPage) {
    for (const g_activity_type& row : g_activity_type_k) {
        if (row.isactivity_bonus == 0) continue;
        EXPECT_TRUE(FunctionRoute::exists(E_g_activity_type{row.id}))
            << "today's activity " << row.code_name << " has no way to open";
    }
}

}  // namespace
}  // namespace legions
