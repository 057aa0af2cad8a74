// The purchase window's draw-coin mode: a row of the mall, priced, checked and bought through the royal pool or the
// mall, against the local server.
#include "goods/shops/mall_state.h"
#include "player/energy/energy_buy_data.h"
#include "recruit/pools/card_set.h"
#include "support/game/journey.h"
#include "tables/rows.h"

namespace legions {
namespace {

using Res = E_g_res_type;
using Req = cs_request_type;

// Each test starts with no summons held and 1000 real diamonds, so the price in the mall's table
// decides how many can be paid for.
class DrawCoinPurchase : public Journey {
protected:
    void SetUp() override {
        Journey::SetUp();
        cs_player_state& state = server.player().state;
        state.diamondReal_draw_coin = 0;
        state.diamond_real = 1000;
    }

    // The window is handed a pointer to the table's own row, so the prices expected below are read
    // from the same row it sells.
    void openOn(uint8_t mallId) {
        DrawCoinMallItemDate data;
        data.Gmall = &g_mall_k.at(mallId);
        open("UI_EnergyBuy", data);
    }

    // Reads the client's player, not the server's, so an expectation on it also covers the
    // server's answer coming back.
    static uint32_t held(Res type) { return player().getResourceValue(type); }
};

TEST_F(DrawCoinPurchase, SellsAsManySummonsAsTheRealDiamondsPayForThroughTheRoyalPool) {
    logIn();
    const uint8_t summons = CardSet::drawCoinMallId();
    const uint32_t price = g_mall_k.at(summons).need_res_value;
    openOn(summons);
    EXPECT_EQ(textOf("UI_EnergyBuy/Cost"), std::to_string(price));
    for (const char* hidden : {"remainRow", "rewardRow", "timers", "BtnUse", "BtnMax", "BtnMin"})
        EXPECT_FALSE(isShown(std::string("UI_EnergyBuy/") + hidden)) << hidden;
    // The window opens at a count of one, and two taps make it three.
    tap("UI_EnergyBuy/BtnAdd");
    tap("UI_EnergyBuy/BtnAdd");
    EXPECT_EQ(textOf("UI_EnergyBuy/Cost"), std::to_string(3 * price));
    // Ten more taps would make thirteen, but the count stops at what 1000 pays for. The division
    // drops the remainder first: a price of 150 would give 6 * 150 = 900. The expectations fit a
    // price from 72 to 333, which allows at least three and at most thirteen.
    for (int more = 0; more < 10; ++more) tap("UI_EnergyBuy/BtnAdd");
    EXPECT_EQ(textOf("UI_EnergyBuy/Cost"), std::to_string(1000 / price * price)) << "no more than they pay for";
    // Steps back from the most affordable to three; from six, that is three taps.
    for (uint32_t less = 3; less < 1000 / price; ++less) tap("UI_EnergyBuy/BtnSubtract");

    tap("UI_EnergyBuy/BtnBuyAndUse");
    waitFor("UI_Loot/=Royal Summons");
    EXPECT_FALSE(isShown("UI_EnergyBuy"));
    // The size is asserted because front() needs a request to be there.
    ASSERT_EQ(server.requests<Req::buy_draw_coin>().size(), 1u);
    EXPECT_EQ(server.requests<Req::buy_draw_coin>().front().value1, summons);
    EXPECT_TRUE(server.requests<Req::buy_mall_goods>().empty()) << "the pool's own request";
    EXPECT_EQ(held(Res::diamondReal_draw_coin), 3u);
    EXPECT_EQ(held(Res::diamond_real), 1000 - 3 * price);
}

TEST_F(DrawCoinPurchase, OffersOneToThePlayerWhoCannotPayAndTellsHimSo) {
    server.player().state.diamond_real = 20;
    logIn();
    openOn(CardSet::drawCoinMallId());
    // The count cannot rise above one here, so the cost stays that of a single summons.
    tap("UI_EnergyBuy/BtnAdd");
    EXPECT_EQ(textOf("UI_EnergyBuy/Cost"), std::to_string(g_mall_k.at(CardSet::drawCoinMallId()).need_res_value))
        << "one, the most there is";
    tap("UI_EnergyBuy/BtnBuyAndUse");
    // Gives a request time to go out before its absence is checked.
    settle();
    EXPECT_TRUE(isShown("UI_EnergyBuy")) << "refused here, and left open";
    EXPECT_TRUE(server.requests<Req::buy_draw_coin>().empty());
    waitForText("Not enough Ingots. Go to the store?");
}

// Goods of the mall other than the pool's summons are bought as the mall's, and what one gives is shown times the
// count.
TEST_F(DrawCoinPurchase, OtherGoodsAreBoughtFromTheMallAndTheirRefusalsTold) {
    struct Case {
        uint8_t mallId;
        const char* told;  ///< Empty for a purchase.
    };
    cs_player_state& state = server.player().state;
    state.diamond_real = 5000;
    state.diamond = 1000;
    state.player_info.level = 25;  // below the level that one good needs
    state.player_info.vip = 0;     // and the VIP level of another
    logIn();
    // The purchase comes last, since it closes the window itself, while a refusal leaves it open
    // to be closed by hand.
    for (const Case& each :
         {Case{13, "A higher level is needed."}, Case{14, "Your VIP level is too low."}, Case{12, ""}}) {
        SCOPED_TRACE(each.mallId);
        openOn(each.mallId);
        tap("UI_EnergyBuy/BtnBuyAndUse");
        if (*each.told != 0) {
            waitForText(each.told);
            EXPECT_TRUE(isShown("UI_EnergyBuy"));
            closeWindow();
            waitUntilGone("UI_EnergyBuy");
            continue;
        }
        waitFor("UI_Loot/=Name Seal");
        waitUntilGone("UI_EnergyBuy");
    }
    ASSERT_EQ(server.requests<Req::buy_mall_goods>().size(), 1u) << "the refused ones send nothing";
    EXPECT_EQ(server.requests<Req::buy_mall_goods>().front().id, 12);
    // The first loot has to be gone, or the wait for the next one could meet the old window.
    dismissLoot();

    // Two of a good that gives five: ten are shown.
    const g_mall& gems = g_mall_k.at(3);
    // The ten looked for below is 2 * 5, so the row must still give five.
    ASSERT_EQ(gems.num, 5u);
    openOn(gems.id);
    tap("UI_EnergyBuy/BtnAdd");
    tap("UI_EnergyBuy/BtnBuyAndUse");
    waitFor("UI_Loot/=Elixir of Ascent");
    settle();
    EXPECT_THAT(visibleTexts(*find("UI_Loot")), testing::Contains("10"));
    // The request carries the number of purchases, two, and not the ten pieces they bring.
    EXPECT_EQ(server.requests<Req::buy_mall_goods>().back().num, 2u);
    EXPECT_TRUE(server.requests<Req::buy_draw_coin>().empty());
}

}  // namespace
}  // namespace legions
