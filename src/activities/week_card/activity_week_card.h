#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "core/time/server_timer.h"
#include "player/activities/activity_state.h"
#include "player/state/operation.h"
#include "player/state/player_state.h"
#include "protocol/messages/payment.h"
#include "tables/rows_fwd.h"

namespace legions {

class ActivityWeekCard;

/// One week card of the activity's set, bought or not.
class ActivityWeekItem {
public:
    LEGIONS_MEMBER_ENUM(can_get_daily_reward, int, Not_open, Not_is_timeout, Not_already_buy, ok);
    LEGIONS_MEMBER_ENUM(can_buy_week_card, int, Not_open, Not_already_buy, Not_canPay, ok);

    ActivityWeekItem(ActivityWeekCard& state, const g_activity_pay_week_card& row,
                     std::optional<cs_activity_week_card> record);

    const g_activity_pay_week_card& GData() const { return *data_; }
    uint16_t CardId() const;
    const std::optional<ServerTimer>& DailyTimer() const { return dailyTimer_; }
    const std::optional<ServerTimer>& EndTimer() const { return endTimer_; }

    bool Bought() const { return cs_state_.has_value(); }
    bool IsTimerOut() const { return !endTimer_ || endTimer_->isTimeout(); }
    bool is_already_buy() const;
    /// The daily rewards still to come, today's among them while it waits.
    uint32_t ResidualTimes() const;

    can_get_daily_reward can_get_reward() const;
    can_buy_week_card can_buy_card() const;

    /// Today's reward; a reward not due is refused at once.
    void BuyDrawCoin(VerdictWith<cs_rewards> answered) const;
    /// Asks for an order and hands it to the platform after the answer; a card not on sale is refused at once.
    void Request_buy_reward(Answer answered) const;

    void update(const cs_activity_week_card& record);
    Event<> EventUpdate;

private:
    const g_activity_pay_week_card* data_;
    ActivityWeekCard& state_;
    std::optional<ServerTimer> dailyTimer_, endTimer_;
    std::optional<cs_activity_week_card> cs_state_;
};

/// The week cards on sale while their activity runs, and those bought that still run after it.
class ActivityWeekCard : public Owner {
public:
    static constexpr StatePlace place = after<Activities>();

    ActivityWeekCard(PlayerState& player, const cs_player_state& snapshot);

    const std::vector<std::shared_ptr<ActivityWeekItem>>& ItemL() const { return itemL_; }
    const std::vector<uint16_t>& BuyHistoryList() const { return buyHistoryList_; }
    PlayerState& owner() const { return ps_; }

    void update_item(const cs_activity_week_card& record);
    void updateHistory(const cs_uint16& id);
    /// Raised after each card push.
    Event<> updateEvent;

private:
    void resetActivity(E_g_activity_type type);
    /// The cards of the running activity's set on this client's channel, with their records where bought.
    void listSet(uint32_t setId, const std::vector<cs_activity_week_card>& records);

    PlayerState& ps_;
    std::vector<uint16_t> buyHistoryList_;
    std::vector<std::shared_ptr<ActivityWeekItem>> itemL_;
};

}  // namespace legions
