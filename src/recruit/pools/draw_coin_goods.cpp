#include "recruit/pools/draw_coin_goods.h"

#include "goods/shops/mall_state.h"
#include "recruit/pools/card_set.h"

namespace legions {

constexpr RefusalWords drawCoinWords{"ui_failTips_drawCoin_"};

DrawCoinGoods::DrawCoinGoods(bool isActivity)
    : mall_(PlayerState::current().feature<MallState>().mall_goods().at(isActivity ? CardSet::pieceCoinMallId()
                                                                                   : CardSet::drawCoinMallId())),
      isActivity_(isActivity) {}

Offer DrawCoinGoods::offer() const {
    return mall_->offer();
}

Verdict DrawCoinGoods::mayBuy(uint32_t count) const {
    using enum MallItem::E_CanBuyMallGoods;
    const MallItem::E_CanBuyMallGoods check = mall_->canBuyMallGoods(count);
    if (check == NotEnoughRes) return Refusal::lacking(offer().currency);
    return Verdict::of(check, OK, drawCoinWords);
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
