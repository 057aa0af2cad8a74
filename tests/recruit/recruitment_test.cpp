// The pools, the recruit shop and the card book's take-out, against the local server.
#include "heroes/collections/card_book.h"
#include "heroes/collections/hero_roster.h"
#include "localserver/features/activities/activities.h"
#include "localserver/features/player/progress.h"
#include "player/items/items.h"
#include "recruit/boxes/card_set_box_state.h"
#include "recruit/pools/card_set.h"
#include "recruit/shop/recruit_shop_state.h"
#include "support/base/expected_error.h"
#include "support/game/journey.h"
#include "tables/rows.h"

namespace legions {
namespace {

using Pool = E_g_card_set;
using CanDraw = CardSet::E_CanDraw;
// In seconds, so three days. A run opened for several of these and advanced by one stands in its
// second rotation.
constexpr uint32_t kRotation = 259200;

// Tests write the server's player record first and log in afterwards, so the client starts from
// those values. A record changed by hand later is followed by another login wherever the client
// itself has to see it.
class Recruitment : public Journey {
protected:
    // The card_set activity is closed after the base set-up, so the limited pool starts shut and a
    // test that needs it must open a run itself.
    void SetUp() override {
        Journey::SetUp();
        closeActivity(server.world(), E_g_activity_type::card_set);
    }

    // Looks the pool up in the current player on each call. Tests that log in a second time call
    // it again rather than use a reference taken before that login.
    static CardSet& pool(Pool type) { return player().feature<CardSetState>().at(type); }

    /// Runs an operation whose callback takes a flag, an error code or a bundle, and tells whether it succeeded.
    template <class Operation>
    bool succeeds(Operation operation) {
        // Empty until the callback has run, which keeps "no answer yet" apart from an answer of
        // false.
        std::optional<bool> outcome;
        // Further arguments, such as the rewards after a verdict, are accepted and ignored, so one
        // lambda fits callbacks of different shapes.
        operation([&](auto answer, const auto&...) {
            if constexpr (std::is_same_v<std::decay_t<decltype(answer)>, Verdict>) {
                outcome = answer.done();
            } else if constexpr (std::is_same_v<decltype(answer), bool>) {
                outcome = answer;
            } else if constexpr (std::is_same_v<decltype(answer), Verdict>) {
                outcome = answer.done();
            } else if constexpr (std::is_same_v<decltype(answer), cs_error>) {
                outcome = answer == cs_error::ok;
            } else {
                // Whatever is neither a verdict, a flag nor an error code is compared with null,
                // and null counts as failure.
                outcome = answer != nullptr;
            }
        });
        // The callback writes to a local by reference, so this frame has to stay alive until it
        // has run. A callback called at once, without a request, has already set the outcome and
        // passes here too.
        waitUntil([&] { return outcome.has_value(); });
        return *outcome;
    }

    static uint32_t held(E_g_res_type type) { return player().getResourceValue(type); }
};

// With no coins held, only the free draw can explain the OK. It covers a single draw and not the
// tenfold one, and once it is spent the single draw is short of coins as well.
TEST_F(Recruitment, TheStandingPoolsFreeDrawIsCountedByTheServerAndThenThePriceIsAsked) {
    server.player().state.permanent_draw_coin = 0;
    logIn();
    CardSet& standing = pool(Pool::permanent);
    EXPECT_EQ(standing.FreeTimes(), 1);
    EXPECT_EQ(standing.CanDraw(false, false), CanDraw::OK);
    EXPECT_EQ(standing.CanDraw(true, false), CanDraw::NotEnoughRes);
    EXPECT_TRUE(succeeds([&](auto done) { standing.Draw(done, false, false); }));
    EXPECT_EQ(standing.FreeTimes(), 0);
    EXPECT_EQ(standing.CanDraw(false, false), CanDraw::NotEnoughRes);
}

TEST_F(Recruitment, FreeDrawsUsedBeyondTheMostLeaveNoneRatherThanWrapping) {
    // Three used against a most of one: a plain unsigned 1 - 3 would come out as a huge number of
    // free draws, so the count has to stop at zero.
    localserver::countersToday(server.player()).card_set_permanent_used_free_times = 3;
    server.player().state.permanent_draw_coin = 0;
    logIn();
    EXPECT_EQ(pool(Pool::permanent).FreeTimes(), 0);
    EXPECT_EQ(pool(Pool::permanent).CanDraw(false, false), CanDraw::NotEnoughRes);
}

TEST_F(Recruitment, ARoyalDrawSetsTheGuaranteeBeforeItsCallbackAndARefusalGivesNothing) {
    server.player().state.diamondReal_draw_coin = 20;
    // At 10 the next draw is the guaranteed gold hero. It sets the count to 0, and the nine draws
    // after it can bring it to 9 at most.
    server.player().state.draw_guarante_value = 10;
    logIn();
    CardSet& royal = pool(Pool::diamond_real);
    std::optional<uint8_t> seen;
    royal.Draw(
        [&](const Verdict& verdict, const cs_rewards&) {
            // A failed assertion leaves only this lambda, so seen would stay empty.
            ASSERT_TRUE(verdict.done());
            // Read inside the callback on purpose: the client's count must already be the new one
            // when the caller is told, not some time later.
            seen = player().feature<CardSetState>().Ten_guarante();
        },
        true, false);
    waitUntil([&] { return seen.has_value(); });
    EXPECT_EQ(*seen, server.player().state.draw_guarante_value);
    // A bound and not an exact number, since another gold hero may come by chance among the nine
    // and start the count again.
    EXPECT_LT(*seen, 10) << "the guaranteed gold hero has begun the count again";
    EXPECT_EQ(held(E_g_res_type::diamondReal_draw_coin), 10u);
    // The refusal is set for the next draw request alone. The ten coins left from the draw above
    // must still be there afterwards.
    server.refuseNext(cs_request_type::draw_card, cs_error::COMMON_TIPS_invalid_request);
    EXPECT_FALSE(succeeds([&](auto done) { royal.Draw(done, false, false); }));
    EXPECT_EQ(held(E_g_res_type::diamondReal_draw_coin), 10u);
}

// The gold heroes' group never comes by chance here, so only the guarantee brings them.
TEST_F(Recruitment, TheRoyalPoolBringsAGoldHeroAfterTenDrawsWithoutOne) {
    // Counts by the rarity a hero starts with in the table, looked up by hero id. The tests
    // compare against a count taken after login, so gold heroes already in the roster do no harm.
    const auto golds = [] {
        return std::ranges::count_if(player().feature<HeroRoster>().heroStates(), [](const auto& entry) {
            return g_hero_k.at(entry.Value->hero_id()).init_rarity == E_g_hero_rarity::gold;
        });
    };
    // Plenty for the 22 draws below (10 + 1 + 1 + 10) at one coin each.
    server.player().state.diamondReal_draw_coin = 100;
    server.player().state.draw_guarante_value = 0;
    logIn();
    // This is a copy of the table's row, so the changed chance takes effect only once the row is
    // put back.
    g_rewards_groupedRandom gold = g_rewards_groupedRandom_k.at(1702, 17021);
    gold.prob = 0;
    g_rewards_groupedRandom_k.put(gold);
    CardSet& royal = pool(Pool::diamond_real);
    const auto before = golds();
    // Gives back the client's count after the draw has been answered, so each expectation below
    // reads as one step of the counter.
    const auto draw = [&](bool tenTimes) {
        EXPECT_TRUE(succeeds([&](auto done) { royal.Draw(done, tenTimes, false); }));
        return player().feature<CardSetState>().Ten_guarante();
    };
    EXPECT_EQ(draw(true), 10) << "each of ten draws counts";
    EXPECT_EQ(golds(), before);
    // The count stood at 10, so this eleventh draw is the guaranteed one: it brings the gold hero
    // and sets the count to 0.
    EXPECT_EQ(draw(false), 0);
    EXPECT_EQ(golds(), before + 1);
    EXPECT_EQ(draw(false), 1);
    // Changed on the server without a new login. The server's count decides the draw, and the
    // client takes the result from the answer: 7 goes to 8, 9, 10, then gold and 0, then up to 6.
    server.player().state.draw_guarante_value = 7;
    EXPECT_EQ(draw(true), 6) << "the fourth of ten draws is the gold hero, and six follow it";
    EXPECT_EQ(golds(), before + 2);
}

TEST_F(Recruitment, ARoyalSingleDrawWithoutSummonsCostsRealDiamonds) {
    server.player().state.diamondReal_draw_coin = 0;
    server.player().state.diamond_real = 1000;
    logIn();
    // CanDraw reports the missing summons even though real diamonds are held. The draw itself
    // still goes through and is paid in diamonds, so this answer alone does not mean that a draw
    // is impossible.
    EXPECT_EQ(pool(Pool::diamond_real).CanDraw(false, false), CanDraw::NotEnoughRes);
    EXPECT_TRUE(succeeds([&](auto done) { pool(Pool::diamond_real).Draw(done, false, false); }));
    EXPECT_EQ(held(E_g_res_type::diamond_real), 1000 - CardSet::drawCoinOneNeedDiamondReal());
}

TEST_F(Recruitment, TheLimitedPoolFollowsItsRotationAndItsHalfPrice) {
    // Three rotations long, so that after advancing by one the run is still open and its second
    // rotation is current. The pool's id, its limited hero and the help text ending in _2 all
    // belong to that rotation.
    openActivity(server.world(), E_g_activity_type::card_set, {.seconds = 3 * kRotation, .setId = 2201});
    server.world().advance(kRotation);
    // Exactly half the usual ten coins: the tenfold draw is affordable only while the half price
    // lasts.
    server.player().state.piece_coin = 5;
    logIn();
    CardSet& limited = pool(Pool::activity);
    ASSERT_TRUE(limited.IsStart());
    EXPECT_EQ(limited.system_id(), 1704);
    EXPECT_EQ(limited.LimitList(), std::vector<uint16_t>{15004});
    EXPECT_EQ(limited.Desc(), "ui_card_set_help_2201_2");
    EXPECT_EQ(limited.ActivityHalfTimesRemain(), 1);
    EXPECT_EQ(limited.NeedResValue_Zehnmal(), 5u);
    EXPECT_EQ(limited.CanDraw(true, false), CanDraw::OK);
    EXPECT_TRUE(succeeds([&](auto done) { limited.Draw(done, true, false); }));
    // The one half-price draw is used up, so the price is back at 10.
    EXPECT_EQ(limited.ActivityHalfTimesRemain(), 0);
    EXPECT_EQ(limited.NeedResValue_Zehnmal(), 10u);
    EXPECT_EQ(held(E_g_res_type::piece_coin), 0u);
}

TEST_F(Recruitment, TheLimitedPoolIsClosedOutsideItsRunAndForASetWithoutRotation) {
    logIn();
    CardSet& limited = pool(Pool::activity);
    EXPECT_EQ(limited.CanDraw(false, false), CanDraw::NotOpen);
    EXPECT_TRUE(limited.LimitList().empty());
    // Opened while the player is logged in; settling lets the change reach the client. An open
    // activity is not enough: the pool stays closed when its set has no rotation.
    openActivity(server.world(), E_g_activity_type::card_set, {.seconds = 3600, .setId = 9999});
    settle();
    EXPECT_FALSE(limited.IsStart());
    EXPECT_EQ(limited.CanDraw(true, false), CanDraw::NotOpen);
    EXPECT_EQ(limited.GetShowUrl(), "");
}

TEST_F(Recruitment, APoolListsItsHeroesAndPiecesAsWeightedAndThePiecesFollowTheRotation) {
    logIn();
    std::vector<uint16_t> royal;
    // Collected in the order the pool gives, as the comparison below checks order as well as
    // content.
    for (const HeroPtr& hero : pool(Pool::diamond_real).heroStatL()) royal.push_back(hero->hero_id());
    EXPECT_EQ(royal, (std::vector<uint16_t>{15001, 15002, 15003, 14005}));
    CardSet& limited = pool(Pool::activity);
    // Taken while no run is open: the limited pool still lists pieces, and they are the same ones
    // as in the first rotation below.
    EXPECT_EQ(limited.heroPieceL(), (std::vector<uint32_t>{15005, 14007}));
    openActivity(server.world(), E_g_activity_type::card_set, {.seconds = 3600, .setId = 2201});
    settle();
    EXPECT_EQ(limited.heroStatL().size(), 1u);  // the second hero weighs nothing
    EXPECT_EQ(limited.heroPieceL(), (std::vector<uint32_t>{15005, 14007}));
    closeActivity(server.world(), E_g_activity_type::card_set);
    // The earlier run is closed and a longer one opened, so that one advance leads into the second
    // rotation, where piece 15004 takes the place of 15005.
    openActivity(server.world(), E_g_activity_type::card_set, {.seconds = 2 * kRotation, .setId = 2201});
    server.world().advance(kRotation);
    logIn();
    EXPECT_EQ(pool(Pool::activity).heroPieceL(), (std::vector<uint32_t>{15004, 14007}));
}

TEST_F(Recruitment, BuyingSummonsThatTheMallRefusesCallsBackWithoutARequest) {
    server.player().state.diamond_real = 0;
    logIn();
    // The callback must come even though nothing is sent; otherwise this would wait for an answer
    // that never arrives. The request count of zero below shows that the client refused by itself.
    EXPECT_FALSE(succeeds([&](auto done) { pool(Pool::diamond_real).BuyDrawCoin(1, done, false); }));
    EXPECT_EQ(server.requestCount(cs_request_type::buy_draw_coin), 0);
    // The new balance is written to the server's record, so the client has to log in again to know
    // of it.
    server.player().state.diamond_real = 1000;
    logIn();
    EXPECT_TRUE(succeeds([&](auto done) { pool(Pool::activity).BuyDrawCoin(10, done, true); }));
    EXPECT_EQ(held(E_g_res_type::piece_coin), server.player().state.piece_coin);
    // Ten summons took 200 of the 1000 diamonds, 20 for each.
    EXPECT_EQ(held(E_g_res_type::diamond_real), 800u);
}

TEST_F(Recruitment, TheRecruitShopRefreshesWithinItsDailyLimitAndSellsEachGoodOnce) {
    cs_player_state& state = server.player().state;
    state.diamond = 10000;
    state.recruit_coin = 1000;
    state.items.clear();
    logIn();
    auto& shop = player().feature<RecruitShopState>();
    // Fetching the goods does not succeed at this point. The goods used below are read after the
    // refreshes.
    EXPECT_FALSE(succeeds([&](auto done) { shop.getGoods(done); }));
    const uint8_t most = shop.RefreshTimesMax();
    // Each refresh waits for its answer before the next begins, so the daily count rises one at a
    // time up to the limit the shop itself reports.
    for (uint8_t i = 0; i < most; ++i) EXPECT_TRUE(succeeds([&](auto done) { shop.refreshGoods(done); }));
    EXPECT_EQ(shop.canRefresh(), ShopRefreshError::NotEnoughTimes);
    EXPECT_FALSE(succeeds([&](auto done) { shop.refreshGoods(done); }));
    const auto first = shop.goods().front();
    EXPECT_EQ(first->id(), 14003u);
    const size_t heroes = player().feature<HeroRoster>().heroStates().Count();
    EXPECT_TRUE(succeeds([&](auto done) { first->buy(done); }));
    EXPECT_EQ(first->canBuy(), ShopItemCanBuy::AlreadyBought);
    // Refused by the client: the count of buy requests at the end is still 1.
    EXPECT_FALSE(succeeds([&](auto done) { first->buy(done); }));
    EXPECT_EQ(player().feature<HeroRoster>().heroStates().Count(), heroes + 1);
    EXPECT_EQ(refusalKey(first->mayBuy(1).refusal()), "ui_failTips_recruitShop_AlreadyBought")
        << "told as sold, not as a lack of coins";
    EXPECT_EQ(server.requestCount(cs_request_type::recruit_shop_goods_buy), 1);
}

TEST_F(Recruitment, CardsAreTakenOutAsHeroesAndNoMoreThanAreStored) {
    cs_player_state& state = server.player().state;
    state.cards = {{14001, 2}};
    logIn();
    // Kept beyond the card's removal from the book, to check what a holder of the state sees
    // afterwards.
    const auto card = player().feature<CardBook>().cardStates().at(14001);
    const size_t heroes = player().feature<HeroRoster>().heroStates().Count();
    // A dialog may stand open while the cards held change; each is refused in the book's words and nothing is sent.
    for (const auto& [count, expected] : {std::pair{3u, "UI_generals_requesterror_cardNotEnough"},
                                          std::pair{0u, "UI_generals_requesterror_NumError"}}) {
        std::optional<std::string> key;
        card->request_get_out(
            count, [&](const Verdict& verdict) { key = verdict.done() ? "" : refusalKey(verdict.refusal()); });
        // Settling, and not waiting for the key, gives a wrongly sent request time to show in the
        // count below and lets a missing callback fail the comparison.
        settle();
        EXPECT_EQ(key, expected) << count << " cards";
    }
    EXPECT_EQ(server.requestCount(cs_request_type::card_get_out), 0);
    EXPECT_EQ(card->canGetOut(1), CardState::CanGetOut::ok);
    EXPECT_TRUE(succeeds([&](auto done) { card->request_get_out(2, done); }));
    EXPECT_EQ(player().feature<HeroRoster>().heroStates().Count(), heroes + 2);
    // Taking out both stored cards removes the entry itself; it does not stay behind with a count
    // of zero.
    EXPECT_FALSE(player().feature<CardBook>().cardStates().contains(14001));
    EXPECT_EQ(card->count(), 0u) << "a card gone from the book, as a dialog still showing it holds it";
    std::optional<std::string> key;
    card->request_get_out(1,
                          [&](const Verdict& verdict) { key = verdict.done() ? "" : refusalKey(verdict.refusal()); });
    settle();
    EXPECT_EQ(key, "UI_generals_requesterror_cardNotEnough");
    // Still the one request from the successful take-out, so the attempt on the emptied card was
    // refused before sending.
    EXPECT_EQ(server.requestCount(cs_request_type::card_get_out), 1);
}

// One situation of the chests: the draws made, the thresholds already claimed, and what the client
// should then offer.
struct BoxCase {
    uint32_t draws;
    std::vector<uint16_t> claimed;
    // The reward set of the chest that can be claimed now, or 0 when there is none.
    uint32_t claimable;
    // Draws missing to the next chest; 0 while one is waiting to be claimed.
    uint16_t stillNeeded;
};

// The thresholds run 10, 30, 50, 70, 90. With 35 draws and only 10 claimed, the chest at 30 is
// due; once that is claimed, the next is at 50 and 15 draws are missing. With 75 draws and 70
// claimed, the next is at 90, again 15 away.
TEST_F(Recruitment, TheRoyalChestsComeAtTheirThresholdsAndThenEveryPeriod) {
    // The table's chests at 10, 30 and 50 draws, then one every 20 with the set 917002.
    const BoxCase cases[] = {
        {35, {10}, 917002, 0},         {35, {10, 30}, 0, 15},    {75, {10, 30, 50}, 917002, 0},
        {75, {10, 30, 50, 70}, 0, 15}, {65, {10, 30, 50}, 0, 5}, {5, {}, 0, 5},
    };
    for (const BoxCase& box : cases) {
        // Both the draws and the claims carry a time. Stamped with the present they count for the
        // current run; the next test shows that older ones do not.
        const uint32_t now = server.player().now();
        server.player().state.activity_card_set_box_l = {{1, {box.draws, now}, {box.claimed, now}}};
        // A login for each case, so the client builds its chests from the record just written.
        logIn();
        const auto state = player().feature<CardSetBoxes>().find(E_g_card_set_rewards_type::diamondReal);
        ASSERT_TRUE(state);
        EXPECT_EQ(state->drawRewardsId(), box.claimable) << box.draws;
        EXPECT_EQ(state->nextDrawRewardsBoxNeedTimes(), box.stillNeeded) << box.draws;
    }
}

TEST_F(Recruitment, ChestsOfAnEarlierRunOrOutsideTheRunAreNotClaimed) {
    const uint32_t now = server.player().now();
    // The 35 draws and the claim are stamped 1, long before the run, so none of them count.
    server.player().state.activity_card_set_box_l = {{1, {35, 1}, {{10}, 1}}};
    logIn();
    const auto state = player().feature<CardSetBoxes>().find(E_g_card_set_rewards_type::diamondReal);
    EXPECT_EQ(state->DrawTimes(), 0u) << "counted before this run";
    // Twelve draws of the present would be enough for the chest at 10, so only the closed activity
    // can explain why nothing is offered.
    server.player().state.activity_card_set_box_l = {{1, {12, now}, {{}, now}}};
    closeActivity(server.world(), E_g_activity_type::card_set_box);
    logIn();
    const auto closed = player().feature<CardSetBoxes>().find(E_g_card_set_rewards_type::diamondReal);
    EXPECT_EQ(closed->drawRewardsId(), 0u);
    EXPECT_FALSE(succeeds([&](auto done) { closed->GetRewards(done); }));
    EXPECT_EQ(server.requestCount(cs_request_type::get_card_set_rewards), 0);
}

TEST_F(Recruitment, RoyalDrawsFillAChestThatIsClaimedOnce) {
    server.player().state.diamondReal_draw_coin = 10;
    logIn();
    EXPECT_TRUE(succeeds([&](auto done) { pool(Pool::diamond_real).Draw(done, true, false); }));
    const auto state = player().feature<CardSetBoxes>().find(E_g_card_set_rewards_type::diamondReal);
    ASSERT_TRUE(state);
    EXPECT_EQ(state->drawRewardsId(), 917001u);
    // Read after the draw, so that the difference is the chest's own coin and nothing else.
    const uint32_t coins = held(E_g_res_type::diamondReal_draw_coin);
    EXPECT_TRUE(succeeds([&](auto done) { state->GetRewards(done); }));
    EXPECT_EQ(held(E_g_res_type::diamondReal_draw_coin), coins + 1);
    EXPECT_EQ(state->drawRewardsId(), 0u);
    // Ten draws made and the chest at 10 claimed: the next is at 30, so 20 are missing.
    EXPECT_EQ(state->nextDrawRewardsBoxNeedTimes(), 20);
    EXPECT_FALSE(succeeds([&](auto done) { state->GetRewards(done); }));
}

}  // namespace
}  // namespace legions
