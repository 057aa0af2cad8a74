// The lists of tasks whose Go opens a function by the shipped row or by a tip: each leads to the window where its work
// is done, or tells in words where that is. A type or a tip added without a way fails here; the routine's, the seven
// days', the event's daily tasks' and the alliance's own ways are played by taps beside their windows.
#include <gtest/gtest.h>

#include <map>

#include "base/text/enum_names.h"
#include "localserver/features/alliance/alliance.h"
#include "player/functions/func_util.h"
#include "support/game/go_ways.h"
#include "support/game/journey.h"
#include "support/game/locked_function.h"
#include "tables/rows.h"
#include "town/main_screen/task_tips.h"

namespace legions {
namespace {

class TaskWays : public Journey {
protected:
    void SetUp() override { startManager(); }
};

// A voucher task without a function tells where it is done, in its own words. Only the types that have a row are
// offered.
TEST_F(TaskWays, EveryVoucherTaskLeadsToAFunctionOrSaysWhere) {
    for (const g_voucher_task_type& row : g_voucher_task_type_k) {
        const std::string what = "the voucher task " + row.code_name;
        if (row.goto_function == 0) {
            EXPECT_FALSE(row.goto_desc.empty()) << what << " leads nowhere, silently";
        } else {
            EXPECT_TRUE(FunctionRoute::exists(E_g_function{row.goto_function}))
                << what << " leads to " << enumName(E_g_function{row.goto_function}) << ", which has no way to open";
        }
    }
}

/// The tips of the town's task area that open their function; the others say themselves what their tap does. The
/// veteran presides over an alliance, so that its war leads on.
const std::map<E_g_function, GoWay> kTipWays = {
    {E_g_function::alliancewar, toTheWorldMap()},
    {E_g_function::worldBoss, toWindow("UI_WorldBoss")},
    {E_g_function::pvp, toWindow("UI_RealTimeFight")},
};

TEST_F(TaskWays, EveryTipOfTheTaskAreaThatOpensItsFunctionNamesItsWay) {
    ASSERT_FALSE(TaskTip::all().empty());
    for (const TaskTip* tip : TaskTip::all()) {
        if (!tip->onClick)
            EXPECT_TRUE(kTipWays.contains(tip->function))
                << "no way is named for the task area's tip of " << enumName(tip->function);
    }
}

class TipWays : public Journey, public testing::WithParamInterface<E_g_function> {};

// As the tip's tap does.
TEST_P(TipWays, TheTipOfTheTaskAreaOpensWhereItsWorkIsDone) {
    startManager();
    server.player().state.player_info.level = topPlayerLevel();
    localserver::presideOverAlliance(server.player());
    logIn();
    FuncUtil::OpenWindowByFunctionType(GetParam());
    followTheGo(*this, wayOf(kTipWays, GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Every, TipWays,
                         testing::Values(E_g_function::alliancewar, E_g_function::worldBoss, E_g_function::pvp),
                         [](const auto& info) { return enumName(info.param); });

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
