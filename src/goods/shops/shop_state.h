#pragma once

#include "base/containers/ordered_map.h"
#include "goods/shops/shop_goods.h"
#include "player/state/outcome.h"
#include "player/state/player_state.h"
#include "tables/rows_fwd.h"

namespace legions {

/// Goods of a shop that is wholly written in the table g_shop.
class ShopItem final : public ShopGoods {
public:
    ShopItem(PlayerState& player, const g_shop& row) : ps_(player), item_(row) {}

    const g_shop& shop() const { return item_; }
    bool canBuy(uint32_t count) const;
    void shop_buy(uint32_t count, Answer answered) const;

    Offer offer() const override;
    Verdict mayBuy(uint32_t count) const override;
    void purchase(uint32_t count, Answer answered) const override { shop_buy(count, std::move(answered)); }
    bool closesDialog() const override { return false; }
    std::string guideTargetName() const override;

private:
    PlayerState& ps_;
    const g_shop& item_;
};

/// Those shops, by shop id and goods id.
struct ShopState {
    static constexpr StatePlace place = readsNoState;
    ShopState(PlayerState& player, const cs_player_state& snapshot);

    OrderedMap<uint8_t, OrderedMap<uint16_t, std::shared_ptr<ShopItem>>> shopStates;
};

}  // namespace legions
