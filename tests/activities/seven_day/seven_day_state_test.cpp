// The seven days' state against the local server: its days and tasks, the counts the server keeps, the claims and
// half-price purchases, and the turn of the day.
#include "activities/events/seven_day/seven_day_activities_state.h"
#include "goods/shops/mall_state.h"
#include "localserver/features/activities/seven_day.h"
#include "localserver/world/goods.h"
#include "localserver/world/player.h"
#include "modes/arena/arena_state.h"
#include "player/functions/function_state.h"
#include "support/game/journey.h"
#include "tables/rows.h"

namespace legions {
namespace {

using Type = E_g_sevenDay_activity_type;
using State = SevenDayActivitiesState;

// Starts the manager but does not log in, so each test can first shape the server's record through
// held(). What is written to held().state before logIn() is there for the login to deliver. Later
// changes reach the client through a push or through a call on the local server.
class SevenDays : public Journey {
protected:
    void SetUp() override { startManager(); }
    localserver::Player& held() { return server.player(); }
    static State& days() { return player().feature<State>(); }

    // Pushes one record and settles, so the next line of a test can read the client's state at
    // once. Inside this function the template parameter Type hides the alias of the same name and
    // means the kind of push, not the kind of activity.
    template <cs_s_push_type Type>
    void pushNow(const PushBody<Type>& record) {
        held().push<Type>(record);
        settle();
    }

    /// Calls an operation that reports a bool, and waits for its report.
    bool outcomeOf(const std::function<void(Answer)>& operation) {
        // Empty until the answer comes, which keeps a refusal (false) apart from no answer yet.
        // The callback writes to this local by reference, so the function has to wait for the
        // answer before it returns.
        std::optional<bool> done;
        operation([&](const Verdict& verdict) { done = verdict.done(); });
        waitUntil([&] { return done.has_value(); }, "the outcome");
        // The answer may come before its effects are in place; settling here lets callers check
        // rewards and counts straight after the call.
        settle();
        return *done;
    }
};

TEST_F(SevenDays, ANewRoleBeginsOnItsFirstDayWithEveryDayTaskAndCount) {
    logIn();
    EXPECT_TRUE(days().IsOpen());
    EXPECT_EQ(days().curDay(), 1);
    // Sizes are compared with the tables themselves, so a new row needs no change here.
    EXPECT_EQ(days().sevenDayState().size(), g_sevenDay_k.size());
    EXPECT_EQ(days().sevenDayActivityState().size(), g_sevenDay_activities_k.size());
    for (const Type type : State::GetValuesType()) {
        // A count must exist even while it is zero. The assertion ends the test at the first type
        // without one, and the message names that type.
        ASSERT_NE(days().findActivityValue(type, 0), nullptr) << enumName(type);
        EXPECT_EQ(days().GetCurVaue(type, 0), 0u);
    }
    // The sum is 561,600 seconds, six and a half days: the twelve hours left of the first day and
    // six whole days after it. It therefore depends on the hour at which the server's clock stands
    // at login.
    EXPECT_EQ(days().endTimer().remain(), 6 * 86400 + 12 * 3600) << "the seventh day ends at its midnight";
}

// A role whose days have not begun still gets its days and tasks, so that the push that begins them has something to
// show; a push for a day or task without a row is passed over.
TEST_F(SevenDays, DaysThatBeginAfterTheLoginAreBuiltAndBegunByThePush) {
    // A reference, unlike the copy in the next test: these edits change the server's own record,
    // and the login has to come after them.
    cs_sevenDay_activities& record = held().state.sevenDay_activities;
    const uint32_t now = server.world().now();
    // An hour is still to run on the start timer, so the days have not begun.
    record.start_timer = {.ts = now, .dur = 3600};
    logIn();
    EXPECT_FALSE(days().IsStart());
    EXPECT_EQ(days().sevenDayState().size(), g_sevenDay_k.size());
    EXPECT_EQ(days().sevenDayActivityState().size(), g_sevenDay_activities_k.size());

    // A timer of no length that started ten seconds ago has already run out, which is what makes
    // the days count as begun once the push arrives.
    record.start_timer = {.ts = now - 10, .dur = 0};
    pushNow<cs_s_push_type::sevenDay_activity_creat_role>(record);
    EXPECT_TRUE(days().IsOpen());

    pushNow<cs_s_push_type::sevenDay_update>({.day = 99, .discount_buy_times = 1});
    pushNow<cs_s_push_type::sevenDay_activity_update>({.type = 99, .index = 1});
    // Looking up day 99 shows that the push did not create it. For the task of type 99 it is
    // enough that the push is taken without harm to the test.
    EXPECT_EQ(days().findDay(99), nullptr);
}

TEST_F(SevenDays, TheDayCountsOnOnceItsTimerHasRunOut) {
    logIn();
    // A timer that has run out counts one day on, once.
    cs_sevenDay_activities record = held().state.sevenDay_activities;
    record.cur_day = 3;
    // Started 100 seconds ago and 50 long, the timer ran out 50 seconds before the push, so the
    // client moves from the pushed day 3 to day 4 by itself.
    record.day_timer = {.ts = server.world().now() - 100, .dur = 50};
    pushNow<cs_s_push_type::sevenDay_activity_creat_role>(record);
    EXPECT_EQ(days().curDay(), 4);
    // Gives the spent timer two more seconds in which it could count again; a repeat would show as
    // day 5 or later.
    wait(2);
    EXPECT_EQ(days().curDay(), 4);
    // Holds an entry for each day reached so far: four on day 4 here, two on day 2 in the midnight
    // test.
    EXPECT_EQ(days().dic_halfPriceIsLook().size(), 4u);
}

TEST_F(SevenDays, MidnightBringsTheNextDayWithItsOwnTimer) {
    logIn();
    server.moveTo("seven days", "day");
    settle();
    // The push already says day 2. Counting on once more from the first day's spent timer would
    // give 3.
    EXPECT_EQ(days().curDay(), 2) << "the pushed day is not counted on from the old timer";
    EXPECT_EQ(days().dic_halfPriceIsLook().size(), 2u);
    // After a fresh login the day must still be 2, so it does not hang on what the client had
    // worked out before.
    reconnect();
    EXPECT_EQ(days().curDay(), 2);
}

// Only the count of index 0 is looked for, whatever the push's index; a count of a new type is added silently.
TEST_F(SevenDays, ACountPushUpdatesTheFirstCountOfItsType) {
    logIn();
    int raised = 0;
    const Owner listener;
    // The listener is registered under the address of its owner, and the removal further down must
    // pass the same address to find it.
    days().addGetValueListen(Type::daily_pay, &listener, [&](SevenDayActivityValue&) { ++raised; });
    pushNow<cs_s_push_type::sevenDay_activity_value_update>({.index = 1, .type = idOf(Type::daily_pay), .value = 70});
    // The 1 here is the index of the task, not of the count. The push named index 1, yet its 70
    // landed in the count of index 0, which the task reads.
    EXPECT_EQ(days().GetCurTaskValue(Type::daily_pay, 1), 70u);
    EXPECT_EQ(raised, 1);

    pushNow<cs_s_push_type::sevenDay_activity_value_add>({.index = 2, .type = 60, .value = 5});
    // An added count, unlike an updated one, keeps the index it was pushed with, so it is read
    // back under 2.
    EXPECT_EQ(days().GetCurVaue(Type{60}, 2), 5u);

    days().deleteValueListen(Type::daily_pay, &listener);
    pushNow<cs_s_push_type::sevenDay_activity_value_update>({.index = 0, .type = idOf(Type::daily_pay), .value = 80});
    // Still 1 after the value of 80, since the listener was removed before that push.
    EXPECT_EQ(raised, 1);
}

TEST_F(SevenDays, AReachedTaskIsPaidAndClaimedOnlyByThePush) {
    logIn();
    const auto task = days().findTask(Type::daily_login, 1);
    ASSERT_TRUE(days().CanReward(Type::daily_login, 1));
    const uint32_t money = player().playerMoney();
    EXPECT_TRUE(outcomeOf([&](Answer done) { task->GetReward(done); }));
    EXPECT_TRUE(task->isGet());
    EXPECT_EQ(days().GetTastState(task->sta()), State::TaskState::End);
    // Only a rise is checked, so the amount in the reward row can change without breaking the
    // test.
    EXPECT_GT(player().playerMoney(), money);

    // Taken after the successful claim. Both refusals below must leave it unchanged, which shows
    // that the client itself turned them down and sent nothing.
    const int sent = server.requestCount(cs_request_type::sevenDay_activity_reward);
    EXPECT_FALSE(outcomeOf([&](Answer done) { task->GetReward(done); })) << "claimed once";
    EXPECT_FALSE(outcomeOf([&](Answer done) { days().findTask(Type::daily_login, 2)->GetReward(done); }))
        << "a later day's task waits for its day";
    EXPECT_EQ(server.requestCount(cs_request_type::sevenDay_activity_reward), sent);
}

TEST_F(SevenDays, ATaskOfDaysThatHaveEndedIsToldSoAndNotSent) {
    cs_sevenDay_activities& record = held().state.sevenDay_activities;
    const uint32_t now = server.world().now();
    record.start_timer = {.ts = now - 8 * 86400, .dur = 0};
    // Seven days counted from eight days ago ended one day ago, so the days are over although
    // cur_day still says 7.
    record.end_timer = {.ts = now - 8 * 86400, .dur = 7 * 86400};
    record.cur_day = 7;
    logIn();
    ASSERT_FALSE(days().IsOpen());
    // Three results stay distinct: no value means no answer came, an empty string means the claim
    // was accepted, and a key names the refusal.
    std::optional<std::string> refused;
    days().findTask(Type::daily_login, 1)->GetReward([&](const Verdict& verdict) {
        refused = verdict.refused() ? refusalKey(verdict.refusal()) : "";
    });
    settle();
    EXPECT_EQ(refused, "ui_sevenDay_isEnd");
    EXPECT_EQ(server.requestCount(cs_request_type::sevenDay_activity_reward), 0);
    // Cleared so that the first refusal cannot pass for the answer to the purchase, which expects
    // the same key.
    refused.reset();
    days().findDay(1)->BuyDiscount(
        [&](const Verdict& verdict) { refused = verdict.refused() ? refusalKey(verdict.refusal()) : ""; });
    settle();
    EXPECT_EQ(refused, "ui_sevenDay_isEnd") << "nor its half-price offer bought";
    EXPECT_EQ(server.requestCount(cs_request_type::sevenDay_buy_discount), 0);
}

// The client takes a count it has been told; the server refuses a claim short of its own count.
TEST_F(SevenDays, TheServerRefusesACountedTaskThatItsCountDoesNotReach) {
    logIn();
    std::optional<std::string> early;
    days().findTask(Type::daily_pay, 1)->GetReward([&](const Verdict& verdict) {
        early = verdict.refused() ? refusalKey(verdict.refusal()) : "";
    });
    settle();
    EXPECT_EQ(early, "ui_failTips_sevenDay_notReached") << "short of the count it has been told, it is not sent";
    EXPECT_EQ(server.requestCount(cs_request_type::sevenDay_activity_reward), 0);
    // Tells the client 60 without raising the server's own count. The claim now passes the
    // client's check and is sent, so this refusal comes from the server, while the one above came
    // from the client.
    pushNow<cs_s_push_type::sevenDay_activity_value_update>({.index = 0, .type = idOf(Type::daily_pay), .value = 60});
    EXPECT_FALSE(outcomeOf([&](Answer done) { days().findTask(Type::daily_pay, 1)->GetReward(done); }));
    EXPECT_FALSE(days().findTask(Type::daily_pay, 1)->isGet());

    // Raises the count the server itself goes by. The same claim then succeeds, which also shows
    // that 60 is enough for this task.
    localserver::setSevenDayCount(held(), Type::daily_pay, 60);
    settle();
    EXPECT_TRUE(outcomeOf([&](Answer done) { days().findTask(Type::daily_pay, 1)->GetReward(done); }));
    EXPECT_TRUE(days().findTask(Type::daily_pay, 1)->isGet());
}

TEST_F(SevenDays, TheHalfPriceOfferSellsUpToItsDaysLimit) {
    held().state.diamond = 1000;
    // With no ingots to fall back on, a purchase that goes through can only have been paid in
    // diamonds. Both amounts are set before the login that delivers them.
    held().state.diamond_real = 0;
    logIn();
    const auto today = days().findDay(1);
    ASSERT_TRUE(today->CanBuyDiscount());
    EXPECT_TRUE(outcomeOf([&](Answer done) { today->BuyDiscount(done); }))
        << "paid in diamonds, as the row says, with no ingots at all";
    EXPECT_EQ(today->discountBuyTimes(), 1);
    EXPECT_FALSE(today->CanBuyDiscount());
    EXPECT_EQ(player().diamond(), 1000 - today->sta().discount_price);
    // Counted after the accepted purchase, so the refused one must leave it as it is.
    const int bought = server.requestCount(cs_request_type::sevenDay_buy_discount);
    std::optional<std::string> again;
    today->BuyDiscount([&](const Verdict& verdict) { again = verdict.refused() ? refusalKey(verdict.refusal()) : ""; });
    settle();
    EXPECT_EQ(again, "ui_failTips_sevenDay_soldOut") << "past the day's limit, it is not sent";
    EXPECT_EQ(server.requestCount(cs_request_type::sevenDay_buy_discount), bought);

    const auto later = days().findDay(2);
    // CanBuyDiscount answers only for the purchase limit, so it is true for day 2 while day 1 is
    // running. BuyDiscount also checks the day and refuses without sending a request, so a caller
    // cannot take the first as leave to buy.
    EXPECT_TRUE(later->CanBuyDiscount()) << "the limit says nothing of the day";
    const int sent = server.requestCount(cs_request_type::sevenDay_buy_discount);
    EXPECT_FALSE(outcomeOf([&](Answer done) { later->BuyDiscount(done); }));
    EXPECT_EQ(server.requestCount(cs_request_type::sevenDay_buy_discount), sent);
}

// One arena rank with the two answers expected for it: whether the task can be claimed, and the
// state under which it is listed. The two have to agree.
struct RankCase {
    uint32_t rank;
    bool claimable;
    State::TaskState listed;
};

class SevenDayRanks : public SevenDays, public testing::WithParamInterface<RankCase> {};

// Target 500: the best rank reached must lie within it, and an unranked player has reached none.
TEST_P(SevenDayRanks, AnArenaRankCountsWhenItIsWithinTheTarget) {
    logIn();
    pushNow<cs_s_push_type::arena_rank_update>({.highest_rank = GetParam().rank, .rank = GetParam().rank});
    // Makes sure the rank has arrived before the task is judged. Without it, the case of 501 could
    // pass on a push that was never applied.
    ASSERT_EQ(player().feature<ArenaState>().highest_rank(), GetParam().rank);
    EXPECT_EQ(days().CanReward(Type::arena_ranking, 1), GetParam().claimable);
    EXPECT_EQ(days().GetTastState(*State::find_g_sevenDay_activities(Type::arena_ranking, 1)), GetParam().listed);
}

// Zero stands for unranked and must fail although it is below 500, so a bare comparison with the
// target is not enough. 500 and 501 fix the edge: the target itself still counts.
INSTANTIATE_TEST_SUITE_P(Cases, SevenDayRanks,
                         testing::Values(RankCase{0, false, State::TaskState::Go},
                                         RankCase{30, true, State::TaskState::CanGet},
                                         RankCase{500, true, State::TaskState::CanGet},
                                         RankCase{501, false, State::TaskState::Go}));

TEST_F(SevenDays, AWorldBossRankIsListedByTheRuleOfItsClaim) {
    logIn();
    const auto& row = *State::find_g_sevenDay_activities(Type::worldBoss_Rank, 1);
    // A lower rank is better here too, and 0 is no rank. Each push replaces the last value, so 11
    // after 3 takes the claim away again: the task goes by the present value and keeps no best
    // one.
    for (const auto& [rank, claimable] : {std::pair{0u, false}, {3u, true}, {11u, false}}) {
        pushNow<cs_s_push_type::sevenDay_activity_value_update>(
            {.index = 0, .type = idOf(Type::worldBoss_Rank), .value = rank});
        EXPECT_EQ(days().CanReward(Type::worldBoss_Rank, 1), claimable) << rank;
        EXPECT_EQ(days().GetTastState(row) == State::TaskState::CanGet, claimable) << rank;
    }
}

// A day-login task counts from its day, whatever else; a task whose function is locked does not count at all.
TEST_F(SevenDays, ATaskOfALockedFunctionCannotBeClaimedThoughItsValueIsReached) {
    server.player("novice");
    logIn("novice");
    // Guards the premise: if the arena were open to this player, the last expectation would say
    // nothing about locked functions.
    ASSERT_FALSE(FuncIsOpen(player(), E_g_function::arena));
    EXPECT_TRUE(days().CanReward(Type::daily_login, 1));
    EXPECT_FALSE(days().CanReward(Type::daily_login, 2));
    EXPECT_FALSE(days().CanReward(Type::arena_battle_times, 1));
}

// The shopping task counts the diamonds of the mall's own goods, not those spent elsewhere.
TEST_F(SevenDays, DiamondsSpentInTheMallCountTowardTheShoppingTask) {
    held().state.player_info.level = 60;
    held().state.diamond = 100'000;
    logIn();
    // Spends 120 diamonds directly on the server, outside the mall, and the count must stay at 0.
    localserver::spend(held(), {localserver::Goods::resource(E_g_res_type::diamond, 120)});
    settle();
    EXPECT_EQ(days().GetCurVaue(Type::shop_diamond_cost, 0), 0u);

    const auto goods = player().feature<MallState>().page(E_g_mall_type::diamond);
    // Takes the first goods that are priced in diamonds and that this player may buy now, so the
    // test names no particular row. The assertion after it must come before the iterator is used.
    const auto forDiamonds = std::ranges::find_if(goods, [](const GoodsPtr& one) {
        return one->offer().currency == E_g_res_type::diamond && one->mayBuy(1).done();
    });
    ASSERT_NE(forDiamonds, goods.end());
    EXPECT_TRUE(outcomeOf([&](Answer answered) { (*forDiamonds)->purchase(1, std::move(answered)); }));
    const uint32_t price = (*forDiamonds)->offer().price;
    // One piece was bought, so the count equals the unit price. The 120 spent earlier would show
    // here if it had been counted.
    EXPECT_EQ(days().GetCurVaue(Type::shop_diamond_cost, 0), price);
    EXPECT_EQ(days().GetCurTaskValue(Type::shop_diamond_cost, 1), price);
}

}  // namespace
}  // namespace legions
