/*
 * Checks the window of the two privileges: the way to it from a spent voucher quota, the purchase
 * of the seal, the daily and double rewards, and what happens when a payment is cancelled or an
 * answer lost. The fixture logs in first, so a test that needs other holdings changes the server's
 * state and pushes it to the client. Results are read both from the window and from
 * PrivilegeState.
 */
#include "platform/sdk/for_sdk.h"
#include "player/pay/buy_tips_data.h"
#include "player/pay/privilege_state.h"
#include "player/state/daily_counters.h"
#include "support/game/purchase_journey.h"
#include "ui/dialogs/ui_dlg_mgr.h"
#include "ui/text/colorful_text.h"

namespace legions {
namespace {

using RewardType = PrivilegeState::RewardType;

class PrivilegeJourney : public PurchaseJourney {
protected:
    void SetUp() override { logIn(); }

    static PrivilegeState& privileges() { return player().feature<PrivilegeState>(); }

    // Sets the holdings without a purchase. The server's state is changed for the claims it will
    // answer later, and the push brings the same values to the client, which is already logged in.
    // Call it before opening the window, as the tests here do.
    void hold(bool superGm, bool unlimitedAmount) {
        server.player().state.unlimited_privileges = {.is_superGm = superGm,
                                                      .is_unlimited_privileges = unlimitedAmount};
        server.player().push<cs_s_push_type::unlimited_privileges>(server.player().state.unlimited_privileges);
        settle();
    }
};

TEST_F(PrivilegeJourney, TheQuotaPromptLeadsHereAndTheTreasuryWaitsForTheSeal) {
    // Used equals maximum, so nothing is left of the quota, whatever its size.
    server.player().state.voucher.voucher_used_quota = server.player().state.voucher.voucher_max_quota;
    server.player().push<cs_s_push_type::update_voucher_state>(server.player().state.voucher);
    PayData data;
    data.UseVoucher = 6;
    // The prompt only reports the choice; this callback turns it into a payment request, with or
    // without vouchers.
    data.onConfirm([](bool withVouchers) { ForSDK::payRequest({}, 1, cs_pay_type::diamond, withVouchers); });
    open("UI_BuyTips", data);
    tap("UI_BuyTips/vouchers");
    waitForText("Your voucher quota is used up.");
    tapText("Yes");
    waitFor("UI_Unlimited_Privilege");
    settle();

    // Each title runs from its bright colour at the top to its dark one at the bottom.
    const std::pair<const char*, std::pair<Color, Color>> titles[] = {
        {"superGm/m_PrivilegeTitle", {Color::fromBytes(0xFF, 0, 0), Color::black()}},
        {"unlimited_amount/m_PrivilegeTitle",
         {Color::fromBytes(0xDF, 0xA3, 0x01), Color::fromBytes(0x6A, 0x50, 0x0B)}}};
    for (const auto& [title, colours] : titles) {
        // The direction is compared as well as the colours, since the same two colours could also
        // run another way.
        const ColorfulText& gradient = find(title)->get<ColorfulText>();
        EXPECT_EQ(gradient.Direction(), ColorfulText::E_Direct::total_v) << title;
        EXPECT_EQ(std::pair(gradient.StartColor(), gradient.EndColor()), colours) << title;
    }

    // Counted just before the tap, so that requests from the steps above do not matter.
    const int asked = server.requestCount(cs_request_type::pay_request);
    tap("unlimited_amount/m_BtnBuy");
    waitForText("The Open Treasury is sold to holders of the Marshal's Seal.");
    EXPECT_EQ(server.requestCount(cs_request_type::pay_request), asked) << "nothing is sent";
}

TEST_F(PrivilegeJourney, TheSealIsBoughtAndItsRewardOfTheDayClaimedOnce) {
    open("UI_Unlimited_Privilege");
    EXPECT_EQ(textOf("superGm/m_BtnBuy/m_BtnTextBuy"), "Buy for $30");
    tap("superGm/m_BtnBuy");
    // The payment ends some time after the tap, so the test waits for the state itself and not for
    // a window.
    waitUntil([] { return privileges().IsSuperGm(); }, "the seal");
    settle();
    // The loot window is closed if it came up, but the purchase is not required to show one.
    if (isShown("UI_Loot")) tapText("Tap to continue");
    settle();
    EXPECT_FALSE(UIDlgMgr::isWaiting());
    EXPECT_FALSE(isShown("superGm/m_BtnBuy"));
    EXPECT_TRUE(isShown("superGm/m_BtnGet/m_Hint"));

    tap("superGm/m_BtnGet");
    waitFor("UI_Loot");
    tapText("Tap to continue");
    settle();
    // The claim is checked in the day's counters as well as on the button.
    EXPECT_EQ(player().daily().IsAlreadySuperGm(), 1);
    EXPECT_EQ(textOf("superGm/m_BtnGet/m_BtnTextGet"), "Claimed");
    EXPECT_FALSE(isShown("superGm/m_BtnGet/m_Hint"));
    EXPECT_TRUE(isShown("unlimited_amount/m_BtnBuy")) << "the treasury is for sale now";
}

TEST_F(PrivilegeJourney, ASecondTapOnTheSealsPriceWhileThePaymentIsCheckedOrdersNothing) {
    open("UI_Unlimited_Privilege");
    // Both taps fall before the seal is held; the condition given last tells when the payment has
    // gone through.
    doubleTapTheBuyButton("superGm/m_BtnBuy", cs_request_type::pay_request, [] { return privileges().IsSuperGm(); });
    EXPECT_FALSE(showsText("cannot be done"));
}

TEST_F(PrivilegeJourney, HoldingBothGivesTheDoubleRewardOnce) {
    hold(true, true);
    open("UI_Unlimited_Privilege");
    // Holding both puts the state at double_rewards_will_get, and the claim moves it on to
    // double_rewards_got, where the button's panel is gone and the reward cannot be tapped again.
    EXPECT_EQ(privileges().m_CurrentPrivilege(), RewardType::double_rewards_will_get);
    EXPECT_FALSE(isShown("m_DoubleBuyTextGo"));
    tap("m_DoubleBuyBtn");
    waitFor("UI_Loot");
    tapText("Tap to continue");
    settle();
    EXPECT_EQ(privileges().m_CurrentPrivilege(), RewardType::double_rewards_got);
    EXPECT_FALSE(isShown("m_BtnPanel"));
}

TEST_F(PrivilegeJourney, ACancelledPaymentLowersTheWaitingScreenAndChangesNothing) {
    open("UI_Unlimited_Privilege");
    buyWithTheCancelledPayment("superGm/m_BtnBuy");
    // Checked in the state and in the window: the seal is not held and can still be bought.
    EXPECT_FALSE(privileges().IsSuperGm());
    EXPECT_TRUE(isShown("superGm/m_BtnBuy"));
}

TEST_F(PrivilegeJourney, AClaimWhoseAnswerIsLostLowersTheWaitingScreen) {
    // Holding the seal alone is enough for its daily claim, so no purchase is needed first.
    hold(true, false);
    open("UI_Unlimited_Privilege");
    tapWithTheAnswerLost("superGm/m_BtnGet", cs_request_type::get_daily_privilege_Rewards);
}

}  // namespace
}  // namespace legions
