#pragma once

#include <map>
#include <vector>

#include "activities/pay_activities/gift_bag.h"
#include "player/state/player_state.h"
#include "protocol/messages/payment.h"
#include "tables/enums.h"

namespace legions {

/// The gift bags: up to three kinds, each in a variant for month-card holders and one for the others, with a limit on
/// the purchases that count while their timers run.
class MicropaymentsActivityState : public Owner {
public:
    LEGIONS_MEMBER_ENUM(can_buy_reward_type, int, ok, Not_times, Not_money, Not_open, Not_canPay);
    static constexpr StatePlace place = after<Activities>();

    MicropaymentsActivityState(PlayerState& player, const cs_player_state& snapshot);

    const ActivityRun& Run() const { return run_; }
    bool MicropaymentsIsOpen() const { return run_.isStart(); }
    /// The bags of this channel in the variant of the month card or not, one a kind, in the table's order.
    std::vector<GiftBagRow> Bags(bool monthCard) const;
    /// What the kind's variant may give besides its fixed reward.
    cs_rewards Preview(const GiftBagRow& row) const;

    /// The row of that kind for a holder of the month card or not; none when this channel sells none.
    const GiftBagRow* find_guid(uint8_t kind, bool monthCard) const;
    int reward_type_buy_times(uint8_t kind) const;
    can_buy_reward_type can_buy_reward(uint8_t kind) const;
    /// Sends nothing while `can_buy_reward` refuses; `refused` hears a refusal of the server.
    void Request_buy_reward(uint8_t kind, bool withVouchers, Answer answered) const;

    void update(const cs_micropayment_buy_result& result);
    Event<const cs_rewards&> update_micropayments;

private:
    PlayerState& player_;
    ActivityRun run_;
    std::vector<GiftBagRow> guiList_;
    std::map<uint16_t, cs_rewards> previews_;
    std::map<uint8_t, std::vector<cs_micropayments>> timesList_;
};

}  // namespace legions
