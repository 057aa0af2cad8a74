#pragma once

#include <memory>
#include <vector>

#include "activities/pay_activities/activity_run.h"
#include "base/containers/ordered_map.h"
#include "player/state/operation.h"
#include "player/state/player_state.h"
#include "protocol/messages/payment.h"
#include "tables/rows_fwd.h"

namespace legions {

/// A timed gift of the purchase-limitation activity: a bundle bought so many times a run.
class ActivityPurchaseLimitationReward {
public:
    LEGIONS_MEMBER_ENUM(E_CanBuy, int, ok, soldOut, ended, cannotPay);

    ActivityPurchaseLimitationReward(const g_activity_purchase_limitation& row, const ActivityRun& run);

    uint32_t GiftId() const;
    const g_activity_purchase_limitation& Row() const { return *row_; }
    cs_rewards Rewards() const;
    /// None while the run is not on, whatever the server counted.
    uint8_t AlreadyBuyNumber() const;
    uint8_t MaxBuyNumber() const;
    bool IsCanBuy() const { return AlreadyBuyNumber() < MaxBuyNumber(); }
    E_CanBuy CanBuy() const;
    /// Sends nothing, and `done` hears nothing, while it cannot be bought or paid for. Vouchers pay at once and show
    /// the goods; money hands the order to the platform once `done` has heard of it.
    void RequestBuy(bool withVouchers, Answer answered) const;

    void Update(const cs_activity_purchase_limitation_reward& record);
    Event<uint32_t> RewardUpdateEvent;

private:
    const g_activity_purchase_limitation* row_;
    const ActivityRun& run_;
    uint8_t buyNumber_ = 0;
};

/// The timed gifts of the purchase-limitation activity, those of the run's set that this channel sells.
class ActivityPurchaseLimitation : public Owner {
public:
    using Rewards = OrderedMap<uint32_t, std::shared_ptr<ActivityPurchaseLimitationReward>>;
    static constexpr StatePlace place = after<Activities>();

    ActivityPurchaseLimitation(PlayerState& player, const cs_player_state& snapshot);

    const ActivityRun& Run() const { return run_; }
    const std::optional<ServerTimer>& EndTimer() const { return run_.endTimer(); }
    /// The gifts listed: of this channel, shown, and of the run's set.
    Rewards RewardList_() const;

    void Update(const cs_activity_purchase_limitation& record) { createTs_ = record.create_ts; }
    void RewardUpdate(const cs_activity_purchase_limitation_reward& record);
    void BuyFinish(const cs_rewards& rewards);
    Event<const cs_rewards&> PurchaseLimitationBuyFinishEvent;

private:
    ActivityRun run_;
    uint32_t createTs_ = 0;
    Rewards rewardList_;
};

}  // namespace legions
