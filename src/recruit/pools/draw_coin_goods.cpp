/*
 * Presents draw coins as shop goods: the offer, the check and the limit come from a mall item
 * fixed at construction, while the purchase goes through the current player's pool.
 */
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

Verdict DrawCoinGoods::mayBuy(uint32_t count) const {
    return CardSet::mayBuyDrawCoin(*mall_, count);
}

void DrawCoinGoods::purchase(uint32_t count, Answer answered) const {
    // The flag, not the pool, tells `BuyDrawCoin` which goods to buy. The reward bundle is
    // dropped, because `Answer` takes only the verdict.
    const auto pool = isActivity_ ? E_g_card_set::activity : E_g_card_set::diamond_real;
    PlayerState::current().feature<CardSetState>().at(pool).BuyDrawCoin(
        count, [answered = std::move(answered)](const Verdict& verdict, const cs_rewards&) { answered(verdict); },
        isActivity_);
}

std::optional<uint32_t> DrawCoinGoods::maxCount() const {
    return mall_->maxCount();
}

}  // namespace legions
