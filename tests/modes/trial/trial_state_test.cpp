/*
 * Compares the trial state on the client with the answers of the test server: locks, sweeps,
 * scored fights, passes and daily attempts. Two days are in play, the device clock that the
 * fixture overrides and the server's own Wednesday, and moving just the first separates a check on
 * the client from a refusal by the server. The helpers send a request, settle so that the answer
 * arrives, and return no rewards when it was refused. Counting the requests then shows which side
 * refused.
 */
#include "modes/trial/trial_state.h"

#include "core/refusals/refusal.h"
#include "core/time/device_clock.h"
#include "localserver/features/player/progress.h"
#include "player/state/operation.h"
#include "protocol/messages/snapshot.h"
#include "support/game/journey.h"
#include "tables/rows.h"

namespace legions {
namespace {

using CanStart = TrialData::E_CanStart;
using Type = E_g_trial_type;

/// Wednesday, as on the test server's clock; the treasure trial is closed, the money trial opens daily.
constexpr DateTime kWednesday{2024, 3, 6, 12};
// A day on which the hero trial is open by the device while the server still has its Wednesday.
constexpr DateTime kThursday{2024, 3, 7, 12};

// Entries of other resources are skipped and several money entries add up; without one the sum is
// 0.
uint32_t moneyOf(const cs_rewards& rewards) {
    uint32_t sum = 0;
    for (const cs_resource& gain : rewards.resources) {
        if (gain.type == static_cast<uint8_t>(E_g_res_type::money)) sum += gain.value;
    }
    return sum;
}

class Trials : public Journey {
protected:
    Trials() { DeviceClock::set(kWednesday); }
    // The override is global, so it is lifted here or later tests would run on this Wednesday.
    ~Trials() override { DeviceClock::set(std::nullopt); }

    static TrialState& trial(Type type) { return player().feature<TrialStates>().of(type); }
    // Difficulties count from 1 but the list from 0: difficulty 1 reads entry 0, and diff must
    // never be 0.
    static TrialData& difficulty(Type type, uint8_t diff) { return *trial(type).trials().at(diff - 1); }

    // Replaces the server's passed trials as well, so leaving the argument out means that nothing
    // has been passed.
    void logInAtLevel(uint8_t level, std::vector<cs_trial> passed = {}) {
        server.player().state.player_info.level = level;
        server.player().state.trials = std::move(passed);
        logIn();
    }

    /// The rewards of a sweep, or none when it was refused.
    std::optional<cs_rewards> sweep(Type type, uint8_t diff) {
        std::optional<cs_rewards> rewards;
        // Tells a refusal from a callback that never came, since both leave the rewards empty.
        bool answered = false;
        difficulty(type, diff).TrialSweep([&](const Verdict& verdict, const cs_rewards& got) {
            answered = true;
            if (verdict.done()) rewards = got;
        });
        settle();
        EXPECT_TRUE(answered) << "a sweep always calls back";
        return rewards;
    }

    /// Fights a difficulty on the server and reports the score's data; the rewards, or none when refused.
    std::optional<cs_rewards> fight(Type type, uint8_t diff, float healthLeft) {
        bool started = false;
        // A fight takes two requests, and the result is reported only after the start was
        // accepted. The formation is the first one stored on the server, so the player must have
        // one.
        request<cs_request_type::battle_start_trial>(
            {.battleArray = server.player().state.bas.front(),
             .trial = {.type = static_cast<uint8_t>(type), .index = diff}},
            [&](const Verdict& verdict, cs_battle_start_re_trial&) { started = verdict.done(); });
        settle();
        if (!started) return std::nullopt;
        std::optional<cs_rewards> rewards;
        cs_battle_result result{.type = cs_battle_result_type::draw};
        // The score follows from the health left: 0.6 stands for 400 points in the test of the
        // first pass below.
        result.data2.heros_hp_percent = {healthLeft};
        request<cs_request_type::battle_result_trial>(result, [&](const Verdict& verdict, cs_rewards& got) {
            if (verdict.done()) rewards = got;
        });
        settle();
        return rewards;
    }
};

TEST_F(Trials, EachTypeHasItsDifficultiesInOrderAndTheChecksGoByLevelThenTheOneBelow) {
    logInAtLevel(25);
    ASSERT_EQ(player().feature<TrialStates>().trial().size(), g_trial_type_k.size());
    const TrialState& money = trial(Type::money);
    ASSERT_EQ(money.trials().size(), 3u);
    EXPECT_EQ(difficulty(Type::money, 1).isLock(), CanStart::OK);
    EXPECT_EQ(difficulty(Type::money, 2).isLock(), CanStart::NotPassedLast);
    // Difficulty 2 is not passed either, so two reasons apply here and the level wins over
    // NotPassedLast.
    EXPECT_EQ(difficulty(Type::money, 3).isLock(), CanStart::notEnoughLevel) << "the level is tested first";
    EXPECT_EQ(difficulty(Type::money, 1).canSweep(), CanStart::NotPassed);
    EXPECT_EQ(difficulty(Type::money, 3).canSweep(), CanStart::notEnoughLevel) << "nor swept, passed or not";
    // The same difficulty is unlocked above, so what stops the start is the empty formation.
    EXPECT_EQ(difficulty(Type::money, 1).canStart(cs_ba{}), CanStart::InvalidBattleArray);

    const cs_rewards best = difficulty(Type::money, 1).rewardsInfo();
    ASSERT_EQ(best.resources.size(), 1u) << "the base and every step, summed";
    // The base of 2000 and five steps of 1000 to 5000 come to 17000.
    EXPECT_EQ(moneyOf(best), 2000u + 1000 + 2000 + 3000 + 4000 + 5000);
}

TEST_F(Trials, TheDeviceClocksWeekdayOpensATypeAndTheServerStillDecides) {
    // With the first difficulty already passed, the closed day is the one thing left to prevent a
    // sweep.
    logInAtLevel(25, {{.type = static_cast<uint8_t>(Type::hero), .index = 1}});
    EXPECT_THAT(trial(Type::money).GetOpenTimeList(), testing::ElementsAre(1, 2, 3, 4, 5, 6, 7));
    // Days count from 1 for Monday to 7 for Sunday, so Wednesday, 3, is missing here.
    EXPECT_THAT(trial(Type::hero).GetOpenTimeList(), testing::ElementsAre(2, 4, 6, 7));
    EXPECT_FALSE(trial(Type::hero).isOpenDay());
    EXPECT_EQ(difficulty(Type::hero, 1).canSweep(), CanStart::notOpen);
    EXPECT_EQ(difficulty(Type::hero, 1).isLock(), CanStart::notOpen) << "nor fought";
    EXPECT_FALSE(sweep(Type::hero, 1).has_value());
    // No request went out: the client refused by the device's day. After the clock moves to
    // Thursday the same sweep does reach the server.
    EXPECT_TRUE(server.requests<cs_request_type::battle_sweep_trial>().empty());

    DeviceClock::set(kThursday);
    EXPECT_TRUE(trial(Type::hero).isOpenDay());
    EXPECT_EQ(difficulty(Type::hero, 1).canSweep(), CanStart::OK);
    EXPECT_FALSE(sweep(Type::hero, 1).has_value()) << "the server's own day is a Wednesday";
    EXPECT_EQ(server.requests<cs_request_type::battle_sweep_trial>().size(), 1u);
}

// The check of the device's day and the server's refusal on its own day are told alike.
TEST_F(Trials, AClosedDayIsToldWithTheOpenDaysWhoeverFindsItClosed) {
    logInAtLevel(25, {{.type = static_cast<uint8_t>(Type::hero), .index = 1}});
    const auto told = [&] {
        std::string words;
        difficulty(Type::hero, 1).TrialSweep([&](const Verdict& verdict, const cs_rewards&) {
            words = verdict.refused() ? refusalText(verdict.refusal()) : "done";
        });
        settle();
        return words;
    };
    const std::string closed = "This trial is closed today. It opens again on Tuesday, Thursday, Saturday, Sunday.";
    EXPECT_EQ(told(), closed) << "by the device's Wednesday";
    DeviceClock::set(kThursday);
    EXPECT_EQ(told(), closed) << "by the server's Wednesday";
    // Two sweeps and one request: the first text came from the client's check, the second from the
    // server's refusal.
    EXPECT_EQ(server.requests<cs_request_type::battle_sweep_trial>().size(), 1u);
}

TEST_F(Trials, AFirstPassIsPushedOnceTheScorePaysItsStepsAndAttemptsRunOut) {
    logInAtLevel(25);
    int passes = 0;
    Owner listening;
    trial(Type::money).event_updatePassedIndex.subscribe(&listening, [&] { ++passes; });

    const auto rewards = fight(Type::money, 1, 0.6f);
    ASSERT_TRUE(rewards.has_value());
    // That is 5000: the base of 2000 and the steps of 1000 and 2000, without the three higher
    // ones.
    EXPECT_EQ(moneyOf(*rewards), 2000u + 1000 + 2000) << "400 points reach two steps";
    EXPECT_EQ(trial(Type::money).recordIndex(), 1);
    EXPECT_EQ(passes, 1);
    EXPECT_EQ(trial(Type::money).times(), 1);

    ASSERT_TRUE(fight(Type::money, 1, 0).has_value());
    EXPECT_EQ(passes, 1) << "passed already";
    const auto swept = sweep(Type::money, 1);
    ASSERT_TRUE(swept.has_value());
    // A sweep pays the full 17000 of rewardsInfo(), not the 5000 that the first fight earned.
    EXPECT_EQ(moneyOf(*swept), moneyOf(difficulty(Type::money, 1).rewardsInfo()));
    // Two fights and one sweep draw on the same daily count, which is now used up.
    EXPECT_EQ(trial(Type::money).times(), 3);
    EXPECT_FALSE(trial(Type::money).isEnoughTimes());
    EXPECT_EQ(difficulty(Type::money, 1).canSweep(), CanStart::notEnoughTimes);
    // Difficulty 2 is unlocked by the pass of 1, so the lock is not what refuses this start.
    EXPECT_FALSE(fight(Type::money, 2, 0).has_value()) << "no attempt left today";
}

TEST_F(Trials, ARepeatedPassLeavesTheRecordAtTheHighestDifficulty) {
    logInAtLevel(25, {{.type = static_cast<uint8_t>(Type::exp), .index = 1}});
    // The record is the highest passed difficulty, not a count of pushes: three repeats must leave
    // it at 1.
    for (int push = 0; push < 3; ++push) {
        server.player().push<cs_s_push_type::new_passed_trial>({.type = static_cast<uint8_t>(Type::exp), .index = 1});
    }
    settle();
    EXPECT_EQ(trial(Type::exp).recordIndex(), 1);
    EXPECT_EQ(difficulty(Type::exp, 2).isLock(), CanStart::OK);
    EXPECT_EQ(trial(Type::hero).times(), 0);
}

}  // namespace
}  // namespace legions
