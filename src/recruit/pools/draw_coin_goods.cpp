#include "recruit/pools/draw_coin_goods.h"

#include "goods/shops/mall_state.h"
#include "recruit/pools/card_set.h"

namespace legions {

DrawCoinGoods::DrawCoinGoods(bool isActivity)
    : mall_(PlayerState::current().feature<MallState>().mall_goods().at(isActivity ? CardSet::pieceCoinMallId()
                                                                                   : CardSet::drawCoinMallId())),
      isActivity_(isActivity) {}

Offer DrawCoinGoods::offer() const {
    return mall_->offer();
}

Refusal DrawCoinGoods::refusalToBuy(uint32_t count) const {
    using enum MallItem::E_CanBuyMallGoods;
    switch (mall_->canBuyMallGoods(count)) {
        case OK: return {};
        case AlreadyMaxTimes: return {.refused = true, .message = "ui_failTips_common_moreThanPurchaseNumber"};
        case NotEnoughVipLevel: return {.refused = true, .message = "ui_resources_diamondReal_draw_noEnough_vipLevel"};
        case NotEnoughPlayerLevel: return {.refused = true, .message = "ui_resources_diamondReal_draw_noEnough_level"};
        case NotEnoughRes: return {.refused = true, .lacking = offer().currency};
        default: return {.refused = true};
    }
}

void DrawCoinGoods::purchase(uint32_t count, Done done) const {
    const auto pool = isActivity_ ? E_g_card_set::activity : E_g_card_set::diamond_real;
    PlayerState::current().feature<CardSetState>().at(pool).BuyDrawCoin(
        count, [done = std::move(done)](const cs_rewards* rewards) { done(rewards != nullptr); }, isActivity_);
}

std::optional<uint32_t> DrawCoinGoods::maxCount() const {
    return mall_->maxCount();
}

}  // namespace legions
