/*
 * Checks when this shop may be refreshed and its offers bought. A case logs in with a chosen
 * number of refreshes and a shop timer, pushes changes as the server would, and settles before it
 * reads the client's shop. The answers are checked as values, and for a purchase also by whether a
 * request went out.
 */
#include "goods/shops/juezhan_shop_state.h"

#include "support/game/journey.h"
#include "tables/rows.h"

namespace legions {
namespace {

using Push = cs_s_push_type;

class JueZhanShopStateTest : public Journey {
protected:
    static JueZhanShopState& shop() { return player().feature<JueZhanShopState>(); }

    /// The refreshes of today, and the shop's own timer running or over.
    void logInWith(uint8_t refreshes, bool timerRuns) {
        // The day's record gets a timer of its own with 24 hours to run, so the refreshes set here
        // still count as today's.
        cs_player_state& state = server.player().state;
        state.daily_appointed.timer = server.player().timer(24 * 3600);
        state.daily_appointed.jueZhan_shop_refersh_times = refreshes;
        state.jueZhan_shops.timer = server.player().timer(timerRuns ? 3600 : 0);
        logIn();
    }

    // Depends on the VIP level of the client's player, so it can be read only after the login.
    static uint8_t limit() { return g_vip_k.at(player().vip()).jueZhan_shop_refresh_times; }
};

TEST_F(JueZhanShopStateTest, TheLimitStopsPaidRefreshesButNotTheOneThatTheTimerBrings) {
    logInWith(0, true);
    const uint8_t max = limit();
    // The limit is known only now, so the refreshes used are raised to it by a push and not at the
    // login.
    server.player().state.daily_appointed.jueZhan_shop_refersh_times = max;
    server.player().push<Push::daily_appointed_update>(server.player().state.daily_appointed);
    settle();
    EXPECT_EQ(shop().CurRefTimes(), max);
    EXPECT_EQ(shop().canRefreshShop(), ShopRefreshError::NotEnoughTimes) << "even with a horn in the bag";

    // A shop timer of zero has run out. The refresh is then allowed, though the day's count still
    // stands at its limit.
    server.player().push<Push::jueZhan_shops_update>({.shops = {{.guid = 5}}, .timer = server.player().timer(0)});
    settle();
    EXPECT_EQ(shop().canRefreshShop(), ShopRefreshError::OK);
}

TEST_F(JueZhanShopStateTest, AnOfferOfAnotherRecordChangesNothingAndABoughtOneStaysSold) {
    logInWith(0, true);
    server.player().push<Push::jueZhan_shops_update>(
        {.shops = {{.guid = 5, .need_res_type = static_cast<uint8_t>(E_g_res_type::jueZhan_coin), .need_res_num = 1}},
         .timer = server.player().timer(3600)});
    settle();
    ASSERT_EQ(shop().shopItems().size(), 1u);
    EXPECT_EQ(shop().shopItems().front()->canBuyItem(), ShopItemCanBuy::Ok);
    // No offer has guid 6, so the one with guid 5 must stay unsold. A match by place would mark
    // it.
    server.player().push<Push::jueZhan_shop_update>({.guid = 6, .is_buy = true});
    settle();
    EXPECT_FALSE(shop().shopItems().front()->is_buy());
    server.player().push<Push::jueZhan_shop_update>({.guid = 5, .need_res_num = 1, .is_buy = true});
    settle();
    // Sold goes before the price: the offer still costs 1, which he could pay a moment ago.
    EXPECT_EQ(shop().shopItems().front()->canBuyItem(), ShopItemCanBuy::AlreadyBought);
}

TEST_F(JueZhanShopStateTest, AnOfferPricedAboveHisMedalsIsToldAsLackingThemAndNotSent) {
    logInWith(0, true);
    server.player().push<Push::jueZhan_shops_update>(
        {.shops = {{.guid = 5,
                    .need_res_type = static_cast<uint8_t>(E_g_res_type::jueZhan_coin),
                    .need_res_num = 1000000000}},
         .timer = server.player().timer(3600)});
    settle();
    ASSERT_EQ(shop().shopItems().size(), 1u);
    const Verdict check = shop().shopItems().front()->mayBuy(1);
    ASSERT_TRUE(check.refused());
    EXPECT_EQ(check.refusal().lackingCurrency(), E_g_res_type::jueZhan_coin);
    // Stays empty if the callback is not called, which tells a missing answer from a refusal.
    std::optional<Verdict> answer;
    shop().shopItems().front()->BuyItem([&](const Verdict& verdict) { answer = verdict; });
    settle();
    ASSERT_TRUE(answer.has_value() && answer->refused());
    EXPECT_EQ(answer->refusal().lackingCurrency(), E_g_res_type::jueZhan_coin);
    // The purchase gives the same refusal as the check before it, without asking the server.
    EXPECT_EQ(server.requestCount(cs_request_type::jueZhan_buy_item), 0);
}

}  // namespace
}  // namespace legions
