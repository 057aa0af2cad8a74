#pragma once

#include <map>
#include <memory>
#include <vector>

#include "activities/pay_activities/gift_bag.h"
#include "player/state/player_state.h"
#include "protocol/messages/payment.h"

namespace legions {

class NewMicropaymentsActivityState;

/// A bag of the newer gift bags, of the run's set.
class NewMicropaymentsActivityStateItem {
public:
    LEGIONS_MEMBER_ENUM(can_buy_reward_type, int, ok, Not_times, Not_open, Not_moth_card, Not_canPay, Unknown_error);

    NewMicropaymentsActivityStateItem(const GiftBagRow& row, const NewMicropaymentsActivityState& state);

    const GiftBagRow& G_reward() const { return row_; }
    const cs_rewards& Reward() const { return reward_; }
    bool IsMoth() const { return row_.isMoth; }
    /// Of the variant for the player's month card.
    bool IsShow() const;

    int reward_type_buy_times() const;
    can_buy_reward_type can_buy_reward() const;
    /// `refused` hears a refusal of the server.
    void Request_buy_reward(bool withVouchers, Answer answered) const;

private:
    GiftBagRow row_;
    const NewMicropaymentsActivityState& state_;
    cs_rewards reward_;
};

/// The newer gift bags: the bags of the run's set, and the purchases of each bag index, forgotten with the set.
class NewMicropaymentsActivityState : public Owner {
public:
    using Items = std::vector<std::shared_ptr<NewMicropaymentsActivityStateItem>>;
    static constexpr StatePlace place = after<Activities>();

    NewMicropaymentsActivityState(PlayerState& player, const cs_player_state& snapshot);

    const ActivityRun& Run() const { return run_; }
    bool MicropaymentsIsOpen() const { return run_.isStart(); }
    /// Made anew first when the run's set has changed since.
    const Items& NewMicropaymentsActivityStateItemL() const;
    bool holds(const NewMicropaymentsActivityStateItem& item) const;
    const std::vector<cs_new_micropayments>* purchasesOf(uint8_t index) const;
    uint32_t now() const { return player_.curServerTS(); }

    void update(const cs_new_micropayment_buy_result& result);

private:
    void reset_activity(E_g_activity_type type);
    void build() const;

    PlayerState& player_;
    ActivityRun run_;
    mutable uint32_t setId_ = 0;
    mutable Items items_;
    mutable std::map<uint8_t, std::vector<cs_new_micropayments>> timesList_;
};

}  // namespace legions
