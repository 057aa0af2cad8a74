#pragma once

#include "player/pay/voucher_state.h"
#include "ui/windows/open_data.h"

namespace legions {

/// Opens "UI_BuyTips", which asks whether to pay with money or with vouchers.
struct PayData : OpenData {
    using Shortfall = std::function<void(VoucherState::CheckVoucher)>;

    std::string CurrencySymbol;
    uint32_t Currency = 0;    ///< In whole units.
    uint32_t Hundredths = 0;  ///< Of a unit, beyond `Currency`; shown when not 0.
    uint32_t UseVoucher = 0;
    std::function<void(bool withVouchers, const Shortfall&)> Call;

    /// The usual `Call`: it checks the vouchers, closes the dialog, and then starts the offer's own purchase.
    void onConfirm(std::function<void(bool withVouchers)> purchase);

    /// The price given in hundredths.
    void setPrice(std::string symbol, uint32_t hundredths);
};

/// What every paid offer does when its buy button is tapped: asks in "UI_BuyTips" whether to pay the price (in
/// hundredths) or the vouchers, and then starts the offer's own purchase.
void confirmThenBuy(std::string symbol, uint32_t hundredths, uint32_t vouchers,
                    std::function<void(bool withVouchers)> purchase);

}  // namespace legions
