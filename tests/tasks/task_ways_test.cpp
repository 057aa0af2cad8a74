// The lists of tasks whose Go opens a function by the shipped row or by a tip, and the popup of today's activities:
// each leads to the window where its work is done, or tells in words where that is. A type, a tip or an activity
// added without a way fails here; the routine's, the seven days', the event's daily tasks' and the alliance's own ways
// are played by taps beside their windows.
#include <gtest/gtest.h>

#include <map>

#include "base/text/enum_names.h"
#include "localserver/features/activities/activities.h"
#include "localserver/features/alliance/alliance.h"
#include "player/functions/func_util.h"
#include "support/game/go_ways.h"
#include "support/game/journey.h"
#include "support/game/locked_function.h"
#include "tables/rows.h"
#include "town/main_screen/task_tips.h"
#include "ui/dialogs/ui_dlg_mgr.h"
#include "ui/widgets/toggles/ui_toggle.h"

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

INSTANTIATE_TEST_SUITE_P(Every, TipWays, testing::ValuesIn(typesOf(kTipWays)),
                         [](const auto& info) { return enumName(info.param); });

/// The page that the Go of the popup of today's activities opens for each activity that it shows, in the events'
/// window on the activity's own tab; a page that several types share shows the words of the type's own. The shown
/// ones are the runs of the types marked as the day's bonus, which come with a picture.
const std::map<E_g_activity_type, GoWay> kTodayPages = {
    {E_g_activity_type::luckyDraw, toWindow("UI_Activite_ZaPuMan")},
    {E_g_activity_type::total_pay, toWindow("UI_TotalPayActivite")},
    {E_g_activity_type::cycle_pay, toWindow("UI_CyclePayActivite")},
    {E_g_activity_type::once_pay, toWindow("UI_OncePayActivity")},
    {E_g_activity_type::today_first_pay, toWindow("UI_OncePayActivity1")},
    {E_g_activity_type::new_today_first_pay, toWindow("UI_NewOncePayActivity")},
    {E_g_activity_type::activity_once_pay_diamond, toWindow("UI_OncePayDiamond")},
    {E_g_activity_type::micropayments, toWindow("UI_GiftBag")},
    {E_g_activity_type::new_micropayments, toWindow("UI_NewGiftBag")},
    {E_g_activity_type::daily_task, toWindow("UI_DailyTaskActivity")},
    {E_g_activity_type::power_rank,
     {.window = "UI_PowerRank", .shows = "The top 50 in power are rewarded by mail when the event ends."}},
    {E_g_activity_type::levelUp_rank,
     {.window = "UI_PowerRank", .shows = "The top 20 in level are rewarded by mail when the event ends."}},
    {E_g_activity_type::anlliance_rank, toWindow("UI_AllianceRank")},
    {E_g_activity_type::open_pay_box, toWindow("UI_OpenBox")},
    {E_g_activity_type::lucky_round, toWindow("UI_LuckRoundActivity")},
    {E_g_activity_type::battle, toWindow("UI_MonsterChallenge_Activite")},
    {E_g_activity_type::exchange, toWindow("UI_ExchangeActivity")},
    {E_g_activity_type::consume, toWindow("UI_ConsumeActivity")},
    {E_g_activity_type::consumeDaily, toWindow("UI_ConsumeDailyActivity")},
    {E_g_activity_type::levelup, toWindow("UI_LevelupActivity")},
    {E_g_activity_type::continuous_login,
     {.window = "UI_Login_Activite", .shows = "Rewards for logging in day after day."}},
    {E_g_activity_type::cumulative_login,
     {.window = "UI_Login_Activite", .shows = "Rewards for the days you log in while the event runs."}},
    {E_g_activity_type::cycle_consume, toWindow("UI_CycleConsumeActivite")},
    {E_g_activity_type::exchange_activity,
     {.window = "UI_GoogGiftExchange",
      .shows = "Trade what you hold for gifts, each so many times while the event runs."}},
    {E_g_activity_type::new_exchange_activity_1,
     {.window = "UI_GoogGiftExchange", .shows = "The fair's traders take your goods for theirs while the event runs."}},
    {E_g_activity_type::new_exchange_activity_2,
     {.window = "UI_GoogGiftExchange", .shows = "The quartermaster trades stores for arms while the event runs."}},
};

TEST_F(TaskWays, EveryActivityThatTheDaysPopupShowsNamesItsPage) {
    for (const g_activity_type& row : g_activity_type_k) {
        if (row.isactivity_bonus != 0)
            EXPECT_TRUE(kTodayPages.contains(E_g_activity_type{row.id}))
                << "no page is named for today's activity " << row.code_name;
    }
}

class TodayWays : public Journey, public testing::WithParamInterface<E_g_activity_type> {
protected:
    /// The popup of today's activities, paged by its arrow to the activity's picture among all that run.
    void pageTheDaysPopupTo(E_g_activity_type type) {
        logIn();
        UIDlgMgr::ShowTodayActivity(true);
        settle();
        const std::string shown = "today_" + enumName(type);
        waitFor(shown);
        for (Node* cell : find("m_Parent")->children()) {
            if (cell->name() == shown) break;
            if (!cell->activeSelf()) continue;
            tap("m_Bottom");
            settle();
        }
    }
};

TEST_P(TodayWays, TheGoOfTheDaysPopupOpensTheShownActivitysOwnPage) {
    const E_g_activity_type type = GetParam();
    startManager();
    pageTheDaysPopupTo(type);
    tap("m_GoBtn");
    followTheGo(*this, wayOf(kTodayPages, type));
    waitFor("UI_Activity");
    EXPECT_TRUE(find("UI_Activity/tab_" + enumName(type))->get<UIToggle>().Checked());
    EXPECT_FALSE(UIDlgMgr::TodayActivity()->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(Every, TodayWays, testing::ValuesIn(typesOf(kTodayPages)),
                         [](const auto& info) { return enumName(info.param); });

}  // namespace
}  // namespace legions
