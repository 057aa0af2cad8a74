/*
 * Checks the voucher tasks and the quota as a player meets them in UI_Voucher, which the main
 * fixture opens after logging in. Most tests either tap a row's button or change the server's
 * state and push it, then compare the rows, their texts and the client's VoucherState. A change to
 * the server's state alone does not stand for what the client knows, and one test uses that gap to
 * have a claim refused. Moving the server to a named moment stands in for the passing of days and
 * weeks. The last fixture starts without the window, since there the way to it is what is tested.
 */
#include <gmock/gmock.h>

#include "engine/text/label.h"
#include "modes/trace/source_trace_data.h"
#include "player/pay/voucher_state.h"
#include "player/player_targets.h"
#include "support/engine/missing_texts.h"
#include "support/game/go_ways.h"
#include "support/game/journey.h"
#include "tables/rows.h"
#include "town/world_map/world_map.h"
#include "ui/dialogs/ui_dlg_mgr.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

using GetState = VoucherTaskState::EnumGetVoucherTask;

// The veteran has earned the routine points of the daily task 2; the others are still to do.
constexpr uint16_t kRoutinePoints = 2;
constexpr uint16_t kMinutesOnline = 1;
constexpr uint16_t kWeeklyRoutinePoints = 12;
constexpr uint16_t kStoryBattles = 21;
constexpr uint16_t kDailyRecharge = 3;

class VoucherJourney : public Journey {
protected:
    void SetUp() override {
        logIn();
        open("UI_Voucher");
    }

    static uint32_t vouchers() { return player().getResourceValue(E_g_res_type::voucher); }
    // Looks the task up anew at each call, so a check made after a push or a reset reads the
    // present state. The id must be one the client has, as at() throws for another.
    static const VoucherTaskState& task(uint16_t id) { return *player().feature<VoucherState>().VoucherTasks().at(id); }

    static std::string rowButton(uint16_t id) { return "voucher_task_" + std::to_string(id) + "/button"; }
    void tapRow(uint16_t id) { tap(rowButton(id)); }

    /// The rows of the list from the top.
    std::vector<std::string> rows() {
        // Cells that are switched off are passed over, so the names are those of the rows in use,
        // in the order of the child nodes.
        std::vector<std::string> names;
        for (const Node* cell : find("recycleScroller/cells")->children()) {
            if (cell->activeInTree()) names.push_back(cell->name());
        }
        return names;
    }
};

TEST_F(VoucherJourney, AClaimPaysTheVouchersAndMovesTheTaskToTheEnd) {
    EXPECT_EQ(rows(), (std::vector<std::string>{"voucher_task_2", "voucher_task_1", "voucher_task_3"}))
        << "the claimable task first, then those to do by id";
    EXPECT_TRUE(isShown("toggleContainer/ListItem/RedHint/HintIcon"));
    const uint32_t before = vouchers();

    tapRow(kRoutinePoints);
    waitFor("UI_Loot");
    settle();
    EXPECT_EQ(vouchers(), before + 5);
    EXPECT_EQ(task(kRoutinePoints).CanGetReward(), GetState::AlreadyGetRewards);
    tapText("Tap to continue");
    settle();
    EXPECT_EQ(rows(), (std::vector<std::string>{"voucher_task_1", "voucher_task_3", "voucher_task_2"}));
    EXPECT_EQ(textOf("voucher_task_2/button/buttonText"), "Claimed");

    // The claimed row still takes a tap, but it answers with a message instead of a reward.
    tapRow(kRoutinePoints);
    waitForText("You have already claimed this.");
    wait(1.5);
    EXPECT_FALSE(isShown("toggleContainer/ListItem/RedHint/HintIcon")) << "nothing is left to claim today";
}

TEST_F(VoucherJourney, ADailyTaskClaimedIsOpenAgainTheNextDay) {
    tapRow(kRoutinePoints);
    dismissLoot();
    ASSERT_EQ(textOf("voucher_task_2/button/buttonText"), "Claimed");

    // The reset clears both the claim and the progress: the value is 0 again, so the button must
    // offer the way to the task and no longer the claim.
    server.moveTo("daily reset", "reset");
    settle();
    EXPECT_FALSE(task(kRoutinePoints).IsGet()) << "a new day's task, claimed nowhere yet";
    EXPECT_EQ(task(kRoutinePoints).CurTaskValue(), 0u);
    // The list is built again as its tab is shown.
    tapText("Weekly");
    tapText("Daily");
    settle();
    EXPECT_EQ(textOf("voucher_task_2/button/buttonText"), "Go");
}

TEST_F(VoucherJourney, AWeeklyTaskClaimedIsOpenAgainTheNextWeekAndADailyOneNotBefore) {
    localserver::Player& held = server.player();
    // Marks the tasks as claimed on the server and pushes them one by one, so that both sides
    // agree before the clock moves. Daily and weekly tasks then start alike, and a difference
    // after the day's reset comes from their periods.
    for (cs_voucher_task& each : held.state.voucher_tasks) {
        each.is_get = true;
        held.push<cs_s_push_type::update_voucher_task>(each);
    }
    settle();
    ASSERT_TRUE(task(kWeeklyRoutinePoints).IsGet());
    server.moveTo("voucher tasks day", "day");
    settle();
    EXPECT_TRUE(task(kWeeklyRoutinePoints).IsGet()) << "a day does not begin a week";
    EXPECT_FALSE(task(kRoutinePoints).IsGet());

    server.moveTo("voucher tasks week", "week");
    settle();
    EXPECT_FALSE(task(kWeeklyRoutinePoints).IsGet());
}

// The recharge task leads to the store; a package bought there by taps counts its price, and the task pays.
TEST_F(VoucherJourney, APackageBoughtFromTheRechargeTaskMakesItClaimable) {
    EXPECT_EQ(textOf("voucher_task_3/descText"), "Recharge $1 in all");
    tapRow(kDailyRecharge);
    waitFor("UI_Pay");
    tap("pack_1/m_Pay");
    waitFor("UI_BuyTips");
    tap("UI_BuyTips/money");
    dismissLoot();
    // Closes the store, so that the task's row beneath can be read and tapped again.
    closeWindow();
    settle();
    EXPECT_EQ(textOf("voucher_task_3/progressText"), "$1/$1");
    // Taken after the purchase and before the claim, so the difference of 10 is the task's reward
    // alone.
    const uint32_t before = vouchers();
    tapRow(kDailyRecharge);
    dismissLoot();
    EXPECT_EQ(vouchers(), before + 10);
    EXPECT_EQ(task(kDailyRecharge).CanGetReward(), GetState::AlreadyGetRewards);
}

struct VoucherWay {
    const char* tab;
    uint16_t task;
    GoWay way;
};

// Every task of the sample, each by the Go of its row; the story's is last, since it leaves the town for the map.
TEST_F(VoucherJourney, AnUnfinishedTaskLeadsToItsPlaceOrSaysWhereToEarnIt) {
    // The expected way for each task, under the tab that lists it. The tab has to be right,
    // because the row is tapped only after its tab has been chosen.
    const VoucherWay cases[] = {
        {"Daily", kMinutesOnline, toMessage("Keep playing: the minutes count while you are in the game.")},
        {"Daily", kDailyRecharge, toWindow("UI_Pay")},
        {"Weekly", 11, toMessage("Come back tomorrow: each day you log in counts.")},
        {"Weekly", kWeeklyRoutinePoints, toWindow("UI_Routine")},
        {"Lasting", 22, toWindow("UI_Pay")},
        {"Lasting", kStoryBattles, toTheWorldMap()},
    };
    // Compares the cases with the table, so that a task added there fails the test until its way
    // is named here. The tasks are matched by id, whatever their order.
    for (const g_voucher_task& row : g_voucher_task_k) {
        if (row.id == kRoutinePoints) continue;  // reached already: its button claims
        EXPECT_TRUE(std::ranges::any_of(cases, [&](const VoucherWay& c) { return c.task == row.id; }))
            << "no way is named for the voucher task " << row.id;
    }
    for (const VoucherWay& c : cases) {
        SCOPED_TRACE(c.task);
        tapText(c.tab);
        settle();
        // Tells a row that leads somewhere from one that claims. Were the task already reached,
        // the tap below would ask for its reward and the way would go untested.
        EXPECT_EQ(find(rowButton(c.task) + "/buttonText")->get<Label>().text(), "Go");
        tapRow(c.task);
        followTheGo(*this, c.way);
        // On the world map the town's windows are not opened again, so the loop ends here. A case
        // placed after this one would not be run.
        if (c.way.onTheWorldMap) break;
        // The way may have left a window or a dialog open. Both are cleared and UI_Voucher is
        // opened afresh, so that each case starts from the same place.
        UIWindowMgr::closeAll();
        UIDlgMgr::hideAll();
        settle();
        open("UI_Voucher");
    }
}

TEST_F(VoucherJourney, EachTabListsItsOwnTasks) {
    tapText("Weekly");
    settle();
    EXPECT_EQ(rows(), (std::vector<std::string>{"voucher_task_11", "voucher_task_12"}));
    tapText("Lasting");
    settle();
    EXPECT_EQ(rows(), (std::vector<std::string>{"voucher_task_21", "voucher_task_22"}));
}

TEST_F(VoucherJourney, AQuotaSpentBeyondItsMaximumShowsNoneLeft) {
    // The full quota is checked first, to show that the figures below come from the push and not
    // from the sample's state.
    EXPECT_NE(textOf("voucherCount").find("500 of 500"), std::string::npos) << textOf("voucherCount");
    // With 600 used of 500, a plain unsigned subtraction would wrap to a huge number instead of
    // giving -100. The remaining quota has to stop at 0, both in the state and in the text.
    server.player().state.voucher.voucher_used_quota = 600;
    server.player().push<cs_s_push_type::update_voucher_state>(server.player().state.voucher);
    settle();
    EXPECT_EQ(player().feature<VoucherState>().remainingQuota(), 0u);
    EXPECT_EQ(textOf("voucherCount"), "Quota left: 0 of 500") << "not a count that has wrapped around";
}

TEST_F(VoucherJourney, ARefusedClaimIsShownAndTheListStillFollows) {
    // The server has the task claimed already, and the client has not heard of it.
    for (cs_voucher_task& held : server.player().state.voucher_tasks) {
        // Changed without a push on purpose: the client still shows the task as claimable and
        // sends the claim, which the server then refuses.
        if (held.task_id == kRoutinePoints) held.is_get = true;
    }
    const uint32_t before = vouchers();
    tapRow(kRoutinePoints);
    waitForText("That cannot be done right now.");
    settle();
    // A refusal has to end the waiting screen as a success does, or the player would be held
    // behind it.
    EXPECT_FALSE(UIDlgMgr::isWaiting());
    EXPECT_EQ(vouchers(), before);
}

TEST_F(VoucherJourney, AClaimWhoseAnswerIsLostLowersTheWaitingScreen) {
    tapWithTheAnswerLost(rowButton(kRoutinePoints), cs_request_type::get_voucher_task_reward);
}

TEST_F(VoucherJourney, AClaimAnsweredAfterTheWindowHasClosedStillPays) {
    // The delay has to be asked for before the tap, as it applies to the next request of this
    // type. It leaves time for the window to close before the answer comes, so the reward and the
    // task's state must not depend on that window.
    server.delayNext(cs_request_type::get_voucher_task_reward, 2);
    const uint32_t before = vouchers();
    tapRow(kRoutinePoints);
    UIWindowMgr::close();
    waitUntilGone("UI_Voucher");
    waitFor("UI_Loot");
    settle();
    EXPECT_EQ(vouchers(), before + 5);
    EXPECT_EQ(task(kRoutinePoints).CanGetReward(), GetState::AlreadyGetRewards);
}

TEST_F(VoucherJourney, TellsWhenTheQuotaRenewsFromItsFirstFrame) {
    // The fixture's window is closed so that it can be opened again by the town's button. There is
    // no settle before the texts are read, because a text filled in only some frames later would
    // then go unnoticed.
    closeWindow();
    tap(forceGuide::getName_MainButton_Button(E_g_function::voucher));
    waitFor("UI_Voucher/refreshTime");
    EXPECT_THAT(missingTextsOnScreen(), testing::IsEmpty());
    EXPECT_THAT(textOf("refreshTime"), testing::StartsWith("Quota renews in "));
}

// Built on Journey and not on VoucherJourney, whose SetUp opens UI_Voucher: with that window
// already there, waiting for it would prove nothing.
class VoucherSourceJourney : public Journey {};

TEST_F(VoucherSourceJourney, TheWayToVouchersOpensTheirTasks) {
    logIn();
    open("UI_SourceTrace", SourceTraceData(E_g_trace_type::resource, idOf(E_g_res_type::voucher)));
    tapText("Voucher tasks: claim vouchers");
    waitFor("UI_Voucher");
    settle();
    EXPECT_FALSE(isShown("UI_SourceTrace"));
}

}  // namespace
}  // namespace legions
