// The pay activities' states at the edges of their runs and clocks, as the login snapshot leaves them.
#include "activities/pay_activities/accumulate_pay.h"
#include "activities/pay_activities/hero_gifts.h"
#include "activities/pay_activities/new_micropayments.h"
#include "activities/pay_activities/once_pay_diamond.h"
#include "activities/pay_activities/pay_return_money.h"
#include "activities/pay_activities/purchase_limitation.h"
#include "activities/pay_activities/today_first_pay.h"
#include "core/session/session_hooks.h"
#include "localserver/features/activities/activities.h"
#include "platform/sdk/for_sdk.h"
#include "support/game/journey.h"
#include "support/game/told.h"
#include "tables/rows.h"

namespace legions {
namespace {

using Type = E_g_activity_type;
constexpr uint32_t kDay = 86400;

// Each test writes the server's player first and logs in afterwards, so that the client builds its
// states from the prepared snapshot. SetUp therefore stops short of the login.
class PayActivityStates : public Journey {
protected:
    void SetUp() override {
        startManager();
        // Read before a run is opened, so that stamps can be placed relative to the second on
        // which the run begins.
        runStart = server.world().now();
    }

    // The run begins at the server's present time and lasts three days; for the types that sell by
    // set, its set is 1.
    void run(Type type) { localserver::openActivity(server.world(), type, {.seconds = 3 * kDay, .setId = 1}); }
    localserver::Player& held() { return server.player(); }

    uint32_t runStart = 0;
};

struct StampCase {
    // Seconds from the run's start to the record's stamp; signed, as one case lies a second before
    // the start.
    int64_t offset;
    uint32_t paid;
};

class AccumulatedStamps : public PayActivityStates, public testing::WithParamInterface<StampCase> {};

// The record counts only strictly inside the run: on its first second it is of an earlier one.
TEST_P(AccumulatedStamps, ARecordCountsOnlyStrictlyInsideTheRun) {
    run(Type::total_pay);
    // The sum happens in 64 bits and is narrowed afterwards, so an offset of -1 gives the second
    // before the run.
    held().state.activity_accumulate_pay = {static_cast<uint32_t>(runStart + GetParam().offset), 5};
    held().state.activity_accumulate_pay_reward = {};
    logIn();
    const auto& pay = player().feature<ActivityAccumulatePay>();
    EXPECT_EQ(pay.PayNumber(), GetParam().paid);
    const auto tiers = pay.CurrentRewards();
    ASSERT_FALSE(tiers.empty());
    // Compared with the tier's own price instead of a fixed answer, so the check holds for
    // whatever the table asks: a discounted record has 0 paid, a counted one 5.
    EXPECT_EQ(tiers.front()->CanGet(), GetParam().paid >= tiers.front()->NeedPayNumber());
    EXPECT_FALSE(tiers.front()->IsGet()) << "a tier the server has not told of is not claimed";
}

// Both edges from both sides: of a run of 259200 seconds, the stamps at 1 and 259199 count, those
// at 0 and 259200 do not.
INSTANTIATE_TEST_SUITE_P(Cases, AccumulatedStamps,
                         testing::Values(StampCase{-1, 0}, StampCase{0, 0}, StampCase{1, 5}, StampCase{3 * kDay - 1, 5},
                                         StampCase{3 * kDay, 0}));

TEST_F(PayActivityStates, AFinishedCycleOfFirstPaymentsShowsClaimedUntilTheNextBegins) {
    run(Type::today_first_pay);
    auto& state = held().state.activity_today_first_pay_state;
    // The next tier list comes into force an hour into the run. Until then the cycle is over, and
    // the tiers must read claimed although the snapshot lists no claimed reward.
    state.activity = {.create_ts = runStart + 1, .accumulate_number = 9, .rewards_update_ts = runStart + 3600};
    logIn();
    const auto& firstPay = player().feature<ActivityTodayFirstPay>();
    EXPECT_EQ(firstPay.AccumulateNumber(), firstPay.MaxNeedDay());
    for (const auto& [id, tier] : firstPay.RewardsList()) EXPECT_TRUE(tier->AlreadyGet()) << id;
    // One second past the hour. The tiers turn from claimed to claimable by the clock alone, with
    // no new login.
    wait(3601);
    EXPECT_EQ(firstPay.AccumulateNumber(), firstPay.MaxNeedDay()) << "nine days count no further than the last tier";
    for (const auto& [id, tier] : firstPay.RewardsList()) EXPECT_TRUE(tier->CanGet()) << id;
}

TEST_F(PayActivityStates, APackageCountedPastItsMostHasNoClaimsLeftAndIsDone) {
    run(Type::activity_once_pay_diamond);
    // Five claims are more than the package gives, while two bought ones are still open. What
    // remains must stop at 0 and not wrap below it, and the spent limit must outweigh the open
    // claims.
    held().state.once_pay_diamond.iteml = {{.pay_id = 1, .set_id = 1, .times = 5, .can_get_times = 2}};
    logIn();
    const auto& items = player().feature<ActivityOncePayDiamondState>().ItemL();
    ASSERT_FALSE(items.empty());
    EXPECT_EQ(items.front()->RemainingTimes(), 0u);
    EXPECT_EQ(items.front()->canGet(), ActivityOncePayDiamondItem::canGetRewards::not_times);
}

// The server tells of a run to come at the login, and nothing more when it begins.
TEST_F(PayActivityStates, APackageRunListedBeforeItBeginsHasItsPackagesOnceItIs) {
    const uint32_t begins = server.world().now() + 60;
    // Rewrites the snapshot on its way into the player's state, so the client learns of a run that
    // the local server itself has not opened.
    const auto scheduled = SessionHooks::makePlayerState.fill([begins](cs_player_state& snapshot) {
        // An entry of this type already listed is taken out first, so that the scheduled run is
        // the only one.
        std::erase_if(snapshot.activities, [](const cs_activity& listed) {
            return listed.type == static_cast<uint16_t>(Type::activity_once_pay_diamond);
        });
        // A timer is a start and a length: the first runs out exactly at begins, the second three
        // days after it.
        snapshot.activities.push_back({.type = static_cast<uint16_t>(Type::activity_once_pay_diamond),
                                       .start_timer = {begins - 86400, 86400, false},
                                       .end_timer = {begins - 86400, 4 * 86400, false},
                                       .set_id = 1});
        snapshot.once_pay_diamond.iteml = {{.pay_id = 1, .set_id = 1, .times = 0, .can_get_times = 1}};
        return std::make_shared<PlayerState>(snapshot);
    });
    logIn();
    const auto& state = player().feature<ActivityOncePayDiamondState>();
    EXPECT_FALSE(state.Run().isStart());
    // One second past the start, which lay 60 seconds ahead. The same state object must now report
    // the run and its packages.
    wait(61);
    ASSERT_TRUE(state.Run().isStart());
    ASSERT_FALSE(state.ItemL().empty());
    EXPECT_EQ(state.ItemL().front()->canGet(), ActivityOncePayDiamondItem::canGetRewards::ok);
}

struct ReturnCase {
    uint32_t boughtAt;  ///< Seconds into the day of the purchase.
    uint32_t waits;     ///< From the purchase to the return.
};

class PayBackReturns : public PayActivityStates, public testing::WithParamInterface<ReturnCase> {};

// The steward's gift pays back two days on, at 05:00, whatever the hour of the purchase.
TEST_P(PayBackReturns, AReturnOpensAtFiveOnItsDay) {
    localserver::World& world = server.world();
    // The division drops the time of day in UTC, and the time zone's hours shift the result to the
    // local midnight.
    const uint32_t midnight = world.now() / kDay * kDay - world.timezone * 3600;
    const uint32_t bought = midnight + GetParam().boughtAt;
    // The clock stands at the purchase when the player logs in, so the countdown read is the whole
    // wait.
    world.advanceTo(bought);
    held().state.pay_return_money_gift_records = {{2, bought, false}};
    logIn();
    const auto& gift = *player().feature<PayReturnMoneyState>().GiftList().at(2);
    EXPECT_EQ(gift.GetReturnRewardClaimCountdown(), GetParam().waits);
}

// One minute after a midnight and one minute before the next, on the same day. Both returns fall
// 277200 seconds after the first midnight: 86460 + 190740 and 172740 + 104460.
INSTANTIATE_TEST_SUITE_P(Cases, PayBackReturns,
                         testing::Values(ReturnCase{kDay + 60, 2 * kDay + 5 * 3600 - 60},
                                         ReturnCase{2 * kDay - 60, kDay + 5 * 3600 + 60}));

TEST_F(PayActivityStates, TheOnlineTimeOfAFreeGiftReadsInTheLargestUnitsItNeeds) {
    logIn();
    auto& gifts = player().feature<PayReturnMoneyState>().GiftList();
    EXPECT_EQ(gifts.at(1)->GetOnLineTimer(), "01:00");
    // A copy of the row, so that changing its duration leaves the table and the player's own gift
    // alone.
    g_pay_return_money_gift row = gifts.at(1)->gData();
    // Hours appear only when needed: 3700 seconds are 1 hour, 1 minute and 40 seconds, while 45
    // keep the minutes at 00.
    const std::pair<uint16_t, std::string> cases[] = {{45, "00:45"}, {3700, "01:01:40"}, {0, "00:00"}};
    for (const auto& [seconds, shown] : cases) {
        row.need_online_dur = seconds;
        EXPECT_EQ(PayReturnMoneyGift(row, player().feature<PayReturnMoneyState>()).GetOnLineTimer(), shown);
    }
}

// The newer gift bags are those of the run's set; a new run of another set forgets the purchases of the last.
TEST_F(PayActivityStates, NewGiftBagsAreTheRunsSetsAndForgetThePurchasesOfTheLastSet) {
    run(Type::new_micropayments);
    held().state.activity_new_micropayments_list.times_list = {{1, 1, {server.world().now() + 1, kDay}}};
    logIn();
    const auto& bags = player().feature<NewMicropaymentsActivityState>();
    EXPECT_EQ(bags.NewMicropaymentsActivityStateItemL().size(), 4u) << "both variants of the set's two bags";
    EXPECT_NE(bags.purchasesOf(1), nullptr);

    // Opened over the running set 1. The reference to the state stays in use, so the same object
    // must drop both its bags and its purchases.
    localserver::openActivity(server.world(), Type::new_micropayments, {.seconds = 3 * kDay, .setId = 2});
    settle();
    EXPECT_TRUE(bags.NewMicropaymentsActivityStateItemL().empty()) << "the sample has no bag of set 2";
    EXPECT_EQ(bags.purchasesOf(1), nullptr);
}

// Each bag comes in a variant for a holder of the month card and one for the rest: only the player's own is for sale,
// the other is refused as not his, whichever the player is.
class NewGiftBagVariants : public PayActivityStates, public testing::WithParamInterface<bool> {};

TEST_P(NewGiftBagVariants, OnlyThePlayersOwnAreForSale) {
    using Verdict = NewMicropaymentsActivityStateItem::can_buy_reward_type;
    const bool withACard = GetParam();
    run(Type::new_micropayments);
    held().state.month_timer = withACard ? held().timer(12 * kDay) : cs_timer{};
    logIn();
    const auto& bags = player().feature<NewMicropaymentsActivityState>();
    ASSERT_EQ(bags.NewMicropaymentsActivityStateItemL().size(), 4u);
    for (const auto& bag : bags.NewMicropaymentsActivityStateItemL()) {
        // A bag is for sale when its kind and the player agree: with a card, the card's bag gives
        // ok and the other Not_moth_card; without one, the reverse.
        EXPECT_EQ(bag->can_buy_reward(), bag->IsMoth() == withACard ? Verdict::ok : Verdict::Not_moth_card)
            << "the bag of slot " << int{bag->G_reward().slot} << (bag->IsMoth() ? ", a card's" : "");
    }
}

// Names the cases Held and None in the test's output.
INSTANTIATE_TEST_SUITE_P(MonthCard, NewGiftBagVariants, testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "Held" : "None"); });

// Closed at the login, the purchases that the snapshot lists are not kept; the run that opens then has none.
TEST_F(PayActivityStates, NewGiftBagsClosedAtTheLoginOpenWithNoPurchases) {
    localserver::closeActivity(server.world(), Type::new_micropayments);
    // The same purchase that the test of the sets finds kept when the run is open at the login.
    held().state.activity_new_micropayments_list.times_list = {{1, 1, {server.world().now() + 1, kDay}}};
    logIn();
    const auto& bags = player().feature<NewMicropaymentsActivityState>();
    EXPECT_FALSE(bags.MicropaymentsIsOpen());
    EXPECT_EQ(bags.purchasesOf(1), nullptr);

    run(Type::new_micropayments);
    settle();
    EXPECT_EQ(bags.NewMicropaymentsActivityStateItemL().size(), 4u);
    EXPECT_EQ(bags.purchasesOf(1), nullptr);
}

// An offer that a window holds may sell out or end while it is shown: a tap then tells so and sends nothing.
TEST_F(PayActivityStates, AnOfferThatSellsOutOrEndsWhileShownIsToldSoAndNotSent) {
    // Takes a gift sold through this platform's pay channel; the table must hold one, as the
    // result is dereferenced at once.
    const g_hero_rmb_gift& heroGift =
        *g_hero_rmb_gift_k.findIf([](const g_hero_rmb_gift& row) { return row.pay_channel == ForSDK::PayChannel; });
    const uint32_t now = server.world().now();
    held().state.hero_rmb_gift_list = {{heroGift.hero_id, 0, {now, 600}}};
    run(Type::purchase_limitation);
    run(Type::activity_once_pay_diamond);
    held().state.once_pay_diamond.iteml = {{.pay_id = 1, .set_id = 1, .times = 0, .can_get_times = 1}};
    logIn();
    // Held from here on as a window would hold them: the lists are the test's own copies, taken
    // while the offers still stand.
    const auto gift = player().feature<HeroRMBGifts>().buyable(heroGift.hero_id);
    const auto timedGifts = player().feature<ActivityPurchaseLimitation>().RewardList_();
    const auto packages = player().feature<ActivityOncePayDiamondState>().ItemL();
    ASSERT_TRUE(gift);
    ASSERT_FALSE(timedGifts.empty());
    ASSERT_FALSE(packages.empty());
    // Claimable now, so the later refusal can come only from the run's end.
    ASSERT_EQ(packages.front()->canGet(), ActivityOncePayDiamondItem::canGetRewards::ok);

    std::optional<std::string> told;
    const auto tell = [&](const std::function<void(Told)>& tap) {
        // Cleared before each tap, so an offer that answers nothing fails the comparison.
        told.reset();
        tap(Told{&told});
        settle();
        return told;
    };
    // Bought up to its limit with the timer still running, so only the count can refuse it.
    held().push<cs_s_push_type::update_hero_rmb_gift>({heroGift.hero_id, heroGift.limit_number, {now, 600}});
    settle();
    EXPECT_EQ(tell([&](Told done) { gift->RequestBuy(done); }), "ui_failTips_payActivities_soldOut");
    // None bought, but the 300 seconds that began 600 ago are over, so only the timer can refuse
    // it.
    held().push<cs_s_push_type::update_hero_rmb_gift>({heroGift.hero_id, 0, {now - 600, 300}});
    settle();
    EXPECT_EQ(tell([&](Told done) { gift->RequestBuy(done); }), "ui_failTips_payActivities_ended");

    localserver::closeActivity(server.world(), Type::purchase_limitation);
    localserver::closeActivity(server.world(), Type::activity_once_pay_diamond);
    settle();
    EXPECT_EQ(tell([&](Told done) { timedGifts.begin()->second->RequestBuy(false, done); }),
              "ui_failTips_payActivities_ended");
    EXPECT_EQ(tell([&](Told done) { packages.front()->GetRewards(done); }),
              "ui_failTips_payActivities_activity_is_timeout");
    EXPECT_EQ(tell([&](Told done) { player().feature<ActivityOncePayDiamondState>().GetOneKeyRewards(done); }),
              "ui_failTips_payActivities_activity_is_timeout")
        << "nor every package at once";

    // The counts cover the whole test: none of the five taps reached the server.
    for (const cs_request_type sent :
         {cs_request_type::buy_hero_rmb_gift, cs_request_type::activity_purchase_limitation_buy,
          cs_request_type::request_get_activity_once_pay_diamond_reward,
          cs_request_type::request_one_key_activity_once_pay_diamond_reward})
        EXPECT_EQ(server.requestCount(sent), 0) << enumName(sent);
}

}  // namespace
}  // namespace legions
