/*
 * Exercises the tower's shop and the equipment offer that follows a lost floor, through the
 * client's own state objects and a test server in the same process. The server's player is
 * prepared first and then logged in, so the client starts from those coins and that floor. Goods
 * are then asked or bought by id, and settle() stands between an action and the check of what the
 * server's answer changed. Several checks read the server's list of received requests, which tells
 * a refusal by the client from one by the server.
 */
#include "localserver/world/goods.h"
#include "modes/climb/climb_shop_state.h"
#include "modes/climb/climb_state.h"
#include "player/functions/func_util.h"
#include "player/state/operation.h"
#include "protocol/messages/snapshot.h"
#include "support/game/journey.h"
#include "support/game/told.h"
#include "tables/rows.h"

namespace legions {
namespace {

using CanBuy = ClimbShopItem::E_CanBuy;

/// Blue goods of the sample shop: one limited to 3 for 30 coins, one unlocked at floor 1, one without a limit.
constexpr uint8_t kLimited = 1;
constexpr uint8_t kAtFloorOne = 2;
constexpr uint8_t kUnlimited = 3;

class ClimbShop : public Journey {
protected:
    // Coins and floor go into the server's player before logIn(), so they are part of what the
    // client first learns. Floor 0 means that no floor has been passed.
    void logInWith(uint32_t coins, uint8_t floor = 0) {
        server.player().state.climb_coin = coins;
        server.player().state.climb_num = floor;
        logIn();
    }

    // Looked up afresh on each call; at() throws for an id that is not listed, so a missing good
    // fails the test there.
    static ClimbShopItem& good(uint8_t id) { return *player().feature<ClimbShopState>().shopItems().at(id); }
    static ClimbRecommendEquipState& offers() { return player().feature<ClimbRecommendEquipState>(); }

    // True when done, false when refused, none when the callback never ran. The callback writes to
    // a local, so settle() has to let the answer in before the function returns.
    std::optional<bool> buy(uint8_t id, uint32_t count) {
        std::optional<bool> bought;
        good(id).BuyItem(count, [&](const Verdict& verdict) { bought = verdict.done(); });
        settle();
        return bought;
    }

    // Loses a floor by plain requests, without playing a battle: the defence winning means that
    // the climber lost. The start is settled first because the result reports on a battle already
    // begun.
    void lose() {
        request<cs_request_type::climb_battle_start>(server.player().state.bas.front(), [](const Verdict&) {});
        settle();
        request<cs_request_type::climb_battle_result>({.type = cs_battle_result_type::def_win}, [](const Verdict&) {});
        settle();
    }
};

TEST_F(ClimbShop, EveryGoodOfTheTableIsListedByColourAndUnlimitedOnesNeverRunOut) {
    logInWith(0);
    const ClimbShopState& shop = player().feature<ClimbShopState>();
    EXPECT_EQ(shop.shopItems().size(), g_climb_shop_k.size());
    EXPECT_EQ(shop.dic_Items().size(), 3u) << "blue, purple and orange";
    EXPECT_EQ(good(kLimited).surplusTimes(), 3) << "never bought yet";
    EXPECT_EQ(good(kUnlimited).surplusTimes(), -1);
    // Only the refusal for the limit is ruled out. The player holds no coins, so Ok is not asked
    // for.
    EXPECT_NE(good(kUnlimited).canBuyItem(1000), CanBuy::NotEnoughTimes);
}

TEST_F(ClimbShop, APurchaseTakesItsPriceCountsTowardTheLimitAndTheLimitReturnsWithThePeriod) {
    logInWith(80);
    // Four break both rules, the limit of 3 and the 80 coins (4 x 30 = 120), so this also fixes
    // the order: the limit is looked at before the price.
    EXPECT_EQ(good(kLimited).canBuyItem(4), CanBuy::NotEnoughTimes);
    EXPECT_EQ(good(kLimited).canBuyItem(3), CanBuy::NotEnoughResources) << "3 at 30 need 90";
    std::optional<Verdict> short_;
    good(kLimited).BuyItem(3, [&](const Verdict& verdict) { short_ = verdict; });
    settle();
    ASSERT_TRUE(short_.has_value() && short_->refused()) << "refused at once";
    EXPECT_EQ(short_->refusal().lackingCurrency(), E_g_res_type::climb_coin) << "told with the offer to find more";
    EXPECT_TRUE(server.requests<cs_request_type::climb_shop_buy_item>().empty());
    EXPECT_EQ(toldBy(good(kLimited).mayBuy(0)), "ui_failTips_climbShop_NumError") << "none lacks nothing";
    EXPECT_EQ(buy(kLimited, 0), false);
    EXPECT_TRUE(server.requests<cs_request_type::climb_shop_buy_item>().empty());

    int updates = 0;
    Owner listening;
    good(kLimited).eventUpdate.subscribe(&listening, [&](ClimbShopItem&) { ++updates; });
    // 2 x 30 = 60 of the 80 coins leave 20, and 2 of 3 bought leave 1. The listener must hear of
    // the purchase once, not once for each piece.
    EXPECT_EQ(buy(kLimited, 2), true);
    EXPECT_EQ(player().getResourceValue(E_g_res_type::climb_coin), 20u);
    EXPECT_EQ(good(kLimited).surplusTimes(), 1);
    EXPECT_EQ(updates, 1);

    // The server's period ends: the purchases count as reset without a push.
    cs_climb_shop record{.id = kLimited, .buyTimes = 3, .timer = {.ts = server.world().now() - 10, .dur = 5}};
    // With 3 of 3 bought the record alone would leave 0. Its timer began 10 before now and lasted
    // 5, so it has already run out and the full 3 are back.
    server.player().push<cs_s_push_type::climb_shop_update>(record);
    settle();
    EXPECT_EQ(good(kLimited).surplusTimes(), 3);
}

TEST_F(ClimbShop, AGoodWaitsForItsFloorAndACountPastAByteIsCappedNotCut) {
    logInWith(100000);
    // The player has plenty of coins, so the floor alone holds the good back.
    EXPECT_EQ(good(kAtFloorOne).canBuyItem(1), CanBuy::NotEnoughDemand);
    server.player().push<cs_s_push_type::climb_update>({1});
    settle();
    EXPECT_EQ(good(kAtFloorOne).canBuyItem(1), CanBuy::Ok) << "floor 1 is passed now";

    const uint32_t coins = player().getResourceValue(E_g_res_type::climb_coin);
    EXPECT_EQ(buy(kUnlimited, 300), true);
    const auto sent = server.requests<cs_request_type::climb_shop_buy_item>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent.front().value2, 255) << "not the 44 of its low byte";
    // The price follows the count that was sent, 255, and not the 300 asked for.
    EXPECT_EQ(coins - player().getResourceValue(E_g_res_type::climb_coin), 255 * good(kUnlimited).need_res_num());
}

// Two of a good at half of what 32 bits hold cost all that they hold: no count may wrap the price round to nothing.
TEST_F(ClimbShop, ACountWhosePricePassesWhatIsHeldIsTooMuchNotNothing) {
    startManager();
    g_climb_shop row = g_climb_shop_k.at(kUnlimited);
    // 2 x 2^31 is 2^32, which is 0 in 32 bits. One piece is plainly too dear; two would look free
    // if the product were kept in 32 bits.
    row.need_res_num = 1u << 31;
    g_climb_shop_k.put(row);
    logInWith(100000);
    EXPECT_EQ(good(kUnlimited).canBuyItem(1), CanBuy::NotEnoughResources);
    EXPECT_EQ(good(kUnlimited).canBuyItem(2), CanBuy::NotEnoughResources);
    EXPECT_EQ(buy(kUnlimited, 2), false);
    EXPECT_TRUE(server.requests<cs_request_type::climb_shop_buy_item>().empty());
    EXPECT_EQ(player().getResourceValue(E_g_res_type::climb_coin), 100000u);
}

TEST_F(ClimbShop, ALostFloorOffersEquipmentThatIsPaidOnceAndThenGone) {
    // Without diamonds the first attempt at the offer below must fail on its price.
    server.player().state.diamond = 0;
    logInWith(0);
    EXPECT_EQ(offers().climbRecommendEquip(), nullptr);
    int updates = 0;
    Owner listening;
    offers().eventRecommendEquipUpdate.subscribe(&listening, [&] { ++updates; });

    lose();
    ASSERT_NE(offers().running(), nullptr);
    EXPECT_EQ(updates, 1);
    // A copy, so that its price can still be read whatever becomes of the running offer.
    const ClimbRecommendEquip offer = *offers().running();
    EXPECT_LT(offer.discountPrice(), offer.price());
    EXPECT_FALSE(offer.reward().hero_equips.empty());

    std::vector<std::string> answers;
    const auto answer = [&](const Verdict& verdict, const cs_rewards&) {
        answers.push_back(verdict.done() ? "ok" : verdict.refusal().code());
    };
    offers().requestBuyEquip(answer);
    EXPECT_TRUE(server.requests<cs_request_type::buy_climb_recommend_equip>().empty()) << "too dear: nothing is sent";

    // Grants exactly the discounted price: the purchase could not go through if the full price
    // were asked.
    localserver::grant(server.player(), {localserver::Goods::resource(E_g_res_type::diamond, offer.discountPrice())});
    settle();
    offers().requestBuyEquip(answer);
    settle();
    EXPECT_THAT(answers, testing::ElementsAre("NotEnoughRes", "ok"));
    EXPECT_EQ(offers().climbRecommendEquip(), nullptr) << "the server ends the offer once it is bought";
    EXPECT_EQ(updates, 2);

    // No settle() follows, so the refusal has to come at once, from the client, which no longer
    // holds an offer.
    offers().requestBuyEquip(answer);
    EXPECT_EQ(answers.back(), "climb_recommend_equip_already_end");
}

TEST_F(ClimbShop, TheStoreCountsWhatIsLeftAndTellsOfAFloorNotReached) {
    logInWith(100);
    FuncUtil::OpenWindowByFunctionType(E_g_function::store_equip);
    waitFor("UI_Store");
    settle();
    EXPECT_TRUE(showsText("3 left today")) << "the limited good";
    EXPECT_TRUE(showsText("Pass floor 1")) << "the good of the first floor, in place of its count";
    // The buttons stand in the order of the goods' ids, counted from 0, so good 2 has the button
    // at index 1. The tap must bring the message and not the sale window.
    tap(*findAll("UI_Store/BtnBuy").at(kAtFloorOne - 1));
    waitForText("Climb higher in the tower to buy this.");
    EXPECT_FALSE(isShown("UI_ShopItemSale"));
}

}  // namespace
}  // namespace legions
