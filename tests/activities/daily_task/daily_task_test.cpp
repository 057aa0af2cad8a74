// The daily task activity's page by taps: a task whose battles are fought is claimed and goes last, a task of a
// locked mode tells its lock, and a count of an earlier run or day reads nothing.
#include "localserver/features/activities/daily_task.h"

#include "activities/events/daily_task/daily_task_state.h"
#include "activities/hub/hub_records.h"
#include "localserver/features/activities/activities.h"
#include "localserver/world/player.h"
#include "support/game/journey.h"
#include "tables/rows.h"
#include "ui/text/ui_text.h"

namespace legions {
namespace {

using TaskType = E_g_daily_task_activity_type;

// The client and the server run in one process here: a test changes the server's state or the
// shared tables directly, then reads the result from the window or from the client's own state.
class DailyTaskJourney : public Journey {
protected:
    // Starts the manager without logging in, so that a test can still change a table row before
    // openThePage logs the player in.
    void SetUp() override { startManager(); }

    void openThePage() {
        logIn();
        open("UI_Activity", ActivityData(E_g_activity_type::daily_task));
    }

    // No battle is run: the server's count for the type is raised by hand, and settle lets the
    // page catch up before the test looks at it.
    void fight(TaskType type, uint32_t battles) {
        localserver::addToDailyTaskCount(server.player(), type, battles);
        settle();
    }

    static DailyTaskState& tasks() { return player().feature<DailyTaskState>(); }
    // Place 0 is the list's second child, since the first is skipped: cellAt(0) reads
    // children()[1]. It tells the order of the children, not what is in view, and place must be
    // less than the number of tasks.
    std::string cellAt(int place) { return find("RewardList")->children()[static_cast<size_t>(place) + 1]->name(); }
};

// The order has three ranks: tasks that can be claimed, then the rest by id, then those already
// claimed. Task 2 passes through all three here, from second to first to last.
TEST_F(DailyTaskJourney, ATaskWhoseBattlesAreFoughtComesFirstIsClaimedAndGoesLast) {
    openThePage();
    EXPECT_EQ(cellAt(0), "task_1") << "by id while none can be claimed";
    EXPECT_EQ(textOf("task_1/BtnText"), "Go");
    fight(TaskType::battle_trial_exp, 2);
    EXPECT_EQ(cellAt(0), "task_2");
    EXPECT_EQ(textOf("task_2/BtnText"), "Claim");
    EXPECT_EQ(textOf("task_2/CurrentLevel"), "2");
    tap("task_2/GetButton");
    dismissLoot();
    EXPECT_TRUE(tasks().TaskL().at(2)->Is_get());
    EXPECT_EQ(find("task_2/BtnText")->get<UIText>().text(), "ui_activity_dailytask_got")
        << "scrolled out of view, last";
    // With n tasks the last place is n - 1, which cellAt reads as child n.
    EXPECT_EQ(cellAt(static_cast<int>(tasks().TaskL().size()) - 1), "task_2");
}

// Its tab is lit while a task can be claimed, and goes out once it is.
TEST_F(DailyTaskJourney, ItsTabIsLitWhileATaskCanBeClaimed) {
    openThePage();
    EXPECT_FALSE(isShown("tab_daily_task/Redot"));
    fight(TaskType::battle_trial_exp, 2);
    waitFor("tab_daily_task/Redot");
    tap("task_2/GetButton");
    dismissLoot();
    waitUntil([this] { return !isShown("tab_daily_task/Redot"); }, "the dot out");
}

TEST_F(DailyTaskJourney, GoOnATaskOfALockedModeTellsTheLockAndOpensNothing) {
    // The row is copied, changed and put back before the login. No new role reaches level 99, so
    // the arena is locked, and the same number is looked for in the message below.
    g_function_unlock arena = g_function_unlock_k.at(E_g_function::arena);
    arena.unlock_player_level = 99;
    g_function_unlock_k.put(arena);
    openThePage();
    tap("task_3/GetButton");
    waitForText("level 99");
    EXPECT_FALSE(isShown("UI_Arena"));
}

// GetButton serves both Go and Claim. With no battles counted yet, the tap leads to the trial
// instead of claiming.
TEST_F(DailyTaskJourney, GoOnATrialTaskOpensItsTrial) {
    openThePage();
    tap("task_1/GetButton");
    waitFor("UI_Trial");
}

TEST_F(DailyTaskJourney, AClosedRunHidesThePageAndALostAnswerLowersTheWaitingScreen) {
    openThePage();
    fight(TaskType::battle_trial_money, 2);
    // Two money trials make task 1 claimable, so this tap sends a claim; without them the button
    // would be a Go and no request would be there to lose.
    loseTheAnswer(cs_request_type::request_daliy_task_reward, [&] { tap("task_1/GetButton"); });
    reconnectByTheBox();
    open("UI_Activity", ActivityData(E_g_activity_type::daily_task));
    // Makes sure the row is there first, or its absence after the closing would prove nothing.
    ASSERT_TRUE(isShown("task_1"));
    localserver::closeActivity(server.world(), E_g_activity_type::daily_task);
    settle();
    EXPECT_FALSE(isShown("task_1"));
    EXPECT_EQ(tasks().TaskL().at(1)->canGetReward(), TaskState::can_get_reward::not_open);
}

TEST_F(DailyTaskJourney, ACountOfAnEarlierRunOrDayReadsNothing) {
    openThePage();
    const auto run = tasks().activityState();
    // Ten seconds before the run began. The count pushed with it lasts 30 days and so is still
    // running: its start alone must rule it out.
    const uint32_t before = run->StartTimer()->startTS() - 10;
    server.player().push<cs_s_push_type::update_daliy_task_activity>(
        {.guid = 1, .update_timer = {.ts = before, .dur = 86400 * 30}, .is_get = 0, .currentValue = 5});
    settle();
    EXPECT_EQ(tasks().TaskL().at(1)->CurrentValue(), 0u);
    EXPECT_EQ(find("task_1/CurrentLevel")->get<UIText>().text(), "<Color='#ED4E3E'>0</Color>") << "short, in red";
    // Today's count lasts until its day ends.
    server.player().push<cs_s_push_type::update_daliy_task_activity>(
        {.guid = 1, .update_timer = server.player().timer(2), .is_get = 0, .currentValue = 5});
    settle();
    EXPECT_TRUE(tasks().TaskL().at(1)->CanGet());
    // Three seconds outlast the two of the count's timer. The test pushes nothing in between, so
    // the count has to lapse by the clock.
    wait(3);
    EXPECT_FALSE(tasks().TaskL().at(1)->CanGet());
    EXPECT_EQ(textOf("task_1/BtnText"), "Go");
}

TEST_F(DailyTaskJourney, ANewRunTakesTheTasksOfItsSetWithoutProgress) {
    openThePage();
    fight(TaskType::battle_trial_money, 2);
    ASSERT_TRUE(tasks().TaskL().at(1)->CanGet());
    localserver::renewActivity(server.world(), E_g_activity_type::daily_task);
    settle();
    EXPECT_EQ(tasks().TaskL().at(1)->CurrentValue(), 0u);
}

}  // namespace
}  // namespace legions
