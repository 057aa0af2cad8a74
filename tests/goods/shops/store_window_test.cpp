/*
 * Plays the store window and its purchase dialog through whole sessions, for the climb shop
 * (store_equip) and the recruit shop (store_recruit). A test seeds the server's player where it
 * needs a special start, logs in, opens the store and then checks nodes, texts and request counts.
 * Seeding has to come before logIn; what changes afterwards reaches the client through a push.
 * Stock, prices and limits come from the sample data, so the expected names and numbers hold only
 * for those tables.
 */
#include "core/refusals/refusal.h"
#include "engine/graphics/sprite.h"
#include "engine/ui/canvas/image.h"
#include "goods/goods_targets.h"
#include "goods/shops/store.h"
#include "localserver/features/player/progress.h"
#include "player/functions/func_util.h"
#include "player/state/player_state.h"
#include "recruit/recruit_targets.h"
#include "support/game/journey.h"
#include "tables/rows.h"
#include "ui/windows/target_names.h"

namespace legions {
namespace {

// Both shops confirm through this one node. Its caption changes between Buy and Recruit, so the
// tests find it by name and not by its words.
const std::string kConfirm = forceGuide::getName_ShopItemSale_Buy();

class StoreWindow : public Journey {
protected:
    // Either shop comes up as UI_Store, so the wait alone does not tell which one is open; the
    // tests see that from the goods and currencies.
    void open(E_g_function store) {
        FuncUtil::OpenWindowByFunctionType(store);
        waitFor("UI_Store");
        settle();
    }

    // The result of find is dereferenced at once, so the name must be that of an existing node
    // under m_ClimbButtons.
    Node& climbButton(std::string_view name) { return *find(fmt::format("m_ClimbButtons/{}", name)); }
    // The chosen button wears button_gold and the others button_dark, so the sprite's name tells
    // which group is on show.
    static std::string spriteOf(Node& button) { return button.get<Image>().sprite()->name(); }
};

TEST_F(StoreWindow, TheClimbShopsThreeButtonsEachShowTheirColourAloneAndBuyFromIt) {
    server.player().state.climb_coin = 500;
    server.player().state.climb_num = 3;
    logIn();
    open(E_g_function::store_equip);
    EXPECT_TRUE(showsText("Ironbound Sword")) << "blue comes first";
    EXPECT_FALSE(showsText("Tiger Sword")) << "the purple goods wait for their button";
    EXPECT_EQ(spriteOf(climbButton("m_Btn_Blue")), "button_gold");
    EXPECT_EQ(spriteOf(climbButton("m_Btn_Purple")), "button_dark");
    EXPECT_TRUE(isShown("currencies/climb_coin"));
    EXPECT_FALSE(isShown("currencies/money")) << "the climb shop sells for its own coins and diamonds alone";
    EXPECT_FALSE(isShown("fullCardEffect")) << "its equipment is no whole hero";

    tapText("Purple");
    waitForText("Tiger Sword");
    EXPECT_FALSE(showsText("Ironbound Sword"));
    EXPECT_EQ(spriteOf(climbButton("m_Btn_Purple")), "button_gold");
    EXPECT_EQ(spriteOf(climbButton("m_Btn_Blue")), "button_dark");

    // Looked up only after the switch to purple, so that index 0 is the Tiger Sword. At 120 coins
    // it leaves 500 - 120 = 380.
    tap(*findAll("BtnBuy").at(0));
    waitFor("UI_ShopItemSale");
    tap(kConfirm);
    waitFor("UI_Loot");
    tap(forceGuide::getName_Loot_OKBtn());
    waitUntilGone("UI_Loot");
    settle();
    EXPECT_EQ(player().getResourceValue(E_g_res_type::climb_coin), 380u) << "the Tiger Sword's 120";
    EXPECT_TRUE(showsText("Tiger Sword")) << "the purple goods are still the ones shown";

    tapText("Orange");
    waitForText("Dragon Sword");
    EXPECT_FALSE(showsText("Tiger Sword"));
}

// The dialog stays shut, and the words are the store's own, not those of the good's purchase.
TEST_F(StoreWindow, AClimbGoodOfAFloorNotReachedIsToldInTheStoresWords) {
    // Coins are plentiful, so that the floor alone can stand in the way.
    server.player().state.climb_coin = 500;
    server.player().state.climb_num = 0;
    logIn();
    open(E_g_function::store_equip);
    std::vector<std::string> told;
    // The lambda writes into told by reference, so told is declared first and outlives it.
    const auto hearing = refusalWordsFound.fill([&](const std::string& key) { told.push_back(key); });
    // The second of the blue goods asks for the first floor.
    tap(*findAll("BtnBuy").at(1));
    waitForText("Climb higher in the tower to buy this.");
    // Exactly one key is allowed: words added by the purchase's own check would fail here even if
    // the right ones were told too.
    EXPECT_THAT(told, testing::ElementsAre("ui_store_climb_message_needRank"));
    EXPECT_FALSE(isShown("UI_ShopItemSale"));
}

TEST_F(StoreWindow, TheClimbDialogOffersWhatTheCoinsAndTheLimitAllow) {
    // Blue goods of the sample shop: the first limited to 3 for 30 coins, the third without a limit for 10.
    struct Case {
        uint32_t coins;
        size_t good;
        // Coins divided by the price and rounded down, then kept between 1 and the limit. 75 / 30
        // gives 2; 300 / 30 gives 10, cut to the limit of 3; 20 / 30 gives 0, yet 1 is offered;
        // 5000 / 10 gives 500, cut to 99 for a good without a limit.
        uint32_t most;
    } const cases[] = {{75, 0, 2}, {300, 0, 3}, {20, 0, 1}, {100, 2, 10}, {5000, 2, 99}};
    logIn();
    // Taken once before the loop, so the same goods must answer with a new maxCount after each
    // push.
    const Store::Group blue = StoreKind::storeOf(player(), E_g_function::store_equip)->groups().front();
    for (const Case& each : cases) {
        SCOPED_TRACE(fmt::format("{} coins, good {}", each.coins, each.good));
        // The push carries the new total and not a difference: after 75 and 300, the 20 of the
        // third case must leave 20 coins for the answer to be 1.
        server.player().push<cs_s_push_type::update_resource>({.l = {{idOf(E_g_res_type::climb_coin), each.coins}}});
        settle();
        EXPECT_EQ(blue.goods.at(each.good)->maxCount(), each.most);
    }
}

TEST_F(StoreWindow, TheRecruitShopsCoinsHaveACounterOfTheirOwnThatLeadsToTheirSources) {
    server.player().state.recruit_coin = 1234;
    logIn();
    open(E_g_function::store_recruit);
    EXPECT_EQ(textOf("m_ResGo_Button"), "1234");
    EXPECT_FALSE(isShown("currencies/recruit_coin")) << "not twice";
    EXPECT_EQ(findAll("fullCardEffect").size(), 1u) << "behind the one whole hero alone";
    EXPECT_TRUE(isShown("currencies/money"));
    tap("m_ResGo_Button");
    waitFor("UI_SourceTrace");
    closeWindow();

    tap(forceGuide::getName_RecruitHero());
    waitFor("UI_ShopItemSale");
    EXPECT_EQ(textOf(kConfirm), "Recruit");
    tap(forceGuide::getName_Window_CloseBtn());
    waitUntilGone("UI_ShopItemSale");
    // An item this time: the confirm button that read Recruit for the hero must now read Buy.
    tap(*findAll("BtnBuy").at(1));
    waitForText("You hold ");  // how many of the item the player holds
    EXPECT_EQ(textOf(kConfirm), "Buy") << "goods are bought, as in the other shops";
    EXPECT_EQ(textOf("UI_ShopItemSale/itemDetails/ItemCellDisplay"), "5")
        << "the five Rough Gems that one purchase gives";
}

// The panel marks whether a refresh is left today, beside the count.
TEST_F(StoreWindow, TheRefreshPanelMarksWhetherARefreshIsLeft) {
    logIn();
    open(E_g_function::store_recruit);
    EXPECT_TRUE(isShown("RefreshTimer/canClick"));
    EXPECT_FALSE(isShown("RefreshTimer/noClick"));
    // Uses up the whole daily allowance of the player's VIP level, so that allowed minus used is
    // 0. This changes the server's side alone; the client learns of it from pushCounters.
    localserver::countersToday(server.player()).refresh_recruit_shop_times =
        g_vip_k.at(player().vip()).recruit_shop_refresh_times;
    localserver::pushCounters(server.player());
    settle();
    EXPECT_FALSE(isShown("RefreshTimer/canClick"));
    EXPECT_TRUE(isShown("RefreshTimer/noClick"));
}

// A renewal that the server refuses when the countdown ends is asked once for that end, and again when the purse
// changes.
TEST_F(StoreWindow, ARenewalRefusedAtTheCountdownsEndIsAskedAgainAtTheNextChangeOfCurrency) {
    // A short countdown, so that it ends while the window is open.
    server.player().state.recruit_shop_goods.timer = server.player().timer(3);
    logIn();
    open(E_g_function::store_recruit);
    const auto renewals = [this] { return server.requestCount(cs_request_type::recruit_shop_goods_get); };
    ASSERT_EQ(renewals(), 0);
    // Must be set before the countdown ends, or the first renewal would be granted and nothing
    // would be left to ask again.
    server.refuseNext(cs_request_type::recruit_shop_goods_get, cs_error::function_not_open);
    waitUntil([&] { return renewals() == 1; }, "the renewal at the countdown's end");
    waitForText("That is not open yet.");
    // waitUntil returns at the first request; this extra time gives a wrong repeat the chance to
    // show.
    wait(2);
    EXPECT_EQ(renewals(), 1) << "once for the end";

    server.world().advance(5);
    // Diamonds and not recruit coins: a change of another currency is enough to make the store ask
    // again.
    server.player().push<cs_s_push_type::update_resource>({.l = {{static_cast<uint8_t>(E_g_res_type::diamond), 999}}});
    waitUntil([&] { return renewals() == 2; }, "the renewal asked again");
    settle();
    // This time the renewal is granted, so the asking ends and the count stays at 2 after
    // settling.
    EXPECT_EQ(renewals(), 2);
    EXPECT_TRUE(isShown("RefreshTimer/canClick"));
}

/// The rare goods' table names the whole hero Xun Ziheng, with whom every fresh stock begins: his cell wears the
/// mark, and the items and tokens beside him do not.
TEST_F(StoreWindow, TheRecruitShopMarksTheGoodsThatTheRareTableNamesAndNoOther) {
    logIn();
    open(E_g_function::store_recruit);
    const std::vector<Node*> marks = findAll("rare");
    ASSERT_EQ(marks.size(), 1u);
    EXPECT_THAT(visibleTexts(*marks.front()), testing::ElementsAre("Rare"));
    // The mark hangs directly under its cell, so the texts of its parent tell whose mark it is.
    Node& cell = *marks.front()->parent();
    EXPECT_THAT(visibleTexts(cell), testing::Contains("Xun Ziheng"));
    EXPECT_GT(findAll("goodsName").size(), 1u) << "other goods stand beside him, unmarked";
}

TEST_F(StoreWindow, ARecruitGoodTooDearStillOpensItsDialogWhichTellsWhatIsLacking) {
    server.player().state.recruit_coin = 10;
    logIn();
    open(E_g_function::store_recruit);
    tap(forceGuide::getName_RecruitHero());
    waitFor("UI_ShopItemSale");
    tap(kConfirm);
    waitForText("Recruit Tokens");
    EXPECT_TRUE(isShown("UI_ShopItemSale")) << "the dialog stays for another try";
    // The lack of coins is found on the client, before a request goes out.
    EXPECT_EQ(server.requestCount(cs_request_type::recruit_shop_goods_buy), 0);
}

}  // namespace
}  // namespace legions
