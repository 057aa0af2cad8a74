/*
 * Tests the rules of regaining for the climb, the energy giveaways and the trials on the client's
 * own objects, without opening the page. Server state set before the login gives the starting
 * point; after it, records are fed in by update calls to move a stamp or a count across a limit.
 * Requests go through the feature and are compared with what the server received, which tells a
 * refusal at home from one that was sent.
 */
#include "modes/regain/reward_regain.h"

#include "modes/trial/trial_state.h"
#include "player/rewards/rwd_util.h"
#include "protocol/messages/snapshot.h"
#include "support/game/journey.h"
#include "tables/rows.h"

namespace legions {
namespace {

using Energy = EnergyFindResource::Energy_can_find;
using Trial = TrialRecord::can_get;
using Way = cs_find_resource_type;

/// The tests' day begins at five in the morning of their first date; the previous one a day before.
constexpr uint32_t kToday = TestServer::kStartTime - 7 * 3600;
// The previous game day runs from this second up to, but not including, kToday.
constexpr uint32_t kYesterday = kToday - 86400;

class Regain : public Journey {
protected:
    static RewardRegain& regain() { return RewardRegain::current(); }
    auto& state() { return server.player().state; }

    /// The next game day: the server's clock moves on while the client is away, and the client comes back to it.
    void comeBackTheNextDay() {
        // The client has to be away while the clock jumps, so that it learns of the new day on its
        // return.
        server.disconnect();
        server.world().setTime(server.world().now() + 86400);
        reconnectByTheBox();
    }

    // Empty when no answer came before things settled, which keeps silence apart from a refusal,
    // given as false.
    std::optional<bool> regainClimb(Way way) {
        std::optional<bool> done;
        regain().climb().requestFindResource([&](const Verdict& verdict, const cs_rewards&) { done = verdict.done(); },
                                             way);
        settle();
        return done;
    }
};

TEST_F(Regain, ATakeOfThePreviousGameDayRulesTheClimbOut) {
    state().climb_num = 3;
    logIn();
    ASSERT_EQ(GameDay::begin(player()), kToday);
    // One second on either side of both limits: the day's first and last seconds block the climb,
    // the second before it and the first of today do not.
    const struct {
        uint32_t ts;
        bool blocks;
    } cases[] = {{kYesterday - 1, false}, {kYesterday, true}, {kToday - 1, true}, {kToday, false}};
    for (uint32_t id = 1; const auto& take : cases) {
        regain().climb().update({.id = id, .ts = take.ts});
        EXPECT_EQ(regain().climb().is_can_find(), !take.blocks) << take.ts - kYesterday;
        // Reusing the id replaces the record, and a stamp of 1 lies far in the past, so the next
        // take starts with nothing that blocks.
        regain().climb().update({.id = id++, .ts = 1});
    }
}

TEST_F(Regain, TheClimbGivesBackEachResourceTypeOfTheFloorsPassed) {
    state().climb_num = 2;
    logIn();
    const cs_rewards& missed = regain().climb().find_resource();
    ASSERT_EQ(missed.resources.size(), 2u) << "money and tower coins apart";
    // Floors are summed by type into one entry each: 2200 money and 22 tower coins for the two
    // floors.
    EXPECT_EQ(missed.resources[0].value, 1000u + 1200u);
    EXPECT_EQ(missed.resources[1].value, 10u + 12u);
    EXPECT_TRUE(missed.items.empty());
}

TEST_F(Regain, AClimbNotBegunHasNothingToRegain) {
    state().climb_num = 0;
    logIn();
    EXPECT_FALSE(regain().climb().is_can_find());
    EXPECT_TRUE(RwdUtil::IsEmpty(regain().climb().find_resource()));
    // The answer must come, and as a refusal; an unset result would fail here as well.
    EXPECT_EQ(regainClimb(Way::common), false);
    EXPECT_TRUE(server.requests<cs_request_type::request_find_resource_pata>().empty());
}

TEST_F(Regain, TheClimbIsRegainedOnceAGameDayAndAgainTheNext) {
    state().climb_num = 2;
    logIn();
    const uint32_t money = player().getResourceValue(E_g_res_type::money);
    ASSERT_EQ(regainClimb(Way::common), true);
    EXPECT_EQ(player().getResourceValue(E_g_res_type::money), money - 20000 + 1100) << "half the floors' money";
    EXPECT_TRUE(regain().climb().is_found());
    // A regain in either way uses up the day, so the perfect way is refused after the common one,
    // and the count stays at one request.
    EXPECT_EQ(regainClimb(Way::perfect), false) << "refused at home";
    EXPECT_EQ(server.requests<cs_request_type::request_find_resource_pata>().size(), 1u);

    comeBackTheNextDay();
    EXPECT_FALSE(regain().climb().is_found());
    EXPECT_EQ(regainClimb(Way::perfect), true);
}

TEST_F(Regain, AClimbRegainedWithoutItsPriceIsToldAsLackingAndSendsNothing) {
    state().climb_num = 2;
    state().money = 0;
    logIn();
    std::optional<Verdict> told;
    regain().climb().requestFindResource([&](const Verdict& verdict, const cs_rewards&) { told = verdict; },
                                         Way::common);
    settle();
    ASSERT_TRUE(told.has_value() && told->refused());
    // The refusal names the currency that is short, so that the player can be told which.
    EXPECT_EQ(told->refusal().lackingCurrency(), E_g_res_type::money);
    EXPECT_TRUE(server.requests<cs_request_type::request_find_resource_pata>().empty());
}

TEST_F(Regain, EnergyMissedByANewRoleOrOneMadeInThePreviousDay) {
    // A role made a minute into today had no previous day in which to miss anything.
    state().create_role_ts = kToday + 60;
    logIn();
    EXPECT_EQ(regain().energy().Is_Energy_can_find(), Energy::IsNewRole);

    // Made at 19:00 the day before: the noon giveaway was never there, the evening ones were.
    player().createRoleTS = kYesterday + 14 * 3600;
    EXPECT_EQ(regain().energy().canFindEnergyList(), (std::vector<uint8_t>{2, 3}));
    // Taken at 21:00 of the previous day, two hours after the role was made, giveaway 3 drops out
    // and only 2 is left.
    regain().energy().updateGetRecord({.energy_id = 3, .ts = kYesterday + 16 * 3600});
    EXPECT_EQ(regain().energy().canFindEnergyList(), (std::vector<uint8_t>{2}));
    EXPECT_EQ(regain().energy().FindAllResource().energy.front().value, 50u);
    EXPECT_EQ(regain().energy().Is_Energy_can_find(), Energy::ok);
    // A regain stamped today takes precedence: giveaway 2 is still missed, yet the state reads as
    // found.
    regain().energy().updateFindRecord({.id = 1, .type = 9, .ts = kToday + 10});
    EXPECT_EQ(regain().energy().Is_Energy_can_find(), Energy::IsFound);
}

TEST_F(Regain, ATrialRegainsTheAttemptsThatThePreviousDayLeft) {
    // Type 3 is the money trial, as the record looked up below shows; the hero trial has no entry
    // and so reads as not passed.
    state().trials = {{.type = 3, .index = 1}};
    logIn();
    TrialRecord& money = *regain().trials().record(E_g_trial_type::money);
    EXPECT_EQ(regain().trials().record(E_g_trial_type::hero)->Is_get(), Trial::not_have) << "none passed";
    EXPECT_EQ(money.Is_get(), Trial::ok);
    EXPECT_EQ(money.times(), 3) << "no record of the day: every attempt";
    // Kept as a copy, because the updates that follow change what the record gives back.
    const cs_rewards full = money.find_resuce();

    money.update({.id = 1, .type = 3, .value = 1, .ts = kYesterday + 100});
    EXPECT_EQ(money.times(), 2);
    EXPECT_EQ(money.Is_get(), Trial::ok);
    ASSERT_FALSE(full.resources.empty());
    // Two attempts must pay two thirds of three. Multiplying crosswise avoids a division that
    // could round.
    EXPECT_EQ(money.find_resuce().resources.front().value * 3, full.resources.front().value * 2);

    // With all three attempts used nothing was missed.
    money.update({.id = 1, .type = 3, .value = 3, .ts = kYesterday + 100});
    EXPECT_EQ(money.Is_get(), Trial::not_get);
    // The mark of a regain decides even though one attempt used would leave two.
    money.update({.id = 1, .type = 3, .is_get = 1, .value = 1, .ts = kYesterday + 100});
    EXPECT_EQ(money.Is_get(), Trial::already_get);
    // The stamp lies a hundred seconds before the previous day, so its three used attempts are
    // ignored and the trial is open again.
    money.update({.id = 1, .type = 3, .value = 3, .ts = kYesterday - 100});
    EXPECT_EQ(money.Is_get(), Trial::ok) << "a record of an older day does not count";
}

TEST_F(Regain, TheServerPaysATrialsAttemptsOnceAndMarksTheDay) {
    state().trials = {{.type = 3, .index = 1}};
    logIn();
    TrialRecord& money = *regain().trials().record(E_g_trial_type::money);
    const uint32_t coins = player().getResourceValue(E_g_res_type::money);
    std::optional<bool> done;
    money.request(Way::common, [&](const Verdict& verdict, const cs_rewards&) { done = verdict.done(); });
    settle();
    ASSERT_EQ(done, true);
    EXPECT_EQ(money.Is_get(), Trial::already_get);
    EXPECT_LT(player().getResourceValue(E_g_res_type::money), coins + 1000000);
    // Cleared so that the second answer cannot be mistaken for the first, which was true.
    done.reset();
    money.request(Way::common, [&](const Verdict& verdict, const cs_rewards&) { done = verdict.done(); });
    settle();
    EXPECT_EQ(done, false);
    EXPECT_EQ(server.requests<cs_request_type::find_resource_trial>().size(), 1u);
}

TEST_F(Regain, TheResetWatchFiresOnceAGameDay) {
    // Three seconds before the day turns, so that the wait of four crosses the limit once.
    server.world().setTime(kToday + 86400 - 3);
    logIn();
    EXPECT_FALSE(regain().trials().Reset_timer());
    wait(4);
    EXPECT_TRUE(regain().trials().Reset_timer());
    // Asking uses the signal up: the first call after the turn gives true, the next one false. A
    // second reader on the same day would therefore miss it.
    EXPECT_FALSE(regain().trials().Reset_timer());
}

}  // namespace
}  // namespace legions
