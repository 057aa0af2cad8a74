#pragma once

#include "base/containers/ordered_map.h"
#include "base/events/hook.h"
#include "core/time/server_timer.h"
#include "goods/shops/shop_goods.h"
#include "player/identity/player_info.h"
#include "player/state/outcome.h"
#include "player/state/player_state.h"
#include "tables/rows_fwd.h"

namespace legions {

/// One row of the mall, with how often it has been bought in the present period.
class MallItem final : public ShopGoods {
public:
    LEGIONS_MEMBER_ENUM(E_CanBuyMallGoods, int, OK, AlreadyMaxTimes, NotEnoughVipLevel, NotEnoughPlayerLevel,
                        NotEnoughRes, NumError, CanNotBuy);

    MallItem(PlayerState& player, const g_mall& row) : ps_(player), mall_(row) {}

    const g_mall& mall() const { return mall_; }

    /// The price after the discount.
    uint32_t needResValue() const;
    uint8_t dailyTimes() const { return timer_ && timer_->isTimeout() ? 0 : times_; }
    bool isLimitTimes() const;
    uint32_t remainTimes() const;

    void update(const cs_mall& record);
    E_CanBuyMallGoods canBuyMallGoods(uint32_t count) const;
    void buyMallGoods(Answer answered, uint32_t count) const;

    Offer offer() const override;
    Verdict mayBuy(uint32_t count) const override;
    void purchase(uint32_t count, Answer answered) const override;
    std::optional<uint32_t> maxCount() const override;
    std::optional<uint32_t> remaining() const override {
        return isLimitTimes() ? std::optional(remainTimes()) : std::nullopt;
    }
    std::string demand() const override;
    bool buyButtonEnabled() const override { return canBuyMallGoods(1) == E_CanBuyMallGoods::OK; }

private:
    PlayerState& ps_;
    const g_mall& mall_;
    uint8_t times_ = 0;
    std::optional<ServerTimer> timer_;
};

class MallState {
public:
    static constexpr StatePlace place = after<MineInfo>();
    MallState(PlayerState& player, const cs_player_state& snapshot);

    const OrderedMap<uint8_t, std::shared_ptr<MallItem>>& mall_goods() const { return goods_; }

    /// The goods of one page, in their order.
    std::vector<GoodsPtr> page(E_g_mall_type type) const;

    void update_mall(const cs_mall& record);
    Event<> eventSevenDayMallUpdate;

private:
    OrderedMap<uint8_t, std::shared_ptr<MallItem>> goods_;
};

/// The goods of the activity mall, which make a page of their own while that activity runs.
LEGIONS_HOOK(activityMallGoods, std::vector<GoodsPtr>(PlayerState&));

}  // namespace legions
