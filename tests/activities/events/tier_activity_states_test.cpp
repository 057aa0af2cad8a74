// The free tier activities' states at the edges of their runs and days, as the snapshot and the server leave them.
#include "activities/events/consume/consume_activity.h"
#include "activities/events/consume/consume_daily.h"
#include "activities/events/level_up/levelup_activity.h"
#include "activities/events/login/login_activity.h"
#include "activities/events/loop_consume/loop_consume.h"
#include "localserver/features/activities/activities.h"
#include "localserver/world/goods.h"
#include "support/game/journey.h"
#include "tables/rows.h"

namespace legions {
namespace {

using Type = E_g_activity_type;
constexpr uint32_t kDay = 86400;

class TierActivityStates : public Journey {
protected:
    // Closes the activities that are opened by hand, so that a test meets just the runs of that
    // kind it opens itself. The start is noted last, and run() has to be called before the clock
    // is moved, or runStart and runEnd() would not be the run's own bounds.
    void SetUp() override {
        startManager();
        for (const g_activity_type& row : g_activity_type_k)
            if (row.need_gm != 0) localserver::closeActivity(server.world(), Type{row.id});
        runStart = server.world().now();
    }

    // The default of three days is the length that runEnd() reckons with. A test that asks for
    // another length cannot use runEnd().
    void run(Type type, uint32_t setId = 1, uint32_t days = 3) {
        localserver::openActivity(server.world(), type, {.seconds = days * kDay, .setId = setId});
    }
    localserver::Player& held() { return server.player(); }
    uint32_t runEnd() const { return runStart + 3 * kDay; }

    /// Spends diamonds on the server, as a purchase there would.
    void spendDiamonds(uint32_t count) {
        // Takes the diamonds off on the server, so the client learns of them as it would of any
        // purchase; settle() lets the news arrive before the caller reads the client's state.
        localserver::spend(held(), {localserver::Goods::resource(E_g_res_type::diamond, count)});
        settle();
    }

    /// Sends a claim and settles: "ok", the code of the refusal, or nothing when nothing answered.
    template <class Claim>
    std::optional<std::string> claimed(const Claim& claim) {
        // The callback writes into this local, so the answer has to arrive during settle(). Left
        // empty, it equals none of the expected strings, and a claim without an answer fails its
        // check.
        std::optional<std::string> answer;
        claim([&](const Verdict& verdict, const cs_rewards&) {
            answer = verdict.done() ? "ok" : verdict.refusal().code();
        });
        settle();
        return answer;
    }

    uint32_t runStart = 0;
};

// The offset is in seconds from the run's start and signed, so that a stamp can lie before the
// run.
struct StampCase {
    int64_t offset;
    bool inside;
};

class ConsumeStamps : public TierActivityStates, public testing::WithParamInterface<StampCase> {};

// Both the record's amount and a claim count only strictly inside the run.
TEST_P(ConsumeStamps, RecordsAndClaimsCountOnlyStrictlyInsideTheRun) {
    run(Type::consume);
    // Added up in 64 bits before it is narrowed, so an offset of -1 gives the second before the
    // start.
    const auto stamp = static_cast<uint32_t>(runStart + GetParam().offset);
    // One stamp serves the amount and the claim of tier 1, so each case tests the same edge on
    // both.
    held().state.activity_consume = {5000, stamp, {{1, stamp}}};
    logIn();
    const auto& consume = player().feature<ActivityConsumeState>();
    EXPECT_EQ(consume.ConsumeNumber(), GetParam().inside ? 5000u : 0u);
    const auto& tier = *consume.RewardsOfRun().at(1);
    EXPECT_EQ(tier.IsGet(), GetParam().inside);
    EXPECT_FALSE(tier.CanGet()) << "claimed, or nothing spent in this run";
}

// The run is 3 * 86400 = 259200 seconds long. Offsets 0 and 259200 are its very edges and count as
// outside, while 1 and 259199 are the first and last seconds inside. The clock is not moved to the
// stamp, so the run's bounds decide and not the present time.
INSTANTIATE_TEST_SUITE_P(Cases, ConsumeStamps,
                         testing::Values(StampCase{-1, false}, StampCase{0, false}, StampCase{1, true},
                                         StampCase{3 * kDay - 1, true}, StampCase{3 * kDay, false}));

TEST_F(TierActivityStates, DiamondsSpentOpenAConsumeTierThatIsClaimedOnce) {
    run(Type::consume);
    run(Type::consumeDaily);
    held().state.activity_consume = {};
    held().state.activity_consumeDaily = {};
    logIn();
    auto& consume = player().feature<ActivityConsumeState>();
    const auto& tier = *consume.RewardsOfRun().at(1);
    EXPECT_FALSE(tier.CanGet());
    // Spends exactly what the tier needs: reaching the amount is enough, and the same diamonds
    // count for the daily activity too.
    spendDiamonds(tier.NeedConsume());
    EXPECT_EQ(consume.ConsumeNumber(), tier.NeedConsume());
    EXPECT_EQ(player().feature<ActivityConsumeDailyState>().accConsume(), tier.NeedConsume());
    ASSERT_TRUE(tier.CanGet());

    EXPECT_EQ(claimed([&](auto done) { tier.GetReward(done); }), "ok");
    EXPECT_TRUE(tier.IsGet());
    // The second claim is answered from the client's own state, as the single request counted next
    // shows.
    EXPECT_EQ(claimed([&](auto done) { tier.GetReward(done); }), "login_activite_already_get");
    EXPECT_EQ(server.requestCount(cs_request_type::consume_activity_get_reward), 1) << "a claimed tier sends nothing";

    // Closing and opening again gives a run with a new start. The old amount and claim are not
    // inside it, so they lapse without being wiped.
    localserver::closeActivity(server.world(), Type::consume);
    run(Type::consume);
    settle();
    EXPECT_FALSE(consume.RewardsOfRun().at(1)->IsGet()) << "a new run starts every tier over";
    EXPECT_EQ(consume.ConsumeNumber(), 0u);
}

TEST_F(TierActivityStates, AnEndedConsumeRunAnswersAtOnceEvenForAClaimedTier) {
    run(Type::consume);
    run(Type::consumeDaily);
    held().state.activity_consume = {500, runStart + 1, {{1, runStart + 1}}};
    logIn();
    // The day's tiers are fetched while the run is open, and the claim after its end is made on
    // this same tier.
    const auto daily = player().feature<ActivityConsumeDailyState>().rewards();
    ASSERT_FALSE(daily.empty());
    // Makes the day's tier claimable first, so that the end of the run is the one reason left for
    // its refusal.
    spendDiamonds(daily.front()->needValue());
    ASSERT_TRUE(daily.front()->CanGet());
    server.world().advanceTo(runEnd() + 1);
    settle();
    const auto& consume = player().feature<ActivityConsumeState>();
    ASSERT_FALSE(consume.IsStart());
    // Tier 1 is claimed and the run is over, and the answer names the end: that is checked before
    // the claim. Nothing is sent for either activity.
    EXPECT_EQ(claimed([&](auto done) { consume.RewardsOfRun().at(1)->GetReward(done); }), "activity_already_end");
    EXPECT_EQ(server.requestCount(cs_request_type::consume_activity_get_reward), 0);
    EXPECT_EQ(claimed([&](auto done) { daily.front()->GetRewards(done); }), "NotOpen") << "nor a day's tier reached";
    EXPECT_EQ(server.requestCount(cs_request_type::activity_consumeDaily_get_rewards), 0);
}

TEST_F(TierActivityStates, TheDaysAmountAndClaimsLapseWithTheirCountdowns) {
    run(Type::consumeDaily);
    // Countdowns are a start and a length: begun 50 seconds ago for 40, the record's day ended 10
    // seconds ago, so its 500 read as 0.
    const uint32_t now = server.world().now();
    // A day that began in the run and has just ended: its amount and claims count no more.
    held().state.activity_consumeDaily = {{500, {now - 50, 40}}, {{1, {now - 50, 40}}}};
    logIn();
    auto& daily = player().feature<ActivityConsumeDailyState>();
    EXPECT_EQ(daily.accConsume(), 0u);
    const auto tiers = daily.rewards();
    ASSERT_FALSE(tiers.empty());
    EXPECT_FALSE(tiers.front()->isGot());
    EXPECT_EQ(tiers.front()->CanGetRewards(), ActivityConsumeDailyReward::E_CanGetRewards::NotEnoughValue);

    EXPECT_EQ(claimed([&](auto done) { tiers.front()->GetRewards(done); }), "NotEnoughValue");
    // Spends just the first tier's need. The lapsed day's claim must not stand in the way of the
    // new one, which goes through and marks the tier as got again.
    spendDiamonds(tiers.front()->needValue());
    ASSERT_TRUE(tiers.front()->CanGet());
    EXPECT_EQ(claimed([&](auto done) { tiers.front()->GetRewards(done); }), "ok");
    EXPECT_TRUE(tiers.front()->isGot());
    EXPECT_EQ(tiers.front()->CanGetRewards(), ActivityConsumeDailyReward::E_CanGetRewards::AlreadyGot);
}

// The run uses set 2, so the list for the page holds that set's tiers, while the tiers of set 1
// still exist in the list of every set. A claim pushed for one of those has to find its tier
// there, although no page shows it.
TEST_F(TierActivityStates, DailyTiersOfAnotherSetAreNotListedButHearTheirClaims) {
    run(Type::consumeDaily, 2);
    logIn();
    auto& daily = player().feature<ActivityConsumeDailyState>();
    for (const auto& tier : daily.rewards()) EXPECT_EQ(tier->stat().set_id, 2u);
    const auto& first = daily.rewardsOfEverySet().front();
    ASSERT_EQ(first->stat().set_id, 1u);
    held().push<cs_s_push_type::activity_consumeDaily_got_update>({first->id(), {server.world().now(), 600}});
    settle();
    EXPECT_TRUE(first->timer().has_value());
}

TEST_F(TierActivityStates, ALevelTierReadsNotReachedBeforeClaimedAndAnOldClaimIsNone) {
    run(Type::levelup);
    // One level short of tier 4, which the record nevertheless marks as claimed in this run. Both
    // reasons apply, and the level is the one told.
    held().state.player_info.level = 29;
    // Tier 4 needs level 30; tier 1 was claimed in an earlier run.
    held().state.activity_levelup.got_rewards = {{4, runStart + 1}, {1, runStart - 10}};
    logIn();
    auto& levelup = player().feature<ActivityLevelupState>();
    // This list is counted from 0, so tier 1 is at(0) and tier 4 at(3), unlike the consume tiers,
    // which are looked up by their id.
    const auto& first = *levelup.rewards().at(0);
    const auto& fourth = *levelup.rewards().at(3);
    EXPECT_EQ(fourth.CanGetRewards(), ActivityLevelupReward::E_CanGetRewards::NotEnoughLevel);
    EXPECT_FALSE(first.IsGot());
    // A claim stamped 10 seconds before the run does not count, so tier 1 can be claimed again in
    // this one.
    EXPECT_EQ(claimed([&](auto done) { first.GetRewards(done); }), "ok");
    EXPECT_TRUE(first.IsGot());

    // The level is changed on the server's record alone, so a new login has to bring it over. The
    // feature is then fetched anew instead of through the earlier reference. With the level
    // reached, the claim is what remains to be told.
    held().state.player_info.level = 30;
    logIn();
    EXPECT_EQ(player().feature<ActivityLevelupState>().rewards().at(3)->CanGetRewards(),
              ActivityLevelupReward::E_CanGetRewards::AlreadyGot);
}

// A login record seen some days into a run. Both distances are counted back from the moment the
// record is pushed, so a stamp older than the run's beginning has the larger number.
struct DaysCase {
    std::string what;
    int64_t stampedDaysAgo;  ///< Negative for a record without a stamp.
    uint8_t times;
    int64_t runBeganDaysAgo;
    int32_t expected;
};

class LoginDays : public TierActivityStates, public testing::WithParamInterface<DaysCase> {};

// The day count moves on with each midnight since the record's stamp, or since the run's first day.
TEST_P(LoginDays, CountsTheDaysOnTheClient) {
    const DaysCase& c = GetParam();
    const uint32_t now = server.world().now();
    // Seven days long, so that moving up to three days on stays inside the run.
    localserver::openActivity(server.world(), Type::cumulative_login, {.seconds = 7 * kDay, .setId = 1});
    server.world().advanceTo(now + c.runBeganDaysAgo * kDay);
    cs_activity_login record{.times = c.times, .type = idOf(Type::cumulative_login)};
    // Without a stamp the field is left unset, and the client has to count from the run's first
    // day.
    if (c.stampedDaysAgo >= 0) record.ts = server.world().now() - c.stampedDaysAgo * kDay;
    record.rewards.push_back({.id = 1, .need_times = 1, .type = record.type, .set_id = 1});
    // The server's own login counts a day as well: the test reads the client's count of the record as it comes.
    logIn();
    // Pushed after the login, so that it replaces the record in which the server has just counted
    // today.
    held().push<cs_s_push_type::login_activite_update>(record);
    settle();
    const auto login = player().feature<LoginActivites>().find(Type::cumulative_login);
    ASSERT_TRUE(login) << c.what;
    EXPECT_EQ(login->Times(), c.expected) << c.what;
}

// Worked out: 3 days stamped today stay 3, stamped yesterday make 3 + 1 = 4, and two days ago 3 +
// 2 = 5. Without a stamp, a run that began two days ago is on its third day and gives 3. Where the
// stamp is three days old and the run two, the old 3 are dropped and the count reads 1.
INSTANTIATE_TEST_SUITE_P(Cases, LoginDays,
                         testing::Values(DaysCase{"stamped today", 0, 3, 2, 3},
                                         DaysCase{"stamped yesterday", 1, 3, 2, 4},
                                         DaysCase{"stamped two days ago", 2, 3, 3, 5},
                                         DaysCase{"no stamp, on the run's third day", -1, 0, 2, 3},
                                         DaysCase{"stamped before the run", 3, 3, 2, 1}),
                         [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST_F(TierActivityStates, LoginClaimsAnswerClaimedAndTooFewDaysAtOnceAndGoByTheirType) {
    run(Type::continuous_login);
    run(Type::cumulative_login);
    logIn();
    const auto continuous = player().feature<LoginActivites>().find(Type::continuous_login);
    const auto cumulative = player().feature<LoginActivites>().find(Type::cumulative_login);
    ASSERT_TRUE(continuous && cumulative);
    EXPECT_EQ(continuous->Times(), 1);
    const auto tiers = continuous->Rewards();
    ASSERT_GE(tiers.size(), 2u);
    // The second tier needs two days and this is the first, so the claim is refused on the client;
    // the count of requests below includes neither this one nor the repeated claim.
    EXPECT_EQ(claimed([&](auto done) { tiers.at(1)->GetReward(done); }), "login_activite_not_enough");
    EXPECT_EQ(claimed([&](auto done) { tiers.at(0)->GetReward(done); }), "ok");
    EXPECT_TRUE(tiers.at(0)->IsGet());
    EXPECT_EQ(claimed([&](auto done) { tiers.at(0)->GetReward(done); }), "login_activite_already_get");
    EXPECT_EQ(server.requestCount(cs_request_type::continuous_login_activity_get_rewards), 1);

    // The same kind of tier in the cumulative activity has to go out under that activity's own
    // request, with its claims kept apart from the continuous one's.
    EXPECT_EQ(claimed([&](auto done) { cumulative->Rewards().at(0)->GetReward(done); }), "ok");
    EXPECT_EQ(server.requestCount(cs_request_type::accumulate_login_activity_get_rewards), 1);
}

TEST_F(TierActivityStates, TheNextDaysLoginAddsADayAndAMissedDayStartsTheContinuousLoginOver) {
    // The clock moves on by 1 + 2 = 3 days in all, which would land on the end of a run of the
    // default length.
    run(Type::continuous_login, 1, 7);
    run(Type::cumulative_login, 1, 7);
    logIn();
    server.world().advanceTo(server.world().now() + kDay);
    logIn();
    // Looked up afresh at each use, because every login in between may bring a new object.
    const auto continuous = [] { return player().feature<LoginActivites>().find(Type::continuous_login); };
    ASSERT_TRUE(continuous());
    EXPECT_EQ(continuous()->Times(), 2);
    // Two days at once leave one day without a login. The continuous count falls back to 1, while
    // the cumulative one keeps its days and adds today: 1 + 1 + 1 = 3.
    server.world().advanceTo(server.world().now() + 2 * kDay);
    logIn();
    ASSERT_TRUE(continuous());
    EXPECT_EQ(continuous()->Times(), 1);
    ASSERT_TRUE(player().feature<LoginActivites>().find(Type::cumulative_login));
    EXPECT_EQ(player().feature<LoginActivites>().find(Type::cumulative_login)->Times(), 3);
}

TEST_F(TierActivityStates, TheLoopConsumeClimbsItsGroupAndComesRound) {
    run(Type::cycle_consume);
    held().state.activity_loop_accumulate_consume = {};
    logIn();
    auto& loop = player().feature<ActivityLoopAccumulateConsume>();
    EXPECT_EQ(loop.GroupId(), 1u);
    EXPECT_EQ(claimed([&](auto done) { loop.RequestGetAllRewards(done); }), "NoRewards") << "nothing to claim";
    spendDiamonds(200);
    EXPECT_EQ(loop.ActivityResidueNumber(), 200u);
    // One tier is claimed by itself first, so the claim of all that follows has to pass over it
    // and take the rest. The group stays until its last tier is claimed.
    EXPECT_EQ(claimed([&](auto done) { loop.Rewards().at(0)->GetReward(done); }), "ok");
    const auto first = loop.Rewards().at(0);
    EXPECT_EQ(first->error(), cs_error::activity_already_get);
    EXPECT_EQ(claimed([&](auto done) { loop.RequestGetAllRewards(done); }), "ok");
    EXPECT_EQ(loop.GroupId(), 2u) << "a group whose tiers are all claimed gives way to the next";
    // Of the 200 spent, 150 were the first group's top and 50 carry over.
    EXPECT_EQ(loop.ActivityResidueNumber(), 50u) << "what was spent beyond the group's top";
    EXPECT_EQ(loop.Number(), 1u);
    // The claims just made belong to the group left behind, so the tiers of the next one all start
    // unclaimed.
    for (const auto& tier : loop.Rewards()) EXPECT_FALSE(tier->IsGet());
}

}  // namespace
}  // namespace legions
