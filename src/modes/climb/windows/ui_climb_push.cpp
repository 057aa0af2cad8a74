/*
 * Shows the tower's timed equipment offer and sends its purchase. onCreate takes a shared pointer
 * to the offer and fills the fixed parts once; update then only moves the countdown and asks to
 * close when there is no offer or its time is up.
 */
#include "core/text/string_util.h"
#include "modes/climb/climb_shop_state.h"
#include "player/cells/ui_item.h"
#include "player/rewards/loots.h"
#include "player/rewards/rwd_util.h"
#include "player/widgets/ui_com_res.h"
#include "ui/dialogs/while_waiting.h"
#include "ui/text/ui_text.h"
#include "ui/util/ui_tools.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

/// The share of the price taken off, in whole hundredths.
int discountPercent(uint32_t paid, uint32_t price) {
    // Guards the division against a price of 0 and the unsigned subtraction against wrapping when
    // nothing is taken off.
    if (price == 0 || paid >= price) return 0;
    // Multiplies before dividing, as whole numbers would otherwise give 0. The result is rounded
    // down: 200 paid for a price of 300 gives 100 * 100 / 300 = 33.
    return static_cast<int>((price - paid) * 100 / price);
}

/// The tower's timed offer of equipment at a discount.
class UI_ClimbPush final : public Component {
public:
    void describe(Fields& f) override {
        f.field("m_Desc", desc_);
        f.field("m_OldPrice", oldPrice_);
        f.field("m_Price", price_);
        f.field("m_Item", item_);
        f.field("m_Discount", discount_);
        f.field("m_Time", time_);
        f.method("OnClickBuy", &UI_ClimbPush::OnClickBuy);
    }

private:
    void onCreate() override {
        offer_ = PlayerState::current().feature<ClimbRecommendEquipState>().climbRecommendEquip();
        // The widgets stay unfilled here; the first update sees the null offer and asks to close.
        if (!offer_) return;
        desc_->format("ui_climbpush_desc", offer_->number());
        oldPrice_->InitByRes(offer_->resType(), offer_->price());
        price_->InitByRes(offer_->resType(), offer_->discountPrice());
        // One cell: of several entries the last is what shows.
        const std::vector<ListingRwd> entries = RwdUtil::ToListingRwd(offer_->reward(), true, false);
        if (!entries.empty()) item_->InitByReward(entries.back());
        discount_->format("ui_climbpush_discount", discountPercent(offer_->discountPrice(), offer_->price()));
    }

    void update() override {
        // The null test must stand first, because the timer is read through the offer.
        if (!offer_ || offer_->Timer().isTimeout()) return closeSelf();
        time_->setText(offer_->Timer().remainStr());
    }

    void OnClickBuy() {
        PlayerState::current().feature<ClimbRecommendEquipState>().requestBuyEquip(
            whileWaiting(onSuccess([self = keep(this)](const cs_rewards& rewards) {
                // The window may be gone when the answer comes, and the rewards are still shown
                // then. Closing goes first because closeSelf acts only while this window is on
                // top.
                if (self) self->closeSelf();
                RwdUtil::LootRwds(rewards);
            })));
    }

    void closeSelf() {
        if (std::exchange(closing_, true) || !UIWindowMgr::isSelfTop(node())) return;
        UIWindowMgr::close();
    }

    bool closing_ = false;
    Ref<UIText> desc_, discount_, time_;
    Ref<UI_ComRes> oldPrice_, price_;
    Ref<UIItem> item_;
    std::shared_ptr<ClimbRecommendEquip> offer_;
};
LEGIONS_COMPONENT(UI_ClimbPush);

}  // namespace
}  // namespace legions
