/*
 * Plays the alliance shop through real taps against a local server in the same process, and checks
 * both the client's data and the requests that reached the server. SetUp() gives the player an
 * alliance before any test logs in. Unusual server state is either set before logIn() or pushed
 * afterwards, so that the client learns of it.
 */
#include "alliance/economy/alliance_member_data.h"
#include "goods/goods_targets.h"
#include "localserver/features/alliance/alliance.h"
#include "localserver/features/player/progress.h"
#include "player/functions/func_util.h"
#include "support/game/journey.h"

namespace legions {
namespace {

/// The veteran's own alliance shop, opened by its function.
class AllianceShopJourney : public Journey {
protected:
    void SetUp() override {
        startManager();
        localserver::presideOverAlliance(server.player());
    }

    void openShop() {
        FuncUtil::OpenWindowByFunctionType(E_g_function::store_alliance);
        waitFor("UI_Store");
        settle();
    }

    static AllianceMemberData& data() { return player().feature<AllianceMemberData>(); }
};

TEST_F(AllianceShopJourney, TheShopSellsForTokensAndRefusesARefreshWhenNoneIsLeft) {
    logIn();
    openShop();
    const uint32_t tokens = player().getResourceValue(E_g_res_type::alliance_coin);
    // The entry itself is kept, not just its price, because the same object must report is_buy()
    // after the purchase.
    const auto first = data().shops().front();
    tap(*findAll("BtnBuy").at(0));
    tap(forceGuide::getName_ShopItemSale_Buy());
    dismissLoot();
    EXPECT_TRUE(first->is_buy());
    EXPECT_EQ(player().getResourceValue(E_g_res_type::alliance_coin), tokens - first->need_res_num());

    // The day's count is raised to the client's own maximum and pushed, so no new login is needed.
    // settle() lets the push arrive before the tap; zero requests then show that the client
    // refused by itself.
    localserver::countersToday(server.player()).alliance_shop_ref_times = data().MaxRefTimes();
    localserver::pushCounters(server.player());
    settle();
    tap("BtnRefresh");
    waitForText("No refreshes are left.");
    EXPECT_EQ(server.requestCount(cs_request_type::alliance_shop_refresh), 0);
}

TEST_F(AllianceShopJourney, TokensShortOfAGoodsAreToldAndNothingIsSent) {
    server.player().state.alliance_coin = 0;
    logIn();
    openShop();
    tap(*findAll("BtnBuy").at(0));
    tap(forceGuide::getName_ShopItemSale_Buy());
    waitForText("Not enough Alliance Tokens.");
    EXPECT_FALSE(data().shops().front()->is_buy());
    EXPECT_EQ(server.requestCount(cs_request_type::alliance_shop_buy), 0);
}

TEST_F(AllianceShopJourney, InDebtTheShopDoesNotOpen) {
    // One unit below zero already counts as debt.
    localserver::allianceOf(server.player())->info.funds = -1;
    logIn();
    FuncUtil::OpenWindowByFunctionType(E_g_function::store_alliance);
    waitForText("The alliance is in debt");
    EXPECT_FALSE(isShown("UI_Store"));
}

}  // namespace
}  // namespace legions
