#pragma once

#include <map>
#include <memory>
#include <vector>

#include "goods/shops/store.h"
#include "player/state/outcome.h"
#include "player/state/player_state.h"
#include "protocol/messages/decisive_war.h"
#include "protocol/messages/rewards.h"

namespace legions {

/// One offer of the decisive war's shop, paid mostly in war medals.
class JueZhanShopItemState final : public ShopGoods {
public:
    JueZhanShopItemState(PlayerState& player, const cs_jueZhan_shop& record) : ps_(player), state_(record) {}

    uint64_t guid() const { return state_.guid; }
    uint8_t need_res_type() const { return state_.need_res_type; }
    uint32_t need_res_num() const { return state_.need_res_num; }
    bool is_buy() const { return state_.is_buy; }
    cs_rewards csRewards() const;

    void update(const cs_jueZhan_shop& record);
    ShopItemCanBuy canBuyItem() const;
    /// Nothing is sent, and the callback not called, unless it can be bought; the bought flag and the price come by
    /// pushes.
    void BuyItem(Answer answered) const;

    Offer offer() const override;
    Verdict mayBuy(uint32_t count) const override;
    void purchase(uint32_t, Answer answered) const override { BuyItem(std::move(answered)); }
    bool isSold() const override { return is_buy(); }
    Verdict mayOpen() const override;

private:
    PlayerState& ps_;
    cs_jueZhan_shop state_;
};

/// The decisive war's shop: offers that the server draws, renews by itself when its timer runs out and on request.
class JueZhanShopState final : public Store, public RefreshableShop {
public:
    static constexpr StatePlace place = readsNoState;

    JueZhanShopState(PlayerState& player, const cs_player_state& snapshot);

    /// Replaces every offer.
    void shopItemsUpdate(const cs_jueZhan_shops& record);
    /// Changes the held offer of the record's guid; one that is not held changes nothing.
    void shopItemUpdate(const cs_jueZhan_shop& record);
    const std::vector<std::shared_ptr<JueZhanShopItemState>>& shopItems() const { return shopItems_; }

    uint8_t MaxRefTimes() const;
    uint8_t CurRefTimes() const;
    ShopRefreshError canRefreshShop() const;
    void RefreshShop(Answer answered) const;

    std::vector<Group> groups() const override { return {{"", {shopItems_.begin(), shopItems_.end()}}}; }
    const RefreshableShop* refreshable() const override { return this; }
    const ServerTimer& timer() const override { return timer_; }
    uint8_t RefreshTimesCurrent() const override { return CurRefTimes(); }
    uint8_t RefreshTimesMax() const override { return MaxRefTimes(); }
    E_g_res_type refreshNeedResType() const override;
    ShopRefreshError canRefresh() const override { return canRefreshShop(); }
    void refresh(Answer answered) const override { RefreshShop(std::move(answered)); }

    /// The same as `eventGoodsChanged`, under the war's own name.
    Event<>& eventShopItemsUpdate = eventGoodsChanged;

private:
    PlayerState& ps_;
    ServerTimer timer_;
    std::vector<std::shared_ptr<JueZhanShopItemState>> shopItems_;
    std::map<uint64_t, std::shared_ptr<JueZhanShopItemState>> shopItemsDic_;
};

}  // namespace legions
