/*
 * Shows the choice between paying with money and with vouchers, and runs the purchase after the
 * player picks. `confirmThenBuy` packs price and purchase into a PayData, the window displays it,
 * and a click goes to its `Call`, which checks vouchers before closing the window and buying.
 */
#include "engine/graphics/sprite.h"
#include "engine/ui/canvas/image.h"
#include "player/functions/func_util.h"
#include "player/pay/buy_tips_data.h"
#include "player/pay/price_text.h"
#include "player/state/util_behaviour.h"
#include "tables/rows/rewards.h"
#include "ui/dialogs/ui_dlg_mgr.h"
#include "ui/text/ui_text.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

using CheckVoucher = VoucherState::CheckVoucher;

// A used-up quota leads to the privilege that lifts it; too few vouchers lead to the voucher
// window. Declining does nothing.
void offerRemedy(CheckVoucher shortfall) {
    const auto remedy =
        shortfall == CheckVoucher::InsufficientQuotaLimit ? E_g_function::unlimited_privilege : E_g_function::voucher;
    const auto answered = [remedy](bool yes) {
        if (yes) FuncUtil::OpenWindowByFunctionType(remedy);
    };
    UIDlgMgr::messageBoxYN(answered, formatText("ui_buytips_not_enough_voucher_desc_{0}", shortfall));
}

class UI_BuyTips final : public UtilBehaviour {
public:
    void describe(Fields& f) override {
        f.field("resIcon", resIcon_);
        f.field("CurrentVoucher", currentVoucher_);
        f.field("Currency", currency_);
        f.field("Voucher", voucher_);
        f.method("OnOpen", &UI_BuyTips::OnOpen);
        f.method("OnClick", &UI_BuyTips::OnClick);
    }

private:
    void OnOpen(const PayData& data) {
        payData_ = data;
        resIcon_->setSprite(Sprite::named(g_res_type_k.at(E_g_res_type::voucher).icon));
        // Joins the two halves again for `priceText`: 19 and 99 become 1999.
        currency_->setText(priceText(data.CurrencySymbol, data.Currency * 100 + data.Hundredths));
        voucher_->setText(data.UseVoucher);
        ps().feature<VoucherState>().eventVoucherStateUpdate.subscribe(this, &UI_BuyTips::showBalance);
        // The event reports only later changes, so the first balance is drawn by hand.
        showBalance();
    }

    void showBalance() {
        currentVoucher_->format("ui_voucher_remaining_num", ps().getResourceValue(E_g_res_type::voucher));
    }

    void OnClick(bool withVouchers) {
        if (payData_.Call) payData_.Call(withVouchers, offerRemedy);
    }

    Ref<Image> resIcon_;
    Ref<UIText> currentVoucher_, currency_, voucher_;
    PayData payData_;
};
LEGIONS_COMPONENT(UI_BuyTips);

}  // namespace

void PayData::onConfirm(std::function<void(bool)> purchase) {
    // Captures the price and not `this`, because PayData is copied into the window and the
    // original may be gone by the click. `UseVoucher` must therefore be set before `onConfirm`.
    Call = [price = UseVoucher, purchase](bool withVouchers, const Shortfall& shortfall) {
        const auto check =
            withVouchers ? PlayerState::current().feature<VoucherState>().IsEnoughVoucher(price) : CheckVoucher::Ok;
        // On a shortfall the window stays open and nothing is bought; paying with money always
        // passes.
        if (check != CheckVoucher::Ok) return shortfall(check);
        // Closes before buying, so that a window opened by the purchase is not the one closed.
        UIWindowMgr::close();
        purchase(withVouchers);
    };
}

void PayData::setPrice(std::string symbol, uint32_t hundredths) {
    CurrencySymbol = std::move(symbol);
    Currency = hundredths / 100;
    Hundredths = hundredths % 100;
}

void confirmThenBuy(std::string symbol, uint32_t hundredths, uint32_t vouchers,
                    std::function<void(bool withVouchers)> purchase) {
    PayData pay;
    pay.setPrice(std::move(symbol), hundredths);
    pay.UseVoucher = vouchers;
    pay.onConfirm(std::move(purchase));
    UIWindowMgr::open("UI_BuyTips", pay);
}

}  // namespace legions
