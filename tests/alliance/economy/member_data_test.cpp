/*
 * Tests the member's own side of the economy: donations, the signature, the daily activities and
 * their boxes. Each test puts counts, timers or funds into the server's state or pushes a record,
 * settles, and reads what AllianceMemberData makes of them. Requests go the other way, and their
 * answers come through callbacks, where told() turns a verdict into text such as "done" or the
 * name of the error. The server's count of requests shows whether a refusal was given before
 * sending.
 */
#include "alliance/economy/economy_journey.h"
#include "alliance/state/alliance_log.h"
#include "alliance/told.h"
#include "support/base/recorded_log.h"

namespace legions {
namespace {

using MemberDataJourney = EconomyJourney;

using Active = E_g_alliance_active;
using DonateError = AllianceMemberData::DonateError;

TEST_F(MemberDataJourney, EveryRowHasItsElementAndARecordOfBothOrNeitherIdIsPassedOver) {
    // Of the three records only the last names exactly one id. Donate must therefore show its 2
    // times; a 3 would mean that the first record had been taken in.
    veteran().state.alliance_data.actives = {
        {.active_id = 2, .box_id = 1, .times = 3, .timer = veteran().timer(3600)},
        {.active_id = 0, .box_id = 0, .times = 3, .timer = veteran().timer(3600)},
        {.active_id = 2, .times = 2, .timer = veteran().timer(3600)},
    };
    logIn();
    EXPECT_EQ(data().actives().size(), rowsOf(g_alliance_active_k));
    EXPECT_EQ(data().activeBoxes().size(), rowsOf(g_alliance_active_box_k));
    EXPECT_EQ(data().salaries().size(), rowsOf(g_alliance_salary_type_k));
    EXPECT_EQ(data().taskBoxes().size(), rowsOf(g_alliance_task_round_k));
    EXPECT_EQ(data().active(Active::donate)->times(), 2);
    EXPECT_EQ(data().activeBoxes().front().second->times(), 0) << "the record of both ids made no box";
    EXPECT_EQ(data().active(Active::sign)->times(), 0);
    EXPECT_FALSE(data().active(Active::sign)->is_get());
    EXPECT_EQ(data().activeBoxes().front().second->boxState(), RewardBoxState::Close);

    // Recording starts before the push, so that the line written while the bad record is handled
    // is caught.
    const RecordedLog log;
    server.player().push<Push::alliance_active_update>({.active_id = 1, .box_id = 1, .times = 1});
    settle();
    EXPECT_EQ(data().active(Active::sign)->times(), 0);
    EXPECT_TRUE(log.contains("both or neither"));
}

TEST_F(MemberDataJourney, ADonationIsCheckedForTheResourceFirstThenForTheDaysCount) {
    struct Case {
        bool lacksIngots;
        uint8_t donatedToday;
        DonateError expected;
    };
    const uint8_t most =
        static_cast<uint8_t>(TableUtil::GetGlobalVarInt(E_g_global_var::alliance_donate_times_max_daily));
    logIn();
    // With neither ingots nor donations left, the resource is named; with 50000 ingots at the full
    // count, the count is; with one donation left, it is allowed.
    for (const Case& each :
         {Case{true, most, DonateError::NotEnoughResource}, Case{false, most, DonateError::NotEnoughTimes},
          Case{false, static_cast<uint8_t>(most - 1), DonateError::OK}}) {
        veteran().state.diamond_real = each.lacksIngots ? 0 : 50000;
        veteran().push<Push::update_resource>(
            {.l = {{static_cast<uint8_t>(E_g_res_type::diamond_real), veteran().state.diamond_real}}});
        // The resource goes by its own push and the count by pushCounters, so both are sent before
        // the client is asked to judge the case.
        localserver::countersToday(veteran()).alliance_donate_times = each.donatedToday;
        localserver::pushCounters(veteran());
        settle();
        EXPECT_EQ(data().CanDonate(3), each.expected);
        // The allowed donation is not sent, so the request count of 0 at the end covers the two
        // refusals.
        if (each.expected == DonateError::OK) continue;
        std::optional<std::string> refused;
        data().Donate(3, [&](const Verdict& verdict) { refused = told(verdict); });
        settle();
        EXPECT_EQ(refused, "DonateError_" + std::string(enumName(each.expected)));
    }
    EXPECT_EQ(server.requestCount(Req::alliance_donate), 0);
}

TEST_F(MemberDataJourney, ADonationFeedsTheFundsTheLogTheCoinsAndTheDaysActivity) {
    logIn();
    // Funds, coins and log lines are read before the donation, since the checks are on the
    // difference it makes.
    const int32_t funds = alliance().funds();
    const uint32_t coins = player().getResourceValue(E_g_res_type::alliance_coin);
    const size_t lines = alliance().logs().size();
    const g_alliance_donate& row = g_alliance_donate_k.at(2);
    donate(2);
    EXPECT_EQ(alliance().funds(), funds + static_cast<int32_t>(row.reward_funds));
    EXPECT_EQ(player().getResourceValue(E_g_res_type::alliance_coin), coins + row.reward_coin_num);
    ASSERT_EQ(alliance().logs().size(), lines + 1);
    EXPECT_EQ(alliance().logs().back()->content(), veteran().state.player_info.name + " gave 50 Diamonds.");
    EXPECT_EQ(data().daily().donate_times(), 1);
    EXPECT_EQ(data().active(Active::donate)->times(), 1);
    EXPECT_EQ(alliance().mine()->curDayActive(), g_alliance_active_k.at(Active::donate).once_rwd_active);
}

TEST_F(MemberDataJourney, SigningPaysOnceAndDebtStopsItButNotASignatureAlreadyMade) {
    logIn();
    const auto& entry = *data().active(Active::sign);
    EXPECT_EQ(entry.canSign(), AllianceMemberActive::E_CanSign::OK);
    setFunds(-5);
    EXPECT_EQ(entry.canSign(), AllianceMemberActive::E_CanSign::NotEnoughFunds);
    // The debt is lifted first, as it would refuse the signature.
    setFunds(100);

    std::optional<std::string> answer;
    cs_rewards kept;
    entry.sign([&](const Verdict& verdict, const cs_rewards& rewards) {
        answer = told(verdict);
        kept = rewards;
    });
    settle();
    ASSERT_EQ(answer, "done");
    EXPECT_FALSE(kept.resources.empty());
    EXPECT_TRUE(entry.is_get());
    // Debt again, now after the signature: Signed must win over NotEnoughFunds.
    setFunds(-5);
    EXPECT_EQ(entry.canSign(), AllianceMemberActive::E_CanSign::Signed) << "a signature made is told first";
    EXPECT_EQ(server.requestCount(Req::alliance_sign), 1);
}

TEST_F(MemberDataJourney, ACompletedActivityIsClaimedOnceAndThePointsOpenTheFirstBox) {
    logIn();
    const auto& entry = *data().active(Active::donate);
    EXPECT_EQ(entry.CanGetReward(), cs_error::alliance_active_times_deficiency);
    // Each donation adds one to the activity, so max_count of them just completes it.
    for (int each = 0; each < g_alliance_active_k.at(Active::donate).max_count; ++each) donate(1);
    EXPECT_EQ(entry.CanGetReward(), cs_error::ok);
    std::optional<std::string> answer;
    entry.requestGetActiveRewards([&](const Verdict& verdict, const cs_rewards&) { answer = told(verdict); });
    settle();
    EXPECT_EQ(answer, "done");
    EXPECT_EQ(entry.CanGetReward(), cs_error::alliance_active_already_get);

    const auto& box = *data().activeBoxes().front().second;
    EXPECT_EQ(box.CanGetReward(), cs_error::alliance_active_times_deficiency) << "a box is no activity";
    // The box opens by points, not by a count of its own; the assertion makes sure that the
    // donations brought enough of them before the state is read.
    ASSERT_GE(alliance().mine()->curDayActive(), box.gActiveBox()->need_integral);
    EXPECT_EQ(box.boxState(), RewardBoxState::Open);
    ASSERT_NE(box.gBoxRwd(), nullptr);
    setFunds(-1);
    EXPECT_FALSE(box.CanGetBox()) << "debt keeps an open box shut";
    setFunds(100);
    box.GetBoxReward([](const Verdict& verdict, const cs_rewards&) { EXPECT_EQ(told(verdict), "done"); });
    settle();
    EXPECT_EQ(box.boxState(), RewardBoxState::AlreadyRwd);
    EXPECT_EQ(data().activeBoxes()[1].second->boxState(), RewardBoxState::Close);
}

TEST_F(MemberDataJourney, OnceTheDayIsOverYesterdaysCountOpensNothing) {
    logIn();
    const uint8_t most = g_alliance_active_k.at(Active::donate).max_count;
    // A timer begun two days ago that lasted one day: with now at 1000000 it runs from 827200 to
    // 913600, and so ended 86400 seconds ago.
    const cs_timer yesterday{.ts = veteran().now() - 2 * 86400, .dur = 86400};
    // The count pushed is the full one, so it is the ended timer that keeps the activity from
    // being claimable.
    server.player().push<Push::alliance_active_update>({.active_id = 2, .times = most, .timer = yesterday});
    server.player().push<Push::alliance_active_update>({.box_id = 1, .times = 1, .timer = yesterday});
    settle();
    EXPECT_EQ(data().active(Active::donate)->times(), 0);
    EXPECT_EQ(data().active(Active::donate)->CanGetReward(), cs_error::alliance_active_times_deficiency);
    EXPECT_EQ(data().activeBoxes().front().second->boxState(), RewardBoxState::Close);
}

}  // namespace
}  // namespace legions
