/*
 * Walks through the tower's windows as a player would: the map, the tower, its offer popup, the
 * sweep and its purchase, the shop and the ranking. Tests put the server's player in order before
 * login, or change it later and push the change, then tap and wait for texts. Amounts are compared
 * as differences from a value read just before the step, so the player's starting wealth does not
 * matter to them.
 */
#include "battle/runtime/battle_mgr.h"
#include "engine/services/preferences.h"
#include "goods/goods_targets.h"
#include "localserver/features/player/progress.h"
#include "modes/climb/climb_state.h"
#include "player/player_targets.h"
#include "support/game/as_newly_opened.h"
#include "support/game/battle_journey.h"
#include "support/game/formation_steps.h"

namespace legions {
namespace {

using namespace formationSteps;

class ClimbWindows : public Journey {
protected:
    // Stored preferences outlive a test, and one of them bears on whether the offer pops up by
    // itself, so each test starts without any.
    ClimbWindows() { Preferences::removeAll(); }

    static ClimbState& climb() { return player().feature<ClimbState>(); }

    /// From the town, by the world map's button.
    void climbTheTower() { openFromTheWorldMap(E_g_function::climb, "UI_Climb"); }

    void useTheDaysSweeps(uint8_t bought = 0) {
        cs_daily_appointed& today = localserver::countersToday(server.player());
        // Leaves no sweep, whatever was used before. What is left is added to the used count,
        // corrected by the change in purchases. With 2 free, 1 bought and 3 used, none is left;
        // for 3 bought this gives 3 + 0 + 3 - 1 = 5, just the 2 free and 3 bought. It must come
        // before the next line, which overwrites the old number of purchases.
        today.climb_sweep_times += climb().sweepTimes() + bought - today.buy_climb_sweep_times;
        today.buy_climb_sweep_times = bought;
        localserver::pushCounters(server.player());
        settle();
        wait(0.4f);
    }

    void runningOffer() {
        // Changes only the server's record. The client learns of it by logging in afterwards or by
        // a push. 400 in place of 500 is the "20% off" that the popup shows.
        server.player().state.climb_recommend_equip = {.id = 1,
                                                       .reward = {.hero_equips = {{.id = 2401}}},
                                                       .price = 500,
                                                       .discount_price = 400,
                                                       .res_type = 2,
                                                       .is_valid = true,
                                                       .number = 1,
                                                       .timer = server.player().timer(3600)};
    }

    void confirmTheSweep() {
        // The text names floors 1 to 3, so the player must have passed exactly three.
        waitForText("Sweep floors 1 to 3, and collect their rewards again?");
        tapText("Yes");
        waitFor("UI_Sweep");
        settle();
        waitFor("m_btnObj");
        tap("m_btnObj");
        waitUntilGone("UI_Sweep");
        settle();
    }
};

TEST_F(ClimbWindows, TheMapOpensTheTowerWhoseWonFloorMovesItOnAndWhoseStrangerPays) {
    server.player().state.climb_num = 0;
    server.player().state.climb_events = {{.guid = 91, .event_id = 1}};
    logIn();
    climbTheTower();
    waitForText("Floor 1");
    // With no floor passed the button answers with a message instead of a sweep.
    tap("m_SweepBtn");
    waitForText("Pass a floor of the tower first.");

    const uint32_t coins = player().getResourceValue(E_g_res_type::climb_coin);
    tap("m_FightBtn");
    waitForFormation(*this);
    startBattle(*this);
    BattleField& field = enterTheBattle(*this);
    tap("m_Auto");
    awaitTheResult(*this, field);
    tap("m_CotinueBtn");
    waitUntil([] { return !BattleMgr::inst(); }, "the way out");
    settle();
    EXPECT_EQ(player().getResourceValue(E_g_res_type::climb_coin), coins + 10);

    // The tower comes back with the map, on the next floor.
    waitFor("UI_Climb");
    waitForText("Floor 2");
    // The window that came back after the battle is held against one opened anew, so nothing stale
    // from floor 1 may remain in it.
    expectAsNewlyOpened(*this, "UI_Climb");
    const uint32_t money = player().getResourceValue(E_g_res_type::money);
    tap("m_SurpriseBtn");
    waitForText("A long climb, friend. Will you rest a while and trade?");
    // The second answer is the one that trades; its 5000 money is checked once the dialog has
    // closed.
    tap("m_AnswerBtn2");
    waitUntilGone("UI_Surprise_SelectionDialog");
    settle();
    EXPECT_EQ(player().getResourceValue(E_g_res_type::money), money + 5000);
    EXPECT_TRUE(climb().events().empty());
    EXPECT_FALSE(canTap("m_SurpriseBtn")) << "the stranger has gone";
}

TEST_F(ClimbWindows, AnOfferPopsUpOnceAndASweepAsksAboutItBeforeItsOwnConfirmation) {
    server.player().state.climb_num = 3;
    runningOffer();
    logIn();
    open("UI_Climb");
    waitFor("UI_ClimbPush");
    closeWindow();
    settle();
    EXPECT_FALSE(isShown("UI_ClimbPush")) << "it pops up by itself only once";

    // A moment without an offer lets the next one pop up again.
    cs_climb_recommend_equip& offer = server.player().state.climb_recommend_equip;
    // `offer` refers to the server's own record, not to a copy. So runningOffer() below refills
    // the same object, and the second push sends the new offer.
    offer.is_valid = false;
    server.player().push<cs_s_push_type::climb_recommend_equip_update>(offer);
    settle();
    EXPECT_FALSE(canTap("m_OfferBtn"));
    runningOffer();
    server.player().push<cs_s_push_type::climb_recommend_equip_update>(offer);
    waitFor("UI_ClimbPush");
    closeWindow();
    settle();

    // Two questions come in a row, first about losing the offer and then about the floors. The
    // sweep may be sent only after both have been answered with yes.
    tap("m_SweepBtn");
    waitForText("A sweep ends the tower's offer for you. Sweep anyway?");
    tapText("Yes");
    confirmTheSweep();
    EXPECT_EQ(server.requests<cs_request_type::climb_battle_sweep>().size(), 1u);
}

TEST_F(ClimbWindows, TheOfferIsBoughtFromItsPopupAndTheButtonGoes) {
    server.player().state.climb_num = 3;
    runningOffer();
    logIn();
    // Set before the window opens, so that the popup comes from the button tapped below and not by
    // itself.
    Preferences::setInt("m_warsuperise", 1);
    open("UI_Climb");
    const uint32_t diamonds = player().diamond();
    tap("m_OfferBtn");
    waitFor("UI_ClimbPush");
    waitForText("20% off");
    tap("m_BuyBtn");
    tap(forceGuide::getName_Loot_OKBtn());
    waitUntilGone("UI_Loot");
    settle();
    // The discounted 400 is taken, not the full 500.
    EXPECT_EQ(diamonds - player().diamond(), 400u);
    EXPECT_FALSE(isShown("UI_ClimbPush"));
    EXPECT_FALSE(canTap("m_OfferBtn"));
}

TEST_F(ClimbWindows, WithoutSweepsLeftTheButtonBuysOneAtItsPriceUntilTheDaysPurchasesRunOut) {
    server.player().state.climb_num = 3;
    logIn();
    open("UI_Climb");
    useTheDaysSweeps();
    const uint8_t allowance = climb().buyAllSweepTimes();
    // The label counts the purchases still open against the day's allowance, so both numbers are
    // equal before the first one.
    waitForText(fmt::format("Buy a sweep {}/{}", allowance, allowance));
    waitForText("20");
    const uint32_t diamonds = player().diamond();
    tap("m_SweepBtn");
    waitUntil([] { return climb().sweepTimes() == 1; }, "the sweep bought");
    EXPECT_EQ(diamonds - player().diamond(), 20u);
    // The same button now sweeps, because a sweep is left; with none left it had bought one.
    tap("m_SweepBtn");
    confirmTheSweep();

    // Marks every purchase of the day as made and every sweep as used, so the button has nothing
    // to sell.
    useTheDaysSweeps(allowance);
    waitForText(fmt::format("Buy a sweep 0/{}", allowance));
    tap("m_SweepBtn");
    waitForText("No sweeps are left to buy today.");
    // Short of the price as well, the player is told so and offered no other way to pay.
    player().updateResources({.l = {{idOf(E_g_res_type::diamond), 0}}});
    // The diamonds were set to 0 in the client alone. Now both grounds for a refusal hold, and the
    // spent allowance has to be the one told.
    tap("m_SweepBtn");
    waitForText("No sweeps are left to buy today.");
    EXPECT_FALSE(showsText("You are short of diamonds."));
    // The one request is the purchase made at the start; neither of the later taps sent another.
    EXPECT_EQ(server.requests<cs_request_type::climb_buy_sweep_times>().size(), 1u);

    tap("m_ShopBtn");
    waitFor("UI_Store");
    waitForText("Ironbound Sword");
    const uint32_t coins = player().getResourceValue(E_g_res_type::climb_coin);
    // The first button belongs to the good limited to 3 at 30 coins, so one piece leaves "2 left
    // today".
    tap(*findAll("BtnBuy").at(0));
    waitFor("UI_ShopItemSale");
    tap(forceGuide::getName_ShopItemSale_Buy());
    tap(forceGuide::getName_Loot_OKBtn());
    waitUntilGone("UI_Loot");
    settle();
    EXPECT_EQ(coins - player().getResourceValue(E_g_res_type::climb_coin), 30u);
    waitForText("2 left today");
}

TEST_F(ClimbWindows, TheRankButtonOpensTheTowersBestClimbers) {
    logIn();
    climbTheTower();
    tap("m_RankBtn");
    waitFor("UI_SmallRank");
    settle();
    // The latest request is the one that the window made; its type is a byte, hence the cast.
    EXPECT_EQ(server.requests<cs_request_type::show_rank_request>().back().type,
              static_cast<uint8_t>(E_g_ranks_type::climb));
}

}  // namespace
}  // namespace legions
