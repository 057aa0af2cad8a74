/*
 * Plays the shops as a player would: the table shops, the mall, the wandering merchant and the
 * exchange of codes. Cases seed the server's player, log in, buy by taps, and compare the client's
 * bag and purse with the prices. Many then go past the window and call the goods' own purchase,
 * since a greyed button alone does not prove that the goods refuse too. Counting requests shows
 * which refusals are the client's. The merchant has a fixture of his own, which sets the odds of
 * his coming and fights story battles to bring him.
 */
#include "battle/runtime/battle_mgr.h"
#include "engine/templates/template.h"
#include "engine/ui/controls/control.h"
#include "engine/ui/layout/ui_rect.h"
#include "goods/goods_targets.h"
#include "goods/shops/mall_state.h"
#include "goods/shops/mystic_shop_state.h"
#include "goods/shops/shop_state.h"
#include "modes/modes_targets.h"
#include "modes/story/story_open_data.h"
#include "modes/story/sweep_report.h"
#include "player/functions/func_util.h"
#include "player/items/items.h"
#include "player/widgets/ui_player_state.h"
#include "simulation/field/battle_field.h"
#include "support/engine/missing_texts.h"
#include "support/game/formation_steps.h"
#include "support/game/journey.h"
#include "support/game/short_battles.h"
#include "support/game/told.h"
#include "tables/rows.h"
#include "town/room/room.h"
#include "ui/dialogs/ui_dlg_mgr.h"
#include "ui/widgets/toggles/ui_toggle.h"
#include "ui/windows/target_names.h"

namespace legions {
namespace {

using testing::HasSubstr;

constexpr uint16_t kSupplyChest = 201;
constexpr uint16_t kMerchant = 6;
// The purchase dialog's buy button, named by the same function that the guide uses, so the tests
// follow if its path changes.
const std::string kConfirm = forceGuide::getName_ShopItemSale_Buy();

class ShopJourney : public Journey {
protected:
    // Leaves the player with no items and no real diamonds, so that counts start from zero and a
    // shortage cannot be paid in another way. It logs in, so further seeding has to come before
    // it.
    void visit(E_g_function shop, uint32_t diamonds) {
        cs_player_state& state = server.player().state;
        state.items.clear();
        state.diamond = diamonds;
        state.diamond_real = 0;
        logIn();
        FuncUtil::OpenWindowByFunctionType(shop);
        settle();
    }

    // Places count the buy buttons on screen from zero, and too high a place throws. A greyed
    // button is tapped all the same, which is how the tests show that nothing opens.
    void choose(int place) {
        tap(*findAll("BtnBuy").at(static_cast<size_t>(place)));
        settle();
    }

    Button& buyButton(int place) { return findAll("BtnBuy").at(static_cast<size_t>(place))->get<Button>(); }

    // Needs the exchange window open. The answer comes later, so callers wait for its text or its
    // loot.
    void redeem(const std::string& code) {
        type("UI_Exchange/input", code);
        tapText("Redeem");
    }

    static uint32_t chests() { return player().feature<Items>().count(kSupplyChest); }
    static uint32_t diamonds() { return player().getResourceValue(E_g_res_type::diamond); }
};

// Goods whose item is the guided one get a buy button under another name, and their dialog stays
// open after the purchase.
TEST_F(ShopJourney, TheBattleStoresGuidedGoodsHaveABuyButtonOfTheirOwnAndTheDialogStays) {
    constexpr uint16_t kGuided = 31001;
    startManager();
    // Copies the chest's row and changes the id alone, so that nothing else can account for the
    // difference between the two goods.
    g_item guided = g_item_k.at(kSupplyChest);
    guided.id = kGuided;
    g_item_k.put(guided);
    // Puts both goods into shop 7 before the login, so the client's shop already holds them when
    // it is read. Each is one piece for 30 diamonds.
    for (const auto [goods, item] : {std::pair<uint16_t, uint16_t>(1, kSupplyChest), {2, kGuided}})
        g_shop_k.put({.id = 7,
                      .goods_id = goods,
                      .reward_type = uint8_t(E_g_reward_type::item),
                      .template_id = item,
                      .num = 1,
                      .need_res = 30,
                      .res_type = uint8_t(E_g_res_type::diamond)});
    server.player().state.items.clear();
    server.player().state.diamond = 100;
    logIn();
    const auto& store = player().feature<ShopState>().shopStates.at(7);

    openPurchaseDialog(store.at(1));
    settle();
    EXPECT_TRUE(isShown(kConfirm));
    closeWindow();
    openPurchaseDialog(store.at(2));
    settle();
    tap(forceGuide::getName_Shop_GuidedGoods());
    dismissLoot();
    EXPECT_EQ(player().feature<Items>().count(kGuided), 1u);
    EXPECT_EQ(diamonds(), 70u);
    EXPECT_TRUE(isShown("UI_ShopItemSale"));

    // Leaves the client one diamond short of the 30 while the dialog is still open, so the same
    // button now has to refuse.
    player().updateResources({.l = {{idOf(E_g_res_type::diamond), 29}}});
    settle();
    tap(forceGuide::getName_Shop_GuidedGoods());
    waitForText("Not enough Diamonds.");
    EXPECT_EQ(server.requestCount(cs_request_type::shop_buy), 1) << "one short of the price";
}

// A count of none costs nothing, so the purse is no ground to refuse it. It needs an error of its
// own, checked before anything is sent.
TEST_F(ShopJourney, ATableShopsPurchaseOfNoneIsRefusedUnsentAsNoneAndNotAsALackOfItsPrice) {
    startManager();
    g_shop_k.put({.id = 7,
                  .goods_id = 1,
                  .reward_type = uint8_t(E_g_reward_type::item),
                  .template_id = kSupplyChest,
                  .num = 1,
                  .need_res = 30,
                  .res_type = uint8_t(E_g_res_type::diamond)});
    server.player().state.diamond = 100;
    logIn();
    const auto& goods = player().feature<ShopState>().shopStates.at(7).at(1);
    // Zero comes first and must leave no trace: the purchase of one that follows still succeeds,
    // and its request is the only one counted.
    for (const auto& [count, expected] :
         {std::pair<uint32_t, const char*>{0, "ui_failTips_shop_NumError"}, {1, "done"}}) {
        // A fresh answer for each round, so that one left from the round before cannot pass for
        // this one.
        std::optional<std::string> told;
        goods->purchase(count, Told{&told});
        settle();
        EXPECT_EQ(told, expected) << count;
    }
    EXPECT_EQ(server.requestCount(cs_request_type::shop_buy), 1);
}

// Two taps raise the counter from one to three: 3 × 50 = 150, which leaves 50 of the 200 diamonds.
TEST_F(ShopJourney, BuysThreeBoxesInTheMall) {
    visit(E_g_function::mall, 200);
    choose(0);
    tap("BtnAdd");
    tap("BtnAdd");
    EXPECT_EQ(textOf("totalprice"), "150");
    tap(kConfirm);
    waitFor("UI_Loot/=Supply Chest");
    dismissLoot();
    EXPECT_EQ(chests(), 3u);
    EXPECT_EQ(diamonds(), 50u);
}

// The add buttons of money and diamonds lead to the mall's page of goods bought with ingots, not to its first page.
TEST_F(ShopJourney, MoneyAndDiamondsAddButtonsOpenTheMallOnItsTreasures) {
    logIn();
    for (const E_g_res_type currency : {E_g_res_type::diamond, E_g_res_type::money}) {
        SCOPED_TRACE(enumName(currency));
        // Builds a canvas for the bar alone, so the add button can be tapped with no window open.
        // The name gives the path used for the tap below.
        Node& purse = Template::parse(R"(<Canvas name="purse" sortingOrder="100"><ResourceBar name="bar"/></Canvas>)")
                          ->instantiate();
        UI_PlayerState& bar = purse.child("bar").get<UI_PlayerState>();
        // Money is given an add button only at the front.
        bar.AddToFirst(currency, true);
        bar.Show();
        settle();
        tap("purse/" + enumName(currency) + "/add");
        waitFor("UI_Mall/goodsID_11");
        settle();
        EXPECT_FALSE(isShown("UI_Mall/goodsID_1")) << "the first page's goods";
        // The text found is the caption, and the toggle to ask is on its parent.
        const Node& treasures = *find("UI_Mall/toggleContainer/=Treasures")->parent();
        EXPECT_TRUE(treasures.get<UIToggle>().Checked());
        // Both rounds use the same names, so the bar and the mall must be gone before the next one
        // starts, or its waits would be met by what the first left behind.
        purse.destroy();
        closeWindow();
        waitUntilGone("UI_Mall");
    }
    FuncUtil::OpenWindowByFunctionType(E_g_function::mall);
    waitFor("UI_Mall/goodsID_1");
    EXPECT_FALSE(isShown("UI_Mall/goodsID_11")) << "elsewhere the mall opens on its first page";
}

// Buys all that the day allows, then tries again twice: by the greyed button, and by the goods'
// own purchase.
TEST_F(ShopJourney, StopsAtTheDailyLimitAndOpensNothingMore) {
    visit(E_g_function::mall, 1000);
    choose(1);
    tapText("Max");
    tap(kConfirm);
    dismissLoot();
    // The most that could be chosen cost 200 of the 1000, so it was the limit that stopped the
    // purchase and not the purse.
    EXPECT_EQ(diamonds(), 800u);
    waitForText("Sold out today");

    EXPECT_FALSE(buyButton(1).interactable());
    choose(1);
    EXPECT_FALSE(isShown("UI_ShopItemSale"));

    // Taken after the real purchase, so the check at the end counts only what the second attempt
    // sends.
    const int bought = server.requestCount(cs_request_type::buy_mall_goods);
    const auto& goods = player().feature<MallState>().mall_goods();
    // Looks for goods that have a limit with nothing left of it, rather than for a fixed id.
    const auto spent = std::ranges::find_if(
        goods, [](const auto& entry) { return entry.second->isLimitTimes() && entry.second->remainTimes() == 0; });
    ASSERT_NE(spent, goods.end());
    std::optional<std::string> told;
    // An empty text stands for a purchase that went through, while no value at all means that no
    // answer came.
    spent->second->purchase(1, [&](const Verdict& verdict) { told = verdict.done() ? "" : verdict.refusal().code(); });
    settle();
    EXPECT_EQ(told, "AlreadyMaxTimes") << "asked once more";
    EXPECT_EQ(server.requestCount(cs_request_type::buy_mall_goods), bought);
}

TEST_F(ShopJourney, AMallGoodsLimitStandsUnderWhatItDemands) {
    cs_player_state& state = server.player().state;
    // Level 20 and VIP 5 fall short of what goods 13 and 14 ask, level 30 and VIP 8, so both
    // demands are still shown.
    state.player_info.level = 20;
    state.player_info.vip = 5;
    visit(E_g_function::mall, 0);
    tapText("Treasures");
    settle();
    EXPECT_EQ(textOf("goodsID_11/limit"), "2 left today") << "a limit alone";
    EXPECT_EQ(textOf("goodsID_13/limit"), "From level 30") << "a demand alone";
    EXPECT_EQ(textOf("goodsID_14/limit"), "From VIP 8\n1 left today") << "both, the limit under the demand";
}

// With 49 diamonds the first goods, at 50, are one short, while the second can still be bought.
// The button is thus judged by each price and not by the shop as a whole.
TEST_F(ShopJourney, SellsNothingForTooLittleMoney) {
    visit(E_g_function::mall, 49);
    EXPECT_FALSE(buyButton(0).interactable());
    EXPECT_TRUE(buyButton(1).interactable());
    choose(0);
    EXPECT_FALSE(isShown("UI_ShopItemSale"));
    EXPECT_EQ(chests(), 0u);
    EXPECT_EQ(diamonds(), 49u);

    const auto& goods = player().feature<MallState>().mall_goods();
    // Goods priced in diamonds above the 49 he has. Those of other currencies are passed over,
    // since the refusal has to name diamonds.
    const auto dear = std::ranges::find_if(goods, [](const auto& entry) {
        return entry.second->offer().currency == E_g_res_type::diamond && entry.second->needResValue() > 49;
    });
    ASSERT_NE(dear, goods.end());
    std::optional<Verdict> told;
    dear->second->purchase(1, [&](const Verdict& verdict) { told = verdict; });
    settle();
    ASSERT_TRUE(told && told->refused());
    EXPECT_EQ(told->refusal().lackingCurrency(), E_g_res_type::diamond) << "asked all the same";
    EXPECT_EQ(server.requestCount(cs_request_type::buy_mall_goods), 0);
}

// Here the refusal comes from the server, unlike in the test above.
TEST_F(ShopJourney, ShowsARefusalAndLowersTheWaitingScreen) {
    visit(E_g_function::mall, 200);
    choose(0);
    // Empties the purse on the server without a push. The client still counts 200 diamonds and
    // sends the request, which the server then turns down.
    server.player().state.diamond = 0;
    tap(kConfirm);
    waitForText("You cannot afford that.");
    settle();
    EXPECT_FALSE(isShown("UI_Loot"));
    EXPECT_EQ(chests(), 0u);
}

// The goods cost 30 and the first refresh 20, so 100 diamonds fall to 70 and then to 50. The next
// refresh is dearer, at 30.
TEST_F(ShopJourney, BuysFromTheMerchantAndRefreshesHisGoods) {
    visit(E_g_function::store_mystic, 100);
    choose(0);
    tap(kConfirm);
    dismissLoot();
    EXPECT_EQ(chests(), 1u);
    EXPECT_EQ(diamonds(), 70u);
    EXPECT_TRUE(isShown("UI_Store/sold"));

    tap("BtnRefresh");
    waitUntilGone("UI_Store/sold");
    settle();
    EXPECT_EQ(diamonds(), 50u);
    EXPECT_EQ(textOf("BtnRefresh/cost"), "30");

    cs_uint8& spent = server.player().state.mystic_shop_times;
    // Uses up the day's refreshes for his VIP level. The push is needed because the client judges
    // by its own count.
    spent.value = g_vip_k.at(player().vip()).mystic_shop_refresh_times;
    server.player().push<cs_s_push_type::mystic_shop_times_update>(spent);
    settle();
    tap("BtnRefresh");
    waitForText("No refreshes are left.");
    // Only the first refresh was sent. With 50 diamonds left and a price of 30, money was not what
    // stopped the second.
    EXPECT_EQ(server.requestCount(cs_request_type::refresh_mystic_shop_items), 1) << "none is asked past the day's";
    EXPECT_EQ(diamonds(), 50u);
}

TEST_F(ShopJourney, AConfirmTappedTwiceBuysOnce) {
    visit(E_g_function::store_mystic, 100);
    choose(0);
    // The spot is taken before the first tap, because the button may be gone by the second. Both
    // taps then land on the same point, as a quick double tap would.
    const Vec2 confirm = UiRect::of(*find(kConfirm)).worldBounds().center();
    tapAt(confirm);
    tapAt(confirm);
    dismissLoot();
    // One request, one chest and 30 diamonds spent: the second tap must not reach the server, even
    // as a purchase to be refused.
    EXPECT_EQ(server.requestCount(cs_request_type::buy_mystic_shop_items), 1);
    EXPECT_EQ(chests(), 1u);
    EXPECT_EQ(diamonds(), 70u);
}

// Unlike the mall's, these goods can be tapped when they cannot be bought, and the window gives
// the reason. The first purchase costs 30 of the 40 diamonds.
TEST_F(ShopJourney, TheMerchantsWindowTellsWhyHisGoodsCannotBeBought) {
    visit(E_g_function::store_mystic, 40);
    choose(0);
    tap(kConfirm);
    dismissLoot();

    choose(0);
    waitForText("That is sold out.");
    EXPECT_FALSE(isShown("UI_ShopItemSale"));
    // The second costs 36 of the 10 diamonds left.
    choose(1);
    waitForText("Not enough Diamonds.");
    EXPECT_FALSE(isShown("UI_ShopItemSale"));
    EXPECT_EQ(diamonds(), 10u);

    const int bought = server.requestCount(cs_request_type::buy_mystic_shop_items);
    std::optional<std::string> told;
    // Asks the goods straight, past the window. They must refuse from their own state, so the
    // count of requests taken above stays the same.
    player().feature<MysticShopState>().items().front()->buy(
        [&](const Verdict& verdict) { told = verdict.done() ? "" : verdict.refusal().code(); });
    settle();
    EXPECT_EQ(told, "AlreadyBuy") << "what he bought, asked once more";
    EXPECT_EQ(server.requestCount(cs_request_type::buy_mystic_shop_items), bought);
}

TEST_F(ShopJourney, AnnouncesAMerchantWhoArrivesAndLeadsToHim) {
    // Takes the goods off the server before the login, so the town starts without the merchant,
    // and keeps them to send him later.
    cs_mystic_shop_items goods = std::exchange(server.player().state.mystic_shop_items, {});
    logIn();
    EXPECT_FALSE(Room::inst()->isNpcExist(kMerchant));

    // The notice shows whole minutes. The 30 seconds on top keep it at 65 while the test waits for
    // him to appear.
    goods.timer = server.player().timer(65 * 60 + 30);
    server.player().push<cs_s_push_type::new_mystic_shop_items>(goods);
    waitUntil([] { return Room::inst()->isNpcExist(kMerchant); });
    CheckAndOpenMysticStore();
    waitForText("65 more minutes");
    tapText("Visit him");
    // The way to him may end at his talk or at his shop, so either will do.
    waitUntil([this] { return isShown("UI_Store") || isShown("UI_Talk"); });
}

TEST_F(ShopJourney, HisNoticeOutsideTheTownLeadsBackToTownAndToHim) {
    logIn();
    // The way back below can only lead to him if he is in the town to begin with.
    ASSERT_TRUE(Room::inst()->isNpcExist(kMerchant));
    shortenBattles<cs_request_type::story_battle_start>(server, true);
    formationSteps::openStoryFormation(*this);
    formationSteps::startBattle(*this);
    // The town must be gone as well as the battle begun, or the later wait for the town would be
    // met at once.
    waitUntil([] { return BattleMgr::inst() && !Room::inst(); }, "the battle");
    NPCNoticeData notice;
    notice.npcId = kMerchant;
    open("UI_NPCNotice", notice);
    tapText("Visit him");
    waitUntil([] { return static_cast<bool>(Room::inst()); }, "the town");
    waitUntil([this] { return isShown("UI_Store") || isShown("UI_Talk"); });
}

/// The merchant is away, and the won fights of the story bring him by these odds.
class MerchantJourney : public Journey {
protected:
    void SetUp() override {
        // A timer that has run out means that he is not there. It is set before the login, so the
        // client starts without him.
        server.player().state.mystic_shop_items.timer = server.player().timer(0);
        logIn();
    }

    /// Until the next change of scene, which loads the tables again.
    void chances(float chance, int guarantee) {
        // Remembered because the tables lose these rows at a change of scene, and the next fight
        // has to put them back.
        chance_ = chance;
        guarantee_ = guarantee;
        g_global_var_k.put({.id = idOf(E_g_global_var::mystic_shop_new_story_prob), .val_float = chance});
        g_global_var_k.put({.id = idOf(E_g_global_var::mystic_shop_guarantee), .val_int = guarantee});
        // He stays 3600 seconds, long enough for the minute that a test lets pass.
        g_global_var_k.put({.id = idOf(E_g_global_var::mystic_shop_dur), .val_int = 3600});
    }

    /// A battle of the first chapter won by taps, and left for the town.
    void fight() {
        shortenBattles<cs_request_type::story_battle_start>(server, true);
        formationSteps::openStoryFormation(*this);
        formationSteps::startBattle(*this);
        waitUntil([] { return BattleMgr::inst() && BattleMgr::inst()->bf().isInitFinished(); }, "the battle");
        // Entering the battle has loaded the tables again, so the odds are put back once it is
        // ready and before it is won.
        chances(chance_, guarantee_);
        // A battle takes longer than other waits, so the patience is raised for this one and set
        // back right after.
        const int usual = std::exchange(patience, 30 * 300);
        waitFor("m_CotinueBtn");
        patience = usual;
        tap("m_CotinueBtn");
        waitUntil([] { return static_cast<bool>(Room::inst()); }, "the town");
        settle();
    }

    static bool merchantInTown() { return Room::inst()->isNpcExist(kMerchant); }

private:
    float chance_ = 0;
    int guarantee_ = 0;
};

TEST_F(MerchantJourney, ComesAfterSoManyWonFightsOfTheStoryAndHisNoticeLeadsToHim) {
    // With a chance of 0 luck cannot bring him. The guarantee of 2 must, so he is missing after
    // the first fight and there after the second.
    chances(0, 2);
    fight();
    EXPECT_FALSE(merchantInTown());
    EXPECT_FALSE(isShown("UI_NPCNotice"));

    fight();
    waitForText("more minutes");
    EXPECT_TRUE(merchantInTown());
    tapText("Visit him");
    waitUntil([this] { return isShown("UI_Store") || isShown("UI_Talk"); });
}

TEST_F(MerchantJourney, MayComeAfterASweepAndStaysHisTimeThrough) {
    // A chance of 1 with no guarantee: the first sweep is sure to bring him.
    chances(1, 0);
    open("UI_Story_Battle", StoryStageParam(1));
    tap(forceGuide::getName_Story_Index(5));
    settle();
    tap("OneSweepBtn");
    waitFor("UI_Loot");
    pressBack();
    waitForText("more minutes");
    EXPECT_TRUE(merchantInTown());

    // Names the notice in the path, since the story window below stays open and is needed for the
    // second sweep.
    tap("UI_NPCNotice/" + forceGuide::getName_Window_CloseBtn());
    waitUntilGone("UI_NPCNotice");
    const cs_timer stay = server.player().state.mystic_shop_items.timer;
    // Lets a minute pass, so that a stay started anew by the second sweep would differ from the
    // one kept above.
    server.world().advance(60);
    tap("OneSweepBtn");
    waitFor("UI_Loot");
    pressBack();
    settle();
    EXPECT_FALSE(isShown("UI_NPCNotice")) << "he was there already";
    EXPECT_EQ(server.player().state.mystic_shop_items.timer, stay);
}

TEST_F(MerchantJourney, HisNoticeTellsHisTimeFromItsFirstFrame) {
    chances(1, 0);
    open("UI_Story_Battle", StoryStageParam(1));
    tap(forceGuide::getName_Story_Index(5));
    settle();
    tap("OneSweepBtn");
    waitFor("UI_Loot");
    pressBack();
    // Goes one frame at a time and stops at the first that shows the notice. Settling would skip
    // past a text that is filled in a moment late. After 120 frames it gives up, and the assertion
    // below reports it.
    for (int frame = 0; frame < 120 && !isShown("UI_NPCNotice"); ++frame) step();
    ASSERT_TRUE(isShown("UI_NPCNotice"));
    EXPECT_THAT(missingTextsOnScreen(), testing::IsEmpty());
}

// The purse and the bag start empty, so the 200 diamonds and two chests all come from the code.
// The chests are counted after the second try, which must add none.
TEST_F(ShopJourney, RedeemsACodeOnce) {
    visit(E_g_function::exchange, 0);
    redeem("NONSENSE");
    waitForText("There is no such code.");
    redeem("WELCOME");
    dismissLoot();
    EXPECT_EQ(diamonds(), 200u);
    redeem("WELCOME");
    waitForText("That code has been used.");
    EXPECT_EQ(chests(), 2u);
}

// The input takes as many characters of any width as a code may have; one too long in bytes for the request is no
// code either, and is told so without asking.
TEST_F(ShopJourney, ACodeOfMoreBytesThanARequestCarriesIsNoSuchCode) {
    visit(E_g_function::exchange, 0);
    std::string wide;
    // This character takes three bytes in UTF-8, so 64 of them make 192 bytes.
    for (int one = 0; one < 64; ++one) wide += "\u4E2D";
    redeem(wide);
    waitForText("There is no such code.");
    EXPECT_EQ(server.requestCount(cs_request_type::exchange), 0);
    // Guards against a general failure text in place of the one about the code.
    EXPECT_FALSE(showsText("That cannot be done right now."));
}

// Each refusal of the server must have a text that tells the player what is wrong, and not a
// common one.
TEST_F(ShopJourney, TellsTheServersRefusalsOfACodeInTheirOwnWords) {
    struct Case {
        cs_error code;
        const char* told;
    };
    visit(E_g_function::exchange, 0);
    for (const Case& each : {Case{cs_error::exchange_already_used_same, "You have already had this gift."},
                             Case{cs_error::exchange_not_enough_level, "Your level is too low for that code."},
                             Case{cs_error::exchange_timeout, "That code has expired."}}) {
        SCOPED_TRACE(enumName(each.code));
        // Takes the last round's message down, so the wait below can only be met by this round's.
        UIDlgMgr::hideMessage();
        // The code itself is a good one and has not been used here, so the refusal comes from this
        // line alone.
        server.refuseNext(cs_request_type::exchange, each.code);
        redeem("WELCOME");
        waitForText(each.told);
    }
    EXPECT_TRUE(isShown("UI_Exchange")) << "the window stays for another code";
}

}  // namespace
}  // namespace legions
