/*
 * Buys packages through UI_BuyTips, where the player chooses money or vouchers, and the dialog
 * hands that choice to the callback which sends the payment request. The fixture clears the paid
 * diamonds, the recharge and the first payment's status before it logs in, so the amounts checked
 * later come from the purchase alone. Tests then bend one condition, such as the platform's
 * answer, the vouchers held or the quota, and compare the client's records with the server's
 * state. A purchase that succeeds ends in UI_Loot, which is therefore what the tests wait for.
 */
#include "core/text/string_util.h"
#include "localserver/features/player/payments.h"
#include "platform/sdk/desktop_platform.h"
#include "platform/sdk/for_sdk.h"
#include "player/functions/func_util.h"
#include "player/pay/buy_tips_data.h"
#include "player/pay/pay_records.h"
#include "support/game/journey.h"

namespace legions {
namespace {

constexpr uint8_t kHandful = 1;
constexpr uint8_t kChest = 2;

class PurchaseJourney : public Journey {
protected:
    void SetUp() override {
        server.player().state.diamond_real = 0;
        server.player().state.real_recharge = 0;
        server.player().state.pay_rwd_status_first = cs_pay_rwd_status::none;
        logIn();
    }

    // The vouchers given here are only the price the dialog shows and checks; what is bought is
    // decided by the package id in the callback. The callback copies the id because it runs on a
    // later tap, after this method has returned.
    void offer(uint8_t package, uint32_t vouchers) {
        PayData data;
        data.UseVoucher = vouchers;
        data.onConfirm([=](bool withVouchers) { ForSDK::payRequest({}, package, cs_pay_type::diamond, withVouchers); });
        open("UI_BuyTips", data);
    }

    static uint32_t vouchers() { return player().getResourceValue(E_g_res_type::voucher); }
};

TEST_F(PurchaseJourney, GoesThroughThePlatformAndTheServersCheck) {
    offer(kHandful, 6);
    tap("UI_BuyTips/money");
    waitFor("UI_Loot");
    settle();
    EXPECT_EQ(player().diamondReal(), 60u);
    EXPECT_EQ(player().feature<PayRecords>().RealRecharge, 100u);
    EXPECT_TRUE(player().feature<PayRecords>().payStates.at(kHandful)->isPay);
    // The balance of 20 is untouched, which tells a payment in money from one in vouchers: that
    // would have left 14.
    EXPECT_EQ(vouchers(), 20u);
}

/// A player below the flash sale's level, which the first payment opens.
class FirstPurchaseJourney : public PurchaseJourney {
protected:
    // The level is set before the base SetUp because that one logs in, and the client has to start
    // with the low level.
    void SetUp() override {
        server.player().state.player_info.level = 5;
        PurchaseJourney::SetUp();
    }
};

TEST_F(FirstPurchaseJourney, TheFirstPaymentInMoneyOpensTheFirstRewardAndTheFlashSaleAndIsCounted) {
    std::vector<uint8_t> counted;
    const localserver::AfterPayment counting(
        [&](localserver::Player&, const localserver::PaidOrder& order) { counted.push_back(order.id); });
    EXPECT_FALSE(FuncUtil::GetFuncUnlocked(E_g_function::secKill));
    // The same steps are run twice, first with vouchers and then with money. The voucher purchase
    // gives its loot but leaves the first reward, the flash sale and the list of counted orders as
    // they were, so the changes after the second purchase are owed to the money.
    offer(kHandful, 6);
    tap("UI_BuyTips/vouchers");
    dismissLoot();
    EXPECT_EQ(player().feature<PayRecords>().PayRwdStatusFirst, cs_pay_rwd_status::none);
    EXPECT_FALSE(FuncUtil::GetFuncUnlocked(E_g_function::secKill));
    EXPECT_TRUE(counted.empty());

    offer(kChest, 30);
    tap("UI_BuyTips/money");
    dismissLoot();
    EXPECT_TRUE(player().feature<PayRecords>().PayRwdCanGetFirst());
    EXPECT_TRUE(FuncUtil::GetFuncUnlocked(E_g_function::secKill));
    EXPECT_THAT(counted, testing::ElementsAre(kChest));
}

TEST_F(PurchaseJourney, ChangesNothingWhenCancelled) {
    DesktopPlatform::current().payment = DesktopPlatform::Payment::IsCancelled;
    offer(kHandful, 6);
    tap("UI_BuyTips/money");
    settle();
    EXPECT_FALSE(isShown("UI_Loot"));
    EXPECT_EQ(player().diamondReal(), 0u);
    EXPECT_EQ(server.player().state.real_recharge, 0u);
}

TEST_F(PurchaseJourney, IsPaidWithVouchersWithoutThePlatform) {
    // A failing platform makes the loot proof of the route: it could not appear if the voucher
    // payment asked the platform. The price of 6 takes the balance from 20 to 14.
    DesktopPlatform::current().payment = DesktopPlatform::Payment::Fails;
    offer(kHandful, 6);
    tap("UI_BuyTips/vouchers");
    waitFor("UI_Loot");
    EXPECT_EQ(player().diamondReal(), 60u);
    EXPECT_EQ(vouchers(), 14u);
}

TEST_F(PurchaseJourney, AQuotaPeriodRunOutLeavesItsSpendingBehind) {
    // A reference into the server's state, not a copy, so the checks at the end read what the
    // purchase has written there.
    cs_voucher& held = server.player().state.voucher;
    held.voucher_used_quota = held.voucher_max_quota;
    held.voucher_last_reset = server.player().timer(60);
    server.player().push<cs_s_push_type::update_voucher_state>(held);
    // The period has 60 seconds left, so a wait of 65 carries the game past its end. The assertion
    // after it makes sure that the client already sees room in the quota before anything is
    // bought.
    wait(65);
    ASSERT_EQ(player().feature<VoucherState>().IsEnoughVoucher(6), VoucherState::CheckVoucher::Ok);
    offer(kHandful, 6);
    tap("UI_BuyTips/vouchers");
    waitFor("UI_Loot");
    EXPECT_EQ(vouchers(), 14u);
    EXPECT_EQ(held.voucher_used_quota, 6u) << "the new period counts only what it spent";
    EXPECT_GT(held.voucher_last_reset.ts + held.voucher_last_reset.dur, server.player().now() + 86400);
}

TEST_F(PurchaseJourney, StaysOpenWhenVouchersOrQuotaFallShort) {
    using Check = VoucherState::CheckVoucher;
    // The chest costs 30 vouchers and the account holds 20, so the balance is what fails here.
    offer(kChest, 30);
    tap("UI_BuyTips/vouchers");
    waitForText(StringUtil::ToLocal("ui_buytips_not_enough_voucher_desc_NotEnoughVoucher"));
    tap("ButtonNo");
    settle();
    EXPECT_TRUE(isShown("UI_BuyTips"));
    EXPECT_EQ(vouchers(), 20u);

    // Now 99 vouchers cover the price of 30, but 600 used of a quota of 500 leaves no room. The
    // refusal can thus only come from the quota, and its prompt has a text and a way onward of its
    // own.
    server.player().push<cs_s_push_type::update_voucher_state>({.value = 99,
                                                                .voucher_used_quota = 600,
                                                                .voucher_max_quota = 500,
                                                                .voucher_last_reset = server.player().timer(60)});
    step(4);
    EXPECT_EQ(player().feature<VoucherState>().IsEnoughVoucher(30), Check::InsufficientQuotaLimit);
    EXPECT_EQ(textOf("UI_BuyTips/CurrentVoucher"), StringUtil::ToLocal("ui_voucher_remaining_num", 99))
        << "the balance follows while the dialog is open";
    tap("UI_BuyTips/vouchers");
    waitForText(StringUtil::ToLocal("ui_buytips_not_enough_voucher_desc_InsufficientQuotaLimit"));
    tap("ButtonYes");
    waitFor("UI_Unlimited_Privilege");
    EXPECT_EQ(vouchers(), 99u) << "nothing was sent";
}

}  // namespace
}  // namespace legions
