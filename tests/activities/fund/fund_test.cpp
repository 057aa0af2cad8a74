/*
 * Plays a client against a local server to test the growth fund: its purchase, its rewards by
 * level, and the welfare that opens by the number of buyers. FundJourney seeds a player who passes
 * the checks of the buy; a test then changes a seeded value before logIn, or changes it later and
 * pushes it. Some tests tap through the window and others call FundState directly, and what they
 * compare is the client's state, the texts shown and the number of requests that reached the
 * server. FundSale puts the same buy through a table of border cases.
 */
#include "localserver/features/activities/fund.h"

#include "activities/fund/fund_state.h"
#include "activities/hub/hub_hints.h"
#include "activities/hub/hub_records.h"
#include "engine/ui/layout/ui_rect.h"
#include "player/player_targets.h"
#include "support/game/purchase_journey.h"
#include "support/game/told.h"
#include "ui/dialogs/ui_dlg_mgr.h"
#include "ui/hints/hint_mgr.h"

namespace legions {
namespace {

using Request = cs_request_type;

/// A veteran within the fund's level limit, with ingots for it and the VIP level that it asks.
class FundJourney : public PurchaseJourney {
protected:
    // The tests count on these numbers. Level 35 reaches the fund's levels 10, 20 and 30 but not
    // 40, VIP 2 is exactly what the fund asks, and 1500 ingots leave 500 after the price of 1000.
    void SetUp() override {
        localserver::Player& held = server.player();
        held.state.player_info.level = 35;
        held.state.player_info.vip = 2;
        held.state.diamond_real = 1500;
    }

    static FundState& fund() { return player().feature<FundState>(); }

    void openFund() { open("UI_Benefit", BenefitData(E_g_activity_type::fund)); }

    // Ends at the tap on Yes without waiting for a result, because the callers expect different
    // ones: the fund bought, or the question to top up.
    void confirmTheBuy() {
        tap("BuyBtn");
        waitForText("Buy the growth fund for 1000 Ingots?");
        tapText("Yes");
    }

    /// The fund's dot of the benefits, which is checked once a second.
    bool fundLit() {
        // Slightly longer than the second between two checks, so that the dot read next was
        // checked after the caller's last change.
        wait(1.1f);
        return HintMgr::Instance()->GetHintSystem<BenefitHint>()->child(E_g_activity_type::fund)->IsHint;
    }

    /// The cells of the list shown, top down.
    std::vector<std::string> cells() const {
        std::vector<std::string> names;
        for (Node* cell : find("CellGroup")->children()) {
            if (cell->activeSelf()) names.push_back(cell->name());
        }
        return names;
    }
};

TEST_F(FundJourney, TheBenefitsButtonBuysTheFundAndACellClaimsItsLevel) {
    logIn();
    tap(forceGuide::getName_MainButton_Button(E_g_function::benefit));
    waitFor("UI_Benefit");
    tap("tab_fund");
    settle();
    EXPECT_EQ(textOf("fund_level_10/NeedValue"), "Reach level 10");
    EXPECT_FALSE(isShown("fund_level_10/Btn")) << "nothing is claimable before the fund is bought";

    // Only the rise by one is compared, so the test does not depend on the count that the server
    // starts with.
    const uint32_t buyers = fund().buyPlayerNum();
    confirmTheBuy();
    waitUntil([] { return fund().isBuy(); }, "the fund bought");
    EXPECT_EQ(fund().buyPlayerNum(), buyers + 1) << "the server counts the buyer and tells everyone";
    settle();
    EXPECT_FALSE(UIDlgMgr::isWaiting());
    EXPECT_EQ(player().diamondReal(), 500u);
    EXPECT_EQ(textOf("AlreadyBuy"), "Bought");
    // The sum over all the fund's levels up to 80, not just the three reached. Claiming level 10
    // takes its 200 off, which leaves the 7000 below.
    EXPECT_EQ(textOf("SurplusResNum"), "7200");

    // Read after the purchase, so that nothing but the claim can account for the 200.
    const uint32_t diamonds = player().diamond();
    tap("fund_level_10/Btn");
    dismissLoot();
    EXPECT_EQ(player().diamond(), diamonds + 200);
    EXPECT_TRUE(fund().isFundClaimed(10));
    EXPECT_EQ(textOf("SurplusResNum"), "7000");
    EXPECT_EQ(cells().back(), "fund_level_10") << "a claimed level sinks to the end";
    EXPECT_TRUE(isShown("fund_level_10/AlreadyGet"));
    EXPECT_TRUE(isShown("fund_level_30/Btn"));
    EXPECT_FALSE(isShown("fund_level_40/Btn")) << "level 40 is not reached";
}

TEST_F(FundJourney, AClaimableCellClaimsWhereverItIsTappedAndAnotherShowsItsReward) {
    server.player().state.is_buy_fund = true;
    logIn();
    openFund();
    settle();
    tap("fund_level_40/ItemCell");
    settle();
    EXPECT_EQ(server.requestCount(Request::fund_reward), 0) << "level 40 is not reached: its reward shows its details";
    EXPECT_TRUE(isShown("TipsBlockPanel"));
    tap("TipsBlockPanel");

    // The player taps the reward's icon; the cell behind it takes the tap.
    const uint32_t diamonds = player().diamond();
    const UiRect& reward = UiRect::of(*find("fund_level_10/ItemCell"));
    // The tap goes to a point on the screen rather than to a named node, so the window itself
    // decides who receives it.
    tapAt(reward.localToScreen(reward.rect().center()));
    dismissLoot();
    EXPECT_EQ(player().diamond(), diamonds + 200);
    tap("fund_level_20/Bg");
    dismissLoot();
    // One request for level 10 and one for level 20; the tap on level 40 added none.
    EXPECT_EQ(server.requestCount(Request::fund_reward), 2);
    EXPECT_TRUE(fund().isFundClaimed(20));
}

// The limit has to be checked again at the Yes: the question opens at level 35, and the player
// reaches 81 while it stands.
TEST_F(FundJourney, ABuyConfirmedAfterTheLevelLimitIsToldTheLimitAndSendsNothing) {
    logIn();
    openFund();
    tap("BuyBtn");
    waitForText("Buy the growth fund for 1000 Ingots?");
    localserver::Player& held = server.player();
    held.state.player_info.level = 81;
    // Setting the level above changes only the server's record. The push brings it to the client,
    // whose own check must refuse the buy.
    held.push<cs_s_push_type::player_info_update>(held.state.player_info);
    settle();
    tapText("Yes");
    waitForText("The fund is sold only up to level 80.");
    EXPECT_EQ(server.requestCount(Request::buy_fund), 0);
    EXPECT_FALSE(isShown("BuyBtn")) << "past the limit the fund has no buy button";
}

TEST_F(FundJourney, BelowItsVipLevelTheFundLeadsToTheStore) {
    server.player().state.player_info.vip = 1;
    // With 60 held and 180 missing in the text below, VIP 2 begins at 240 experience.
    server.player().state.vip_exp = 60;
    logIn();
    openFund();
    tap("BuyBtn");
    waitForText("You are VIP 1, and the fund needs VIP 2: 180 VIP experience more. Top up now?");
    tapText("Yes");
    waitFor("UI_Pay");
    EXPECT_EQ(server.requestCount(Request::buy_fund), 0);
}

TEST_F(FundJourney, ShortOfIngotsTheConfirmedBuyLeadsToTheStore) {
    // One ingot under the price. Unlike a VIP level too low, this does not stop the question to
    // buy; the shortage is told after the Yes.
    server.player().state.diamond_real = 999;
    logIn();
    openFund();
    confirmTheBuy();
    waitForText("Not enough Ingots. Top up now?");
    tapText("Yes");
    waitFor("UI_Pay");
    EXPECT_EQ(server.requestCount(Request::buy_fund), 0);
}

TEST_F(FundJourney, TheWelfareIsClaimedWithoutTheFundOnceEnoughHaveBoughtIt) {
    // One buyer short of the second welfare, which opens at 15, while the first is open already.
    localserver::fundBuyers(server.world()) = 14;
    logIn();
    openFund();
    settle();
    // The fund's own tab opens first and tells by the welfare's dot that a reward waits there.
    const std::vector<Node*> tabs = findAll("UI_Fund/toggleContainer/ListItem");
    const std::vector<Node*> dots = findAll("UI_Fund/toggleContainer/ListItem/TabDot");
    ASSERT_EQ(tabs.size(), 2u);
    // A single dot, on the second tab: level 35 has reached rewards of the fund too, but without
    // the purchase they cannot be claimed and light nothing.
    ASSERT_EQ(dots.size(), 1u);
    EXPECT_EQ(dots[0]->parent(), tabs[1]);
    tapText("Welfare");
    settle();
    const uint32_t money = player().playerMoney();
    tap("fund_welfare_1/Btn");
    dismissLoot();
    EXPECT_EQ(player().playerMoney(), money + 20000);
    EXPECT_FALSE(isShown("fund_welfare_2/Btn")) << "15 buyers open the second";
    // Asked of the state all the same, the welfare claimed and the one not open are told so and not sent.
    for (const uint8_t welfare : {1, 2}) {
        std::optional<std::string> told;
        fund().getFundWelfareRwd(Told{&told}, welfare);
        settle();
        EXPECT_EQ(told, "ui_failTips_fund_notClaimable") << int(welfare);
    }
    // The one request is the tap on the first welfare; both calls above were refused in the
    // client.
    EXPECT_EQ(server.requestCount(Request::fund_welfare_reward), 1);

    // Another player buys it: every client hears of the fifteenth buyer.
    localserver::Player& other = server.player("fundbuyer");
    other.state.player_info.vip = 2;
    other.state.diamond_real = 1000;
    // The server's count and the number pushed to the client are set separately, and both have to
    // come to 15 for the second welfare.
    localserver::fundBuyers(server.world()) += 1;
    server.player().push<cs_s_push_type::fund_buy_num_update>({15});
    settle();
    EXPECT_EQ(textOf("BuyPlayerNum"), "Bought by 15 players");
    EXPECT_TRUE(isShown("fund_welfare_2/Btn"));
    EXPECT_FALSE(fund().isHaveFundRwd()) << "the fund's own levels still need the purchase";

    tap("fund_welfare_2/Btn");
    dismissLoot();
    EXPECT_TRUE(findAll("UI_Fund/toggleContainer/ListItem/TabDot").empty())
        << "with the last open welfare claimed, the welfare tab's own dot goes out";
}

TEST_F(FundJourney, AClaimWhoseAnswerIsLostLowersTheWaitingScreen) {
    server.player().state.is_buy_fund = true;
    logIn();
    openFund();
    tapWithTheAnswerLost("fund_level_10/Btn", Request::fund_reward);
}

// One case of the sale: the player's values, whether the fund is bought already, and whether a buy
// should succeed. The name becomes part of the test's name, so it must be unique and hold only
// letters, digits and underscores.
struct Sale {
    const char* name;
    uint8_t level, vip;
    uint32_t ingots;
    bool bought, sold;
};

// Built on Journey itself, since each case sets all the values that FundJourney would seed.
class FundSale : public Journey, public testing::WithParamInterface<Sale> {};

TEST_P(FundSale, IsOpenUpToItsLevelToItsVipLevelForItsPriceOnce) {
    const Sale& sale = GetParam();
    localserver::Player& held = server.player();
    held.state.player_info.level = sale.level;
    held.state.player_info.vip = sale.vip;
    held.state.diamond_real = sale.ingots;
    held.state.is_buy_fund = sale.bought;
    logIn();
    EXPECT_EQ(player().feature<FundState>().canBuyFund(), sale.sold);
    // Empty until the verdict comes, which keeps no answer apart from a refusal. The callback
    // writes to this local by reference, so the test must not end before the wait below is over.
    std::optional<bool> accepted;
    player().feature<FundState>().buyFund([&](const Verdict& verdict) { accepted = verdict.done(); });
    waitUntil([&] { return accepted.has_value(); }, "the answer");
    EXPECT_EQ(*accepted, sale.sold);
    EXPECT_EQ(server.requestCount(Request::buy_fund), sale.sold ? 1 : 0) << "a refused check sends nothing";
}

// The first case stands on the limits themselves: level 80, VIP 2 and 1000 ingots still buy. Each
// other case changes one value of it, so a failure points to a single check.
INSTANTIATE_TEST_SUITE_P(Fund, FundSale,
                         testing::Values(Sale{"AtTheLimit", 80, 2, 1000, false, true},
                                         Sale{"PastTheLimit", 81, 2, 1000, false, false},
                                         Sale{"BelowTheVipLevel", 80, 1, 1000, false, false},
                                         Sale{"OneIngotShort", 80, 2, 999, false, false},
                                         Sale{"BoughtAlready", 80, 2, 1000, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FundJourney, WhatIsLeftToClaimFallsByEachLevelClaimed) {
    server.player().state.is_buy_fund = true;
    server.player().state.player_info.level = 80;
    logIn();
    const FundState& state = fund();
    EXPECT_TRUE(fundLit());
    EXPECT_EQ(state.canGetDiamond(), state.canGetDiamondTotal());
    EXPECT_EQ(state.canGetDiamondTotal(), 7200u);
    for (const uint8_t level : {10, 20, 30, 40, 50, 60, 70, 80}) {
        // A fresh value for each claim, so that the wait cannot be satisfied by the verdict of the
        // level before.
        std::optional<bool> claimed;
        state.getFundRwd([&](const Verdict& verdict) { claimed = verdict.done(); }, level);
        waitUntil([&] { return claimed.has_value(); }, "the claim");
        EXPECT_TRUE(*claimed);
    }
    settle();
    EXPECT_EQ(state.canGetDiamond(), 0u);
    EXPECT_FALSE(state.isHaveFundRwd());
    EXPECT_FALSE(fundLit());
    std::optional<bool> again;
    state.getFundRwd([&](const Verdict& verdict) { again = verdict.done(); }, 11);
    // Nothing is waited for here: the refusal has to be given before getFundRwd returns, or the
    // value is still empty and the comparison fails.
    EXPECT_EQ(again, std::optional(false)) << "a level without a fund reward is never claimable";
}

// The veteran is the account that shows every feature, the fund's buy included.
class VeteranFund : public Journey {};

// Sets no level, VIP level or ingots, so a change to the seeded account that takes it past the
// fund's level limit hides the button and fails here.
TEST_F(VeteranFund, TheVeteranAsSeededIsOfferedIt) {
    logIn();
    open("UI_Benefit", BenefitData(E_g_activity_type::fund));
    settle();
    EXPECT_TRUE(isShown("BuyBtn"));
}

}  // namespace
}  // namespace legions
