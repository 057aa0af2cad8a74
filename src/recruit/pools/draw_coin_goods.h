#pragma once

#include <memory>

#include "goods/shops/shop_goods.h"
#include "player/state/outcome.h"

namespace legions {

class MallItem;

/// Summons, or shard tokens, from the mall, bought where a draw lacks them.
class DrawCoinGoods final : public ShopGoods {
public:
    /// Shard tokens for the limited pool when `isActivity`, else royal summons.
    explicit DrawCoinGoods(bool isActivity);

    Offer offer() const override;
    Verdict mayBuy(uint32_t count) const override;
    void purchase(uint32_t count, Answer answered) const override;
    std::optional<uint32_t> maxCount() const override;

private:
    std::shared_ptr<MallItem> mall_;
    bool isActivity_;
};

}  // namespace legions
