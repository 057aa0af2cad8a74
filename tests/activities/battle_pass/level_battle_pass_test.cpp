/*
 * Plays the level pass and the growth gift through their windows against a local server, and
 * checks balances, claim states, hint dots and the number of requests sent. The server's player is
 * shaped before logIn, so that the client starts from that state; where the server's copy is
 * changed later, a push has to follow. The two features meet at one step of the pass, whose claim
 * unlocks the gift. Balances are compared as differences, read just before the claim that should
 * change them.
 */
#include "activities/battle_pass/level_battle_pass_state.h"
#include "activities/growth_gift/growth_gift_state.h"
#include "activities/hub/hub_hints.h"
#include "activities/hub/hub_records.h"
#include "player/player_targets.h"
#include "support/game/go_ways.h"
#include "support/game/purchase_journey.h"
#include "support/game/told.h"
#include "tables/rows.h"
#include "ui/dialogs/ui_dlg_mgr.h"
#include "ui/hints/hint_mgr.h"

namespace legions {
namespace {

using Request = cs_request_type;
using CanGet = LevelBattlePassStateCell::canGetrwds;

// In seconds, for the timers of the gift.
constexpr uint32_t kDay = 86400;
constexpr uint8_t kUnlockLevel = 10;

/// A veteran of level 12 who has claimed nothing of the pass and not bought it.
class LevelBattlePassJourney : public PurchaseJourney {
protected:
    // Level 12 puts the unlock step 10 within reach and step 13 beyond it. A test that needs
    // another level sets it before logIn.
    void SetUp() override { server.player().state.player_info.level = 12; }

    static LevelBattlePassState& pass() { return player().feature<LevelBattlePassState>(); }
    static const LevelBattlePassStateCell& step(uint8_t level) { return *pass().RewardCells().at(level); }
    static GrowthGiftState& gift() { return player().feature<GrowthGiftState>(); }

    void openPass() { open("UI_Benefit", BenefitData(E_g_activity_type::level_battle_pass)); }

    /// By the town's benefits button and the pass's tab.
    void openPassFromTheTown() {
        tap(forceGuide::getName_MainButton_Button(E_g_function::benefit));
        waitFor("UI_Benefit");
        settle();
        tap("tab_level_battle_pass");
        settle();
    }

    // Only for a claim that pays out at once. Where a question, another window or a refusal is
    // expected, the tests tap the button themselves.
    void claim(uint8_t level) {
        tap("pass_level_" + std::to_string(level) + "/Button");
        dismissLoot();
    }

    /// The dots are checked once a second.
    bool stepLit(uint8_t level) {
        // A little over the second between two checks, so that at least one has run since the last
        // change.
        wait(1.1f);
        const auto hub = HintMgr::Instance()->GetHintSystem<BenefitHint>();
        const auto node = hub->child(E_g_activity_type::level_battle_pass);
        // The hint's children are found by position, not by level, so this counts along
        // RewardCells and relies on both having the same order. With steps 1, 2 and 3, level 3 is
        // child 2.
        size_t index = 0;
        for (const auto& [id, cell] : pass().RewardCells()) {
            if (id == level) return node->childSystems().at(index)->IsHint;
            ++index;
        }
        return false;
    }
};

TEST_F(LevelBattlePassJourney, ASecondClaimAsksForThePassWhichPaysAndClosesOnItsPush) {
    server.player().state.player_info.level = 1;
    logIn();
    openPass();
    const uint32_t money = player().playerMoney();
    claim(1);
    EXPECT_EQ(player().playerMoney(), money + 500) << "the free reward alone";
    // The free reward is taken and the paid one still waits for the pass; the same step can be
    // claimed a second time once the pass is bought.
    EXPECT_EQ(step(1).CanClaim(), CanGet::continue_get);
    EXPECT_EQ(textOf("pass_level_1/ButtonText"), "Go on");
    EXPECT_FALSE(stepLit(1)) << "a step that waits for the pass is not lit";

    tap("pass_level_1/Button");
    waitForText("The reward with the pass needs the pass. Buy it now?");
    tapText("Yes");
    waitFor("UI_LevelBattlePassPurchased");
    EXPECT_EQ(textOf("UI_LevelBattlePassPurchased/ButtonText"), "$19.99");
    tap("UI_LevelBattlePassPurchased/Buy");
    // The window is not closed by the test: it has to go by itself once the purchase is through.
    waitUntilGone("UI_LevelBattlePassPurchased");
    EXPECT_TRUE(pass().IsPurchased());
    EXPECT_FALSE(UIDlgMgr::isWaiting());
    EXPECT_EQ(step(1).CanClaim(), CanGet::ok);
    EXPECT_TRUE(stepLit(1)) << "after the purchase the same step is lit again";

    // Read after the purchase, so that the difference of 10 comes from the claim alone.
    const uint32_t diamonds = player().diamond();
    claim(1);
    EXPECT_EQ(player().diamond(), diamonds + 10) << "the paid reward";
    EXPECT_EQ(step(1).CanClaim(), CanGet::alreadyget);
    EXPECT_TRUE(step(1).csData().paid_reward);
    EXPECT_FALSE(stepLit(1));

    tap("BuyBtn");
    waitForText("You have bought the pass already.");
}

TEST_F(LevelBattlePassJourney, AStepFirstClaimedAfterThePurchaseTakesBothRewards) {
    server.player().state.purchase_level_battle_pass = true;
    logIn();
    openPass();
    const uint32_t money = player().playerMoney();
    const uint32_t diamonds = player().diamond();
    claim(1);
    EXPECT_TRUE(step(1).csData().free_reward && step(1).csData().paid_reward);
    // One claim pays both: 500 of the free reward and 2000 of the paid one, 2500 together.
    EXPECT_EQ(player().playerMoney(), money + 500 + 2000);
    EXPECT_EQ(player().diamond(), diamonds + 10);
    EXPECT_EQ(step(1).CanClaim(), CanGet::alreadyget);
}

TEST_F(LevelBattlePassJourney, TheUnlockLevelBringsTheGrowthGiftWhichAsksBeforeItsLastDay) {
    // With the free rewards of steps 1 to 9 taken and no pass bought, step 10 is the first one
    // claimable, and the page opens there without any dragging.
    for (uint8_t level = 1; level < kUnlockLevel; ++level)
        server.player().state.level_battle_pass_rewards.push_back({.level = level, .free_reward = true});
    logIn();
    // Hidden at first, so that its being there later can be put down to the claim.
    EXPECT_FALSE(isShown(forceGuide::getName_MainButton_Button(E_g_function::growthgift)));
    openPassFromTheTown();
    // Not by claim(), because the gift's window comes up with the loot and is waited for before
    // the loot is confirmed.
    tap("pass_level_" + std::to_string(kUnlockLevel) + "/Button");
    waitFor("UI_GrowthGift");
    EXPECT_TRUE(pass().TrueChargeGrowthPackUnlock());
    EXPECT_EQ(gift().CurrentDay(), 1);
    tap(forceGuide::getName_Loot_OKBtn());
    settle();

    tap("UI_GrowthGift/Claim");
    waitForText("The gift grows until its last day. Claim it now all the same?");
    tapText("No");
    settle();
    // Saying no must end the matter in the client, before anything is sent.
    EXPECT_EQ(server.requestCount(Request::get_growth_gift_reward), 0);

    // Back in town, its button waits for the gift, and opens it again.
    pressBack();
    settle();
    closeWindow();
    waitUntilGone("UI_Benefit");
    EXPECT_TRUE(isShown(forceGuide::getName_MainButton_Button(E_g_function::growthgift)));
    tap(forceGuide::getName_MainButton_Button(E_g_function::growthgift));
    waitFor("UI_GrowthGift");
    const uint32_t diamonds = player().diamond();
    tap("UI_GrowthGift/Claim");
    waitForText("The gift grows until its last day. Claim it now all the same?");
    tapText("Yes");
    dismissLoot();
    EXPECT_FALSE(isShown("UI_GrowthGift"));
    EXPECT_EQ(player().diamond(), diamonds + 100) << "the first day's gift";
    EXPECT_TRUE(gift().IsGet());
    EXPECT_FALSE(isShown(forceGuide::getName_MainButton_Button(E_g_function::growthgift)))
        << "the button goes once the gift is taken";
}

TEST_F(LevelBattlePassJourney, EveryClaimOfTheUnlockStepRaisesTheUnlockAndNoOtherDoes) {
    logIn();
    int raised = 0;
    Owner listener;
    // Subscribed before the first claim, so that the count covers all of them.
    pass().trueChargeGrowthPackUnlockEvent.subscribe(&listener, [&] { ++raised; });
    // Claims through the state itself, without a window. The callback writes to a local by
    // reference, so the wait below also keeps that local alive until the answer has come.
    const auto claimStep = [&](uint8_t level) {
        std::optional<bool> answer;
        pass().RewardCells().at(level)->GetReward(
            [&](const Verdict& verdict, const cs_rewards&) { answer = verdict.done(); });
        waitUntil([&] { return answer.has_value(); }, "the claim");
        EXPECT_EQ(answer, true);
    };
    // The step just below the unlock shows that the event belongs to that one step, not to claims
    // in general.
    claimStep(9);
    EXPECT_EQ(raised, 0);
    claimStep(kUnlockLevel);
    EXPECT_EQ(raised, 1);
    // Changing the server's copy alone would leave the client believing that the pass is not
    // bought; the push tells it, and settle lets it take that in before the next claim.
    server.player().state.purchase_level_battle_pass = true;
    server.player().push<cs_s_push_type::level_battle_pass_state>();
    settle();
    claimStep(kUnlockLevel);
    EXPECT_EQ(raised, 2) << "the paid reward of the step raises it again";
    EXPECT_EQ(step(kUnlockLevel).CanClaim(), CanGet::alreadyget);
}

TEST_F(LevelBattlePassJourney, TheTownsButtonClaimsTheGiftOfItsLastDayWithoutAsking) {
    localserver::Player& held = server.player();
    held.state.level_battle_pass_rewards = {{.level = kUnlockLevel, .free_reward = true}};
    // A timer of seven days set eight days back has run out a day ago, yet the day stays at 7, the
    // last, instead of counting on.
    held.state.growth_gift_state = {.timer = {.ts = held.now() - 8 * kDay, .dur = 7 * kDay}};
    logIn();
    EXPECT_EQ(gift().CurrentDay(), 7);
    tap(forceGuide::getName_MainButton_Button(E_g_function::growthgift));
    waitFor("UI_GrowthGift");
    EXPECT_TRUE(isShown("growth_day_7/colorbg")) << "the last day is marked";
    EXPECT_FALSE(isShown("growth_day_1/colorbg"));
    const uint32_t diamonds = player().diamond();
    // The loot follows the tap directly; a question in between, as on the first day, would hold
    // the claim up.
    tap("UI_GrowthGift/Claim");
    dismissLoot();
    EXPECT_EQ(player().diamond(), diamonds + 700);
    EXPECT_FALSE(isShown(forceGuide::getName_MainButton_Button(E_g_function::growthgift)))
        << "the button goes once the gift is taken";
}

TEST_F(LevelBattlePassJourney, APassWithNoPriceOfThisChannelIsRefusedWithoutARequest) {
    startManager();
    // Copied first, since put changes the very table that would otherwise be walked.
    std::vector<g_level_battle_pass> rows(g_level_battle_pass_k.begin(), g_level_battle_pass_k.end());
    for (g_level_battle_pass& row : rows) {
        // Every row gets the foreign channel, so that no price is left to fall back on.
        row.pay_channel = "another store";
        g_level_battle_pass_k.put(row);
    }
    logIn();
    std::optional<std::string> told;
    pass().Buy(Told{&told});
    settle();
    // What is told is the key of the text, not the text itself.
    EXPECT_EQ(told, "ui_failTips_common_invalid_request");
    EXPECT_EQ(server.requestCount(Request::buy_level_battle_pass), 0);
}

TEST_F(LevelBattlePassJourney, AGiftTakenAlreadyIsRefusedWithoutARequest) {
    localserver::Player& held = server.player();
    held.state.level_battle_pass_rewards = {{.level = kUnlockLevel, .free_reward = true}};
    held.state.growth_gift_state = {.timer = {.ts = held.now() - 8 * kDay, .dur = 7 * kDay}, .is_get = true};
    logIn();
    EXPECT_FALSE(isShown(forceGuide::getName_MainButton_Button(E_g_function::growthgift)));
    // Opened directly, since the town's button is gone once the gift is taken.
    open("UI_GrowthGift");
    tap("UI_GrowthGift/Claim");
    waitForText("You have already claimed this.");
    EXPECT_EQ(server.requestCount(Request::get_growth_gift_reward), 0);
}

TEST_F(LevelBattlePassJourney, TheGiftsDaysAreListedInTheirOrderWhateverTheOrderOfTheRows) {
    localserver::Player& held = server.player();
    held.state.growth_gift_state = {.timer = held.timer(3 * kDay)};
    logIn();
    g_growth_gift_item_k.clear();
    // Put in as 3, 1, 2, so that a list in the order of entry would begin with day 3. The reward
    // ids run from 943001 to 943003.
    for (const uint8_t day : {3, 1, 2}) g_growth_gift_item_k.put({.day = day, .rewards_id = 943000u + day});
    open("UI_GrowthGift");
    std::vector<std::string> days;
    for (Node* cell : find("UI_GrowthGift/recycleScroller/cells")->children()) {
        // Hidden cells in the scroller are no part of the list the player sees.
        if (cell->activeSelf()) days.push_back(cell->name());
    }
    EXPECT_THAT(days, testing::ElementsAre("growth_day_1", "growth_day_2", "growth_day_3"));
    EXPECT_TRUE(isShown("growth_day_1/colorbg")) << "the first day of the period";
}

TEST_F(LevelBattlePassJourney, ARefusedClaimShowsTheCommonFailureTextAndChangesNothing) {
    logIn();
    openPass();
    // Set before the tap, as it applies to the next request of this type. The client holds the
    // step to be claimable and does send the claim, so the refusal is the server's.
    server.refuseNext(Request::get_level_battle_pass_reward, cs_error::activity_already_get);
    tap("pass_level_1/Button");
    waitForText("You have claimed this already.");
    EXPECT_FALSE(UIDlgMgr::isWaiting());
    // Still claimable: a refused claim must not be marked as taken.
    EXPECT_EQ(step(1).CanClaim(), CanGet::ok);
}

TEST_F(LevelBattlePassJourney, AStepAboveThePlayersLevelLeadsToTheMap) {
    logIn();
    openPass();
    EXPECT_EQ(step(13).CanClaim(), CanGet::notEnoughlevel);
    EXPECT_FALSE(stepLit(13));
    const Node* list = find("recycleScroller");
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(isShown("pass_level_1")) << "the page opens at the first claimable step";
    // Drags only until the button can be tapped, and at most eight times, so that a step that
    // never comes into view can't keep the test running forever.
    for (int drags = 0; drags < 8 && !canTap("pass_level_13/Button"); ++drags) drag("recycleScroller", {0, 300});
    EXPECT_EQ(textOf("pass_level_13/ButtonText"), "Go");
    tap("pass_level_13/Button");
    followTheGo(*this, toTheWorldMap());
}

TEST_F(LevelBattlePassJourney, ACancelledPaymentLowersTheWaitingScreenAndBuysNothing) {
    logIn();
    open("UI_LevelBattlePassPurchased");
    buyWithTheCancelledPayment("UI_LevelBattlePassPurchased/Buy");
    // Leaves time for a late answer, which might still raise the waiting screen or mark the pass
    // as bought.
    wait(1);
    EXPECT_FALSE(UIDlgMgr::isWaiting());
    EXPECT_FALSE(pass().IsPurchased());
    EXPECT_TRUE(isShown("UI_LevelBattlePassPurchased"));
}

TEST_F(LevelBattlePassJourney, ASecondTapOnThePriceWhileThePaymentIsCheckedOrdersNothing) {
    logIn();
    open("UI_LevelBattlePassPurchased");
    doubleTapTheBuyButton("UI_LevelBattlePassPurchased/Buy", Request::buy_level_battle_pass,
                          [] { return pass().IsPurchased(); });
    EXPECT_FALSE(isShown("UI_LevelBattlePassPurchased"));
    // The second tap is passed over quietly, without a refusal being shown.
    EXPECT_FALSE(showsText("cannot be done"));
}

TEST_F(LevelBattlePassJourney, AClaimWhoseAnswerIsLostLowersTheWaitingScreen) {
    logIn();
    openPass();
    tapWithTheAnswerLost("pass_level_1/Button", Request::get_level_battle_pass_reward);
}

}  // namespace
}  // namespace legions
