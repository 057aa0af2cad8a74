/*
 * Checks the client's model of the daily tasks and their boxes without opening a window. Tests
 * change the server's player or push records, step the game a little so that messages arrive, and
 * then read the model through the fixture's helpers. Claims go through the model's own calls, so
 * the tests can tell a claim that the client refuses by itself from one that reaches the server.
 * They also cover the order of the update events, locked functions and the turn of the day.
 */
#include "tasks/routine/routine_list_state.h"

#include "localserver/features/modes/story.h"
#include "localserver/features/player/progress.h"
#include "localserver/features/tasks/routine.h"
#include "modes/story/story_state.h"
#include "support/game/journey.h"
#include "support/game/told.h"
#include "tables/rows.h"
#include "tables/table_util.h"

namespace legions {
namespace {

using Type = E_g_routine_type;

/// A veteran, whose functions are open, on a day without any routine records.
class Routine : public Journey {
protected:
    Routine() {
        // The manager comes first because it reads the tables as it starts; a row put earlier
        // could be replaced by that reading.
        startManager();
        g_function_k.put({.id = idOf(E_g_function::activity_routine)});
        server.player().state.routines.clear();
    }

    // These helpers look the state up in the client at each call and return references, so they
    // need a login first and show later pushes without further work.
    static RoutineListState& routines() { return player().feature<RoutineListState>(); }
    static RoutineState& task(Type type) { return *routines().routines().at(static_cast<uint8_t>(type)); }
    static RoutineState& box(uint8_t id) { return *routines().routineBoxes().at(id); }

    // The count is made on the server, and the two steps give the client time to hear of it;
    // without them a test would read the old count.
    void count(Type type, uint32_t times) {
        localserver::countRoutine(server.player(), type, times);
        step(2);
    }

    /// Claims and waits for the answer; the rewards' points, or none when refused.
    std::optional<uint32_t> claim(Type type) {
        std::optional<uint32_t> points;
        // The callback holds a reference to a local variable, so the answer has to come within the
        // steps below, before this method returns. A refusal leaves the optional empty, which
        // differs from a reward of 0 points.
        task(type).getRoutineRwd([&](const Verdict& verdict, const cs_routine_reward& reward) {
            if (verdict.done()) points = reward.routine_score;
        });
        step(4);
        return points;
    }

    bool claimBox(uint8_t id) {
        // Starts as false, so a claim that is refused and one that gets no answer in the four
        // steps read the same.
        bool claimed = false;
        box(id).getRoutineBoxRwd([&](const Verdict& verdict, const cs_rewards&) { claimed = verdict.done(); });
        step(4);
        return claimed;
    }

    void setShare(int value) { g_global_var_k.put({.id = idOf(E_g_global_var::can_share), .val_int = value}); }

    // Given as the owner with the tests' subscriptions to the model's events.
    Owner listening_;
};

TEST_F(Routine, EveryRowHasAStateAndOnlyTasksOrBoxesAreRead) {
    const cs_timer today = localserver::countersToday(server.player()).timer;
    // The first record names a task only and is read. The second names a task and a box, and the
    // third names neither, so both must be dropped and their counts of 9 must show nowhere.
    server.player().state.routines = {
        {.routine_type = 3, .count = 2, .timer = today},
        {.routine_type = 5, .box_id = 1, .count = 9, .is_get = true, .timer = today},
        {.count = 9, .timer = today},
    };
    logIn();
    EXPECT_EQ(routines().routines().size(), g_routine_k.size());
    EXPECT_EQ(routines().routineBoxes().size(), g_routine_box_k.size());
    EXPECT_EQ(task(Type::battle_story_battle_normal).count(), 2u);
    EXPECT_EQ(task(Type::battle_story_battle_any).count(), 0u) << "a record that names both is no record";
    EXPECT_FALSE(box(1).isGet());
    EXPECT_EQ(routines().boxMaxIntegral(), 100u);
    EXPECT_EQ(routines().totalIntegral(), 100u) << "as many as the last box needs";
    EXPECT_FALSE(routines().CanGetRwd());

    // A record whose day is over reads as untouched, and its points are gone.
    const cs_timer yesterday = {.ts = today.ts - 86400, .dur = 86400};
    // A pushed record that is marked as claimed gives its points without a claim being made here:
    // 20 for this task, exactly what box 1 needs, so reaching the need is enough.
    server.player().push<cs_s_push_type::routine_update>(
        {.routine_type = 6, .count = 1, .is_get = true, .timer = today});
    step(2);
    EXPECT_EQ(routines().curIntegral(), 20u);
    EXPECT_TRUE(routines().CanGetRwd()) << "box 1 needs 20";
    server.player().push<cs_s_push_type::routine_update>(
        {.routine_type = 6, .count = 1, .is_get = true, .timer = yesterday});
    step(2);
    EXPECT_EQ(task(Type::buy_energy_pve_time).count(), 0u);
    EXPECT_FALSE(task(Type::buy_energy_pve_time).isGet());
    EXPECT_EQ(routines().curIntegral(), 0u);
    EXPECT_FALSE(routines().CanGetRwd());

    // Nor is a push that names both, or a key that the tables lack.
    server.player().push<cs_s_push_type::routine_update>({.routine_type = 3, .box_id = 1, .count = 7, .timer = today});
    // The count must stay at the 2 from the login rather than become 7, and the unknown key must
    // be passed over without harm to the known tasks.
    server.player().push<cs_s_push_type::routine_update>({.routine_type = 19, .count = 7, .timer = today});
    step(2);
    EXPECT_EQ(task(Type::battle_story_battle_normal).count(), 2u);
}

TEST_F(Routine, AFinishedTaskIsClaimedAndItsPointsOpenTheBoxes) {
    logIn();
    // The client itself turns down a claim that is not due, which the request count of 0 proves.
    EXPECT_FALSE(claim(Type::battle_story_battle_normal)) << "not done yet";
    EXPECT_EQ(server.requestCount(cs_request_type::get_routine_rwd), 0);
    EXPECT_FALSE(claimBox(1));

    int integralUpdates = 0;
    bool taskFirst = false;
    task(Type::battle_story_battle_normal).eventUpdate.subscribe(&listening_, [&](RoutineState&) { taskFirst = true; });
    // The task's own event must come before the one for the points, so that a listener to the
    // points already finds the task updated.
    routines().eventIntegralUpdate.subscribe(&listening_, [&] {
        EXPECT_TRUE(taskFirst);
        ++integralUpdates;
    });
    count(Type::battle_story_battle_normal, 3);
    // Three wins counted in one go make one update, not three.
    EXPECT_EQ(integralUpdates, 1);
    EXPECT_TRUE(task(Type::battle_story_battle_normal).canGetRoutineRwd());
    EXPECT_TRUE(routines().CanGetRwd());

    EXPECT_EQ(claim(Type::battle_story_battle_normal), 30u);
    EXPECT_TRUE(task(Type::battle_story_battle_normal).isGet());
    EXPECT_EQ(routines().curIntegral(), 30u);
    EXPECT_FALSE(claim(Type::battle_story_battle_normal)) << "claimed once";
    EXPECT_EQ(server.requestCount(cs_request_type::get_routine_rwd), 1) << "and not sent again";
    EXPECT_TRUE(routines().CanGetRwd()) << "box 1 needs 20";

    // Set back to 0 so that only the box's claim is measured, not the updates from counting and
    // claiming the task.
    integralUpdates = 0;
    EXPECT_TRUE(claimBox(1));
    EXPECT_TRUE(box(1).isGet());
    EXPECT_EQ(integralUpdates, 0) << "a box is no task";
    EXPECT_FALSE(claimBox(1));
    EXPECT_EQ(server.requestCount(cs_request_type::get_routine_box_rwd), 1) << "a box claimed is not sent again";
    EXPECT_FALSE(claimBox(2)) << "box 2 needs 50";
    EXPECT_FALSE(routines().CanGetRwd());
}

TEST_F(Routine, ALockedFunctionGatesItsTasks) {
    g_function_unlock_k.put({.id = idOf(E_g_function::worldMap), .unlock_player_level = 250});
    logIn();
    // Both tasks are done, but only the story task hangs on the world map; the energy task names
    // no function and so stays claimable.
    count(Type::battle_story_battle_normal, 5);
    count(Type::buy_energy_pve_time, 1);
    EXPECT_FALSE(task(Type::battle_story_battle_normal).canGetRoutineRwd());
    EXPECT_EQ(task(Type::battle_story_battle_normal).GetFunctionType(), E_g_function::worldMap);
    EXPECT_FALSE(task(Type::buy_energy_pve_time).GetFunctionType().has_value());
    EXPECT_TRUE(task(Type::buy_energy_pve_time).canGetRoutineRwd());

    std::optional<std::string> told;
    // The client gives this refusal itself, with its own text, and sends no request.
    task(Type::battle_story_battle_normal).getRoutineRwd(Told{&told});
    step(4);
    EXPECT_EQ(told, "ui_failTips_routine_notOpen") << "a task done behind a locked function";
    EXPECT_EQ(server.requestCount(cs_request_type::get_routine_rwd), 0);
}

TEST_F(Routine, SharingThatIsOffLightsNothingButMayStillBeClaimed) {
    setShare(0);
    logIn();
    count(Type::fenxiang, 1);
    EXPECT_FALSE(routines().CanGetRwd());
    EXPECT_EQ(claim(Type::fenxiang), 10u);
    // The share is claimed by now and its 10 points are short of box 1's 20, so the light that
    // follows comes from the finished story task.
    setShare(1);
    count(Type::battle_story_battle_any, 5);
    EXPECT_TRUE(routines().CanGetRwd());
}

TEST_F(Routine, StoryWinsAndSweepsCountAndTheDayStartsOver) {
    localserver::awardStoryStars(server.player(), {1, 1}, 3);
    logIn();
    bool counted = false;
    task(Type::battle_story_battle_any).eventUpdate.subscribe(&listening_, [&](RoutineState&) { counted = true; });
    StoryState::current().battle(1, 1).sweepMulti(
        3, [](const Verdict& verdict, const cs_rewards_sweep&) { EXPECT_TRUE(verdict.done()); });
    step(4);
    EXPECT_TRUE(counted);
    EXPECT_EQ(task(Type::battle_story_battle_any).count(), 3u);
    EXPECT_EQ(task(Type::battle_story_battle_normal).count(), 0u) << "a sweep is no win of the normal battle";
    // The second sweep brings the count from 3 to 5, after which the task can be claimed.
    StoryState::current().battle(1, 1).sweepMulti(
        2, [](const Verdict& verdict, const cs_rewards_sweep&) { EXPECT_TRUE(verdict.done()); });
    step(4);
    // Asserted, because the new day's checks mean something only if there was a claim to undo.
    ASSERT_TRUE(claim(Type::battle_story_battle_any));

    server.moveTo("daily routine", "reset");
    waitUntil([&] { return task(Type::battle_story_battle_any).count() == 0; }, "the new day");
    EXPECT_FALSE(task(Type::battle_story_battle_any).isGet());
    EXPECT_EQ(routines().curIntegral(), 0u);
    // Reads the server's own records, not the client's. A day's start may empty the list or set
    // its records to zero; both pass.
    for (const cs_routine& record : server.player().state.routines) {
        EXPECT_EQ(record.count, 0u) << "the server starts over too";
        EXPECT_FALSE(record.is_get);
    }
}

}  // namespace
}  // namespace legions
