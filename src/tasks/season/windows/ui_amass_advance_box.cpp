// Buying the season's advance pass, with money through the store or with vouchers.

#include "engine/graphics/sprite.h"
#include "engine/ui/canvas/image.h"
#include "player/pay/buy_tips_data.h"
#include "player/pay/price_text.h"
#include "player/state/util_behaviour.h"
#include "tables/table_util.h"
#include "tasks/season/amass_state.h"
#include "tasks/season/windows/amass_open_data.h"
#include "ui/dialogs/while_waiting.h"
#include "ui/text/ui_text.h"
#include "ui/widgets/buttons/ui_clickable.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

// OnOpen shows the price and the hero of the current season's pass. A click on the buy button does
// not buy yet: it hands the price to UI_BuyTips, and only the confirmation there leads to
// purchase, with the player's choice between vouchers and money.
class UI_Amass_AdvanceBox final : public UtilBehaviour {
public:
    void describe(Fields& f) override {
        f.field("BuyBtn", buyBtn_);
        f.field("BuyButtnText", buyButtnText_);
        f.field("HeroHalfIconLoader", heroHalfIconLoader_);
        f.method("OnOpen", &UI_Amass_AdvanceBox::OnOpen);
        f.method("OnBuyBtnClick", &UI_Amass_AdvanceBox::OnBuyBtnClick);
        f.method("OnCloseBtnClick", &UI_Amass_AdvanceBox::OnCloseBtnClick);
    }

private:
    void OnOpen(const AmassAdvanceBoxData& data) {
        data_ = data;
        amassSeason_ = AmassState::current().CurrentSeason();
        useVoucher_ = static_cast<uint32_t>(TableUtil::GetGlobalVarInt(E_g_global_var::amass_use_voucher));
        // Without a season the button, price and portrait stay as they are, and a click on the
        // button does nothing.
        if (!amassSeason_) return;
        const bool bought = amassSeason_->BoughtAdvance();
        buyBtn_->SetEnabled(!bought);
        if (const g_amass_advance* price = amassSeason_->AdvanceData())
            buyButtnText_->setText(priceText(price->currency_symbol, price->currency));
        heroHalfIconLoader_->setSprite(
            Sprite::named(g_hero_k.at(static_cast<uint16_t>(amassSeason_->HeroCountId())).icon));
    }

    void OnBuyBtnClick() {
        if (!amassSeason_ || amassSeason_->CanBuyAdvance(false) != AmassSeason::E_CanBuyAdvance::OK) return;
        const g_amass_advance& price = *amassSeason_->AdvanceData();
        PayData pay;
        pay.CurrencySymbol = price.currency_symbol;
        // The table holds the price in hundredths, so 1299 splits into 12 and 99. The second part
        // is a plain number without a leading zero: 1205 gives 12 and 5.
        pay.Currency = price.currency / 100;
        pay.Hundredths = price.currency % 100;
        pay.UseVoucher = useVoucher_;
        // The answer may come after this window has gone, hence the test of self.
        pay.onConfirm([self = keep(this)](bool withVouchers) {
            if (self) self->purchase(withVouchers);
        });
        UIWindowMgr::open("UI_BuyTips", pay);
    }

    /// Paying with money leaves the waiting screen to the store's payment, which lowers it however that ends.
    void purchase(bool withVouchers) {
        UIDlgMgr::showWaiting();
        amassSeason_->BuyAdvance(
            [self = keep(this), withVouchers](const Verdict& verdict) {
                // A voucher purchase involves no store, so the waiting screen is lowered here
                // whatever the verdict. With money it is lowered here only on a refusal.
                if (withVouchers || verdict.refused()) UIDlgMgr::hideWaiting();
                if (!allowed(verdict)) return;
                if (!self) return;
                // Copied before the window closes, because closing may destroy the window and the
                // data that holds the callback.
                const auto callback = self->data_.callback;
                // The close call names no window, so it is made only while this one is on top.
                // Otherwise it could take away a window opened over it in the meantime.
                if (UIWindowMgr::isSelfTop(self->node())) UIWindowMgr::close();
                if (callback) callback();
            },
            withVouchers);
    }

    void OnCloseBtnClick() { UIWindowMgr::close(); }

    Ref<UIComButton> buyBtn_;
    Ref<UIText> buyButtnText_;
    Ref<Image> heroHalfIconLoader_;
    AmassAdvanceBoxData data_;
    std::shared_ptr<AmassSeason> amassSeason_;
    uint32_t useVoucher_ = 0;
};
LEGIONS_COMPONENT(UI_Amass_AdvanceBox);

}  // namespace
}  // namespace legions
