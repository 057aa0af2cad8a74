#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "activities/pay_activities/activity_run.h"
#include "base/containers/ordered_map.h"
#include "base/text/enum_names.h"
#include "goods/shops/shop_goods.h"
#include "player/state/outcome.h"
#include "player/state/player_state.h"
#include "protocol/messages/activity_exchange.h"
#include "tables/rows_fwd.h"

namespace legions {

class ActivtyMallState;

/// A good of the activity mall: what it gives for its price, and how many of it the period still allows.
class activity_mall final : public ShopGoods {
public:
    LEGIONS_MEMBER_ENUM(can_buy, int32_t, need_value, not_open, is_get, not_money, ok);

    activity_mall(PlayerState& player, const g_activity_mall& row, const ActivtyMallState& owner);

    const g_activity_mall& mall() const { return gm; }
    uint32_t max_buy_time() const;
    const ServerTimer& Reset_time() const { return reset_time; }
    /// Purchases left in the period: the whole limit without data of this run's running period.
    uint32_t can_buy_time() const;

    void update(const cs_activity_mall& record);
    can_buy canBuy(uint32_t count) const;
    /// A refused check answers at once and sends nothing.
    void Buy(VerdictWith<cs_rewards> answered, uint32_t count) const;

    Offer offer() const override;
    Verdict mayBuy(uint32_t count) const override;
    void purchase(uint32_t count, Answer answered) const override;
    std::optional<uint32_t> maxCount() const override;
    std::optional<uint32_t> remaining() const override;
    bool isSold() const override { return max_buy_time() != 0 && can_buy_time() == 0; }
    bool buyButtonEnabled() const override { return !isSold(); }

private:
    PlayerState& ps;
    const ActivtyMallState& state;
    const g_activity_mall& gm;
    std::optional<cs_activity_mall> cs;
    ServerTimer reset_time;
};

/// The goods of the activity mall for the set of the run that is on.
class ActivtyMallState : public Owner {
public:
    static constexpr StatePlace place = after<Activities>();

    ActivtyMallState(PlayerState& player, const cs_player_state& snapshot);

    const ActivityRun& ActivityState() const { return run_; }
    const OrderedMap<uint16_t, std::shared_ptr<activity_mall>>& goods() const { return mallL; }

    void update(const cs_activity_mall& record);

private:
    void openActivity(E_g_activity_type type);
    void fill();

    PlayerState& ps_;
    ActivityRun run_;
    OrderedMap<uint16_t, std::shared_ptr<activity_mall>> mallL;
};

}  // namespace legions
