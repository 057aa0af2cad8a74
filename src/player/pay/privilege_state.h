#pragma once

#include "player/pay/voucher_state.h"
#include "player/state/operation.h"
#include "player/state/player_state.h"
#include "tables/rows_fwd.h"

namespace legions {

/// The two privileges that real money buys, and the double reward for holding both.
class PrivilegeState {
public:
    static constexpr StatePlace place = after<VoucherState>();
    enum class RewardType : uint8_t { none, superGm, unlimited_amount, double_rewards_will_get, double_rewards_got };

    PrivilegeState(PlayerState& player, const cs_player_state& snapshot);

    bool IsSuperGm() const { return isSuperGm_; }
    bool IsUnlimitedAmount() const { return isUnlimitedAmount_; }
    bool IsAlreadyDoubleRewards() const { return isAlreadyDoubleRewards_; }
    RewardType m_CurrentPrivilege() const;

    void update(const cs_unlimited_privileges& record);
    Event<> UpdateUI;

    /// A privilege's daily reward, or the double reward.
    static void getPrivilegeRewards(RewardType type, VerdictWith<cs_rewards> answered);

    /// `answered` gets the server's code; after an order has been granted, the platform's payment starts.
    static void requestBuy(const g_unlimited_privileges& offer, Answer answered);

private:
    void store(const cs_unlimited_privileges& record);

    PlayerState& ps_;
    bool isSuperGm_ = false;
    bool isUnlimitedAmount_ = false;
    bool isAlreadyDoubleRewards_ = false;
};

}  // namespace legions
