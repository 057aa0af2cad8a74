// The exchange ranking and the good-gift exchanges: their states, and their pages of the events by taps.
#include "activities/events/exchange/activity_exchange.h"
#include "activities/events/good_gift/exchange_state.h"
#include "goods/goods_targets.h"
#include "player/items/items.h"
#include "support/game/activity_journey.h"
#include "support/game/told.h"
#include "tables/rows.h"
#include "ui/dialogs/ui_dlg_mgr.h"
#include "ui/widgets/buttons/ui_clickable.h"

namespace legions {
namespace {

using Type = E_g_activity_type;
using Request = cs_request_type;

// Plays the exchange pages through the client's own windows while a local server holds the player.
// Tests write what the player owns and has exchanged into the server's copy through held(), then
// log in and read the result from the page and from the client's features, ranking() and
// goodGifts(). What changes on the server after login reaches the client by a push, so those tests
// settle or wait before they read. The request counts tell refusals that the client makes itself
// from those that the server answers.
class ExchangesJourney : public ActivityJourney<> {
protected:
    localserver::Player& held() { return server.player(); }
    static ActivityExchange& ranking() { return player().feature<ActivityExchange>(); }
    static Exchange_activity_state& goodGifts() { return player().feature<Exchange_activity_state>(); }

    // Replaces the whole item list, so that item 201 is the only thing held; a count of 0 leaves
    // the list empty instead of holding a stack of none. It sends no push, so it is called before
    // the login that hands the items to the client.
    void holdChests(uint32_t count) {
        held().state.items.clear();
        if (count > 0) held().state.items.push_back({.id = 201, .count = count});
    }
};

struct ReachCase {
    uint16_t rank;
    uint16_t minRank;
    uint16_t maxRank;
    bool reached;
};

class RangeReached : public testing::TestWithParam<ReachCase> {};

// Rank 3 has reached the ranges 2~3 and 4~10, not 1; an unranked player none.
TEST_P(RangeReached, ByTheRangesLastRank) {
    const ReachCase& c = GetParam();
    // Just the id and the two ends of the range are filled in, as the answer has to depend on
    // nothing else in the row.
    const g_exchange_activity_reward row{.id = 1, .min_rank = c.minRank, .max_rank = c.maxRank};
    EXPECT_EQ(ExchangeActivityReward(row).IsReached(c.rank), c.reached);
}

// The lower end takes no part: rank 3 has reached 4~10, though it lies outside it, because 3 is
// not past 10. Rank 11 is past 10 and rank 3 is past 1, so both miss. Rank 0 has to be ruled out
// on its own, or 0 against 10 would pass for the best rank of all.
INSTANTIATE_TEST_SUITE_P(Cases, RangeReached,
                         testing::Values(ReachCase{3, 2, 3, true}, ReachCase{3, 4, 10, true}, ReachCase{3, 1, 1, false},
                                         ReachCase{0, 4, 10, false}, ReachCase{11, 4, 10, false}));

// The emptied state leaves the player unranked at first, so that the rows and the unreached ranges
// are seen before the spending changes them.
TEST_F(ExchangesJourney, TheRankingPagesBotsMarksTheReachedRangesAndADiamondSpentRanksThePlayer) {
    runAlone(Type::exchange);
    held().state.activity_exchange = {};
    logInAtTheEvents();
    EXPECT_EQ(ranking().MaxRewardCount(), 50u) << "the largest rank rewarded";
    EXPECT_TRUE(isShown("NoRanking"));
    waitFor("rank_1");
    // The first place is drawn as an image and the fourth as text, so both kinds of row are looked
    // at.
    EXPECT_TRUE(isShown("rank_1/info_rank_img"));
    EXPECT_TRUE(isShown("rank_4/info_rank_txt"));
    EXPECT_TRUE(isShown("rank_1/btn")) << "a bot's profile opens";
    EXPECT_EQ(server.requestCount(Request::exchange_activity_rank), 1);
    // The next page comes at the end of the list.
    for (int stroke = 0; stroke < 8 && server.requestCount(Request::exchange_activity_rank) < 2; ++stroke)
        drag("RankScrollRect", {0, 900});
    // The drags stop once a second request is counted, or after eight strokes, so a list that
    // never asks again fails here instead of being dragged for ever.
    waitFor("rank_11");
    EXPECT_EQ(server.requestCount(Request::exchange_activity_rank), 2);

    tap("tab_rewards");
    // A range of several ranks shows both its ends, one of a single rank just that number.
    EXPECT_EQ(textOf("range_2/Title"), "Rank 2~3");
    EXPECT_EQ(textOf("range_1/Title"), "Rank 1");
    EXPECT_EQ(textOf("range_3/GetShowTxt"), "Not reached");

    // Enough to lead every bot.
    localserver::spend(held(), {localserver::Goods::resource(E_g_res_type::diamond, 5000)});
    // The diamonds are spent on the server and not by a tap, so the new rank can come to the
    // client only from the server. The rewards tab is still open, which shows that its marks
    // change in place.
    settle();
    EXPECT_EQ(ranking().Rank(), 1);
    EXPECT_EQ(textOf("range_1/GetShowTxt"), "Reached");
    tap("tab_ranking");
    waitFor("rank_1");
    EXPECT_FALSE(isShown("rank_1/btn")) << "the player's own row";
    EXPECT_EQ(textOf("SelfRank"), "1");
}

// Each call can fail for one reason alone: page 0 is asked for while the run is open, and page 1,
// a good number, after it has closed. A plain login is used because opening the page would send a
// ranking request of its own and spoil the count of 0.
TEST_F(ExchangesJourney, ARankingPageOfNoneOrOfAClosedRunIsRefusedAndNotSent) {
    runAlone(Type::exchange);
    logIn();
    // Stays empty until an answer comes, so a callback that is never called fails the comparison
    // as well as a wrong text does.
    std::optional<std::string> none;
    ranking().GetExchangeRanks(Told{&none}, 0);
    settle();
    localserver::closeActivity(server.world(), Type::exchange);
    settle();
    std::optional<std::string> closed;
    ranking().GetExchangeRanks(Told{&closed}, 1);
    settle();
    EXPECT_EQ(none, "ui_failTips_common_invalid_request") << "a page before the first";
    EXPECT_EQ(closed, "ui_failTips_common_activity_already_end");
    EXPECT_EQ(server.requestCount(Request::exchange_activity_rank), 0);
}

TEST_F(ExchangesJourney, ThePageTellsThePlayersPointsFromItsFirstFrame) {
    runAlone(Type::exchange);
    logIn();
    // The button is tapped here and not through logInAtTheEvents, so that the watch for missing
    // texts begins before the page has settled.
    tap(forceGuide::getName_MainButton_Button(E_g_function::activity_bonus));
    EXPECT_THAT(missingTextsUntil([this] { return isShown("UI_ExchangeActivity/SelfCurrency"); }, "the page"),
                testing::IsEmpty());
    EXPECT_EQ(textOf("SelfCurrency"), "Your exchange points: 0") << "a new run's";
}

TEST_F(ExchangesJourney, ARankRowOpensTheBotsProfileAndARefusedPageLowersTheWaitingScreen) {
    runAlone(Type::exchange);
    // Set before the login because the page asks for its first ranks as it opens. It refuses one
    // request, so the second opening further down gets its rows.
    server.refuseNext(Request::exchange_activity_rank, cs_error::COMMON_TIPS_unknown_error);
    logInAtTheEvents();
    EXPECT_FALSE(UIDlgMgr::isWaiting());
    EXPECT_FALSE(isShown("rank_1"));
    closeWindow();
    tap(forceGuide::getName_MainButton_Button(E_g_function::activity_bonus));
    waitFor("rank_1");
    tap("rank_1/btn");
    waitFor("UI_PlayerRole");
}

// Two chests pay for exactly one exchange: the chests go from 2 to 0, the diamonds rise by 100,
// the count goes from 0 to 1 and the page from 3/3 to 2/3. The single request at the end also
// proves that the tap on the short exchange sent nothing.
TEST_F(ExchangesJourney, AGoodGiftIsConfirmedPaidAndCountedAndAShortOneSaysSo) {
    runAlone(Type::exchange_activity);
    holdChests(2);
    held().state.money = 1000;
    held().state.exchange_activity = {};
    logInAtTheEvents();
    EXPECT_TRUE(find("exchange_2")) << "the exchanges of the run's set";
    EXPECT_EQ(textOf("exchange_1/overplus"), "Left: 3/3");
    EXPECT_TRUE(isShown("exchange_1/needresParent/item_mark_count(Clone)")) << "the chests held against the need";
    EXPECT_FALSE(isShown("exchange_1/needresParent/item_mark_add(Clone)")) << "a cost offers no trace";
    tap("exchange_2/getButton");
    waitForText("You do not hold what this exchange costs.");

    const uint32_t diamonds = player().diamond();
    // The tap only opens the sale window; the exchange is made by the buy button there.
    tap("exchange_1/getButton");
    waitFor("UI_ShopItemSale");
    tap(forceGuide::getName_ShopItemSale_Buy());
    dismissLoot();
    EXPECT_EQ(player().diamond(), diamonds + 100);
    EXPECT_EQ(player().feature<Items>().count(201), 0u);
    EXPECT_EQ(goodGifts().ActivityL(Type::exchange_activity).at(1)->CurrentValue(), 1);
    EXPECT_EQ(textOf("exchange_1/overplus"), "Left: 2/3");
    EXPECT_EQ(server.requestCount(Request::request_exchange_reward), 1);
}

// A count stamped in an earlier run is none in this one; one that has reached the limit is drawn off and tells why
// at a tap, sending nothing.
TEST_F(ExchangesJourney, AnExchangeUsedUpReadsNoneLeftInRedAndOneCountedInAnEarlierRunIsWhole) {
    runAlone(Type::exchange_activity);
    holdChests(5);
    const uint32_t now = server.world().now();
    // Exchange 1 has its full count of 3, but the stamp of ten days ago is older than the run, so
    // it reads 3/3. Exchange 3 is stamped a second from now, inside the run, so its 1 of 1 counts
    // and leaves 0/1.
    held().state.exchange_activity.activityL = {{.ts = now - 10 * 86400, .value = 3, .id = 1},
                                                {.ts = now + 1, .value = 1, .id = 3}};
    logInAtTheEvents();
    EXPECT_EQ(textOf("exchange_1/overplus"), "Left: 3/3");
    EXPECT_TRUE(find("exchange_1/getButton")->get<UIComButton>().IsEnable());
    EXPECT_EQ(textOf("exchange_3/overplus"), "Left: 0/1");
    EXPECT_TRUE(find("exchange_3/getButton")->get<UIComButton>().isDrawnOff());

    // A button drawn off still takes taps, unlike a disabled one; that is how the player gets to
    // read the reason.
    tap("exchange_3/getButton");
    waitForText("You have none left in this event.");
    EXPECT_EQ(server.requestCount(Request::request_exchange_reward), 0);

    localserver::closeActivity(server.world(), Type::exchange_activity);
    settle();
    std::optional<std::string> told;
    // Exchange 1 still has all its turns and the chests are held, so the closed run is the only
    // ground left for the refusal. The call goes to the state directly, past the page.
    goodGifts().ActivityL(Type::exchange_activity).at(1)->get_reward(Told{&told});
    settle();
    EXPECT_EQ(told, "ui_failTips_goodGift_not_open") << "nor one that was whole, once the run has closed";
    EXPECT_EQ(server.requestCount(Request::request_exchange_reward), 0);
}

TEST_F(ExchangesJourney, ANewExchangeOfEachTypeListsItsOwnRowsByTheirPlace) {
    runAlone(Type::new_exchange_activity_1);
    localserver::openActivity(server.world(), Type::new_exchange_activity_2, {.seconds = 86400});
    holdChests(5);
    logIn();
    const auto& fair = player().feature<NewExchangeActivityState>();
    const auto shown = fair.shown(Type::new_exchange_activity_1);
    ASSERT_EQ(shown.size(), 2u);
    // The order follows the rows' index and not their ids, or 101 would stand before 102.
    EXPECT_EQ(shown.front()->Row().id, 102u) << "by the rows' index";
    EXPECT_EQ(fair.ActivityL(Type::new_exchange_activity_2).size(), 1u);

    std::optional<cs_error> answer;
    fair.ActivityL(Type::new_exchange_activity_1).at(101)->get_reward([&](const Verdict& verdict, const cs_rewards&) {
        // A refusal that carries no error code is turned into invalid_request, so that answer is
        // set whichever way the call ends.
        const cs_error error =
            verdict.done() ? cs_error::ok : verdict.refusal().error().value_or(cs_error::COMMON_TIPS_invalid_request);
        answer = error;
    });
    settle();
    EXPECT_EQ(answer, cs_error::ok);
    // The exchange made under the first type must not be counted under the second, as both are
    // kept by the same feature.
    EXPECT_EQ(fair.ActivityL(Type::new_exchange_activity_1).at(101)->CurrentValue(), 1);
    EXPECT_EQ(fair.ActivityL(Type::new_exchange_activity_2).at(201)->CurrentValue(), 0);
}

// A new run of one of the newer exchanges makes its own items anew and leaves the other's as they are.
TEST_F(ExchangesJourney, ANewRunOfOneNewerExchangeRebuildsThatOneAlone) {
    runAlone(Type::new_exchange_activity_1);
    localserver::openActivity(server.world(), Type::new_exchange_activity_2, {.seconds = 86400});
    logIn();
    const auto& fair = player().feature<NewExchangeActivityState>();
    // The items are kept to be compared by identity: an item made anew differs from the old one
    // even when its contents are equal.
    const auto first = fair.ActivityL(Type::new_exchange_activity_1).at(101);
    const auto second = fair.ActivityL(Type::new_exchange_activity_2).at(201);

    localserver::openActivity(server.world(), Type::new_exchange_activity_2, {.seconds = 86400});
    settle();
    EXPECT_EQ(fair.ActivityL(Type::new_exchange_activity_1).at(101), first);
    EXPECT_NE(fair.ActivityL(Type::new_exchange_activity_2).at(201), second);
}

// The tab is lit while some exchange can be made in full: not by one of whose costs only some are held.
TEST_F(ExchangesJourney, TheGoodGiftsTabIsLitOnlyWhileAnExchangeCanBeMadeInFull) {
    runAlone(Type::exchange_activity);
    holdChests(2);
    held().state.money = 20000;
    held().state.exchange_activity = {};
    logInAtTheEvents();
    waitFor("tab_exchange_activity/Redot");
    // With 2 chests the first exchange alone lights the tab. Its count is pushed to the limit of
    // 3, stamped inside the run so that it counts, and nothing is left that can be made in full.
    server.player().push<cs_s_push_type::update_exchange_activity>(
        {.ts = server.world().now() + 1, .value = 3, .id = 1});
    // The third exchange's coins are held, its chests not.
    waitUntil([this] { return !isShown("tab_exchange_activity/Redot"); }, "the dot out");
}

}  // namespace
}  // namespace legions
