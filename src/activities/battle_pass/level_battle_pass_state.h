#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/text/enum_names.h"
#include "player/rewards/listing_rwd.h"
#include "player/state/operation.h"
#include "player/state/player_state.h"
#include "protocol/codec/no_record.h"
#include "protocol/messages/payment.h"
#include "tables/rows_fwd.h"

namespace legions {

class LevelBattlePassState;

/// One step of the pass: a player level with a free reward and one that the pass unlocks.
class LevelBattlePassStateCell {
public:
    LEGIONS_MEMBER_ENUM(canGetrwds, int, alreadyget, notEnoughlevel, continue_get, ok);

    LevelBattlePassStateCell(LevelBattlePassState& state, const g_level_battle_pass_rewards& row,
                             cs_level_battle_pass_reward record);

    const g_level_battle_pass_rewards& gData() const { return *row_; }
    const cs_level_battle_pass_reward& csData() const { return record_; }
    uint8_t id() const;
    /// This step's free reward unlocks the growth gift.
    bool TrueChargeGrowthPackUnlock() const;

    canGetrwds CanClaim() const;
    /// Callers ask `CanClaim` first, which leads on to the purchase or the map as well. On success the step's flags
    /// change before the answer: one claim takes what is open of both rewards.
    void GetReward(VerdictWith<cs_rewards> answered);

private:
    friend class LevelBattlePassState;
    void claimed();

    LevelBattlePassState& state_;
    const g_level_battle_pass_rewards* row_;
    cs_level_battle_pass_reward record_;
};

/// The level battle pass: its steps, and whether the pass that unlocks their paid rewards has been bought.
class LevelBattlePassState : public Owner {
public:
    static constexpr StatePlace place = readsNoState;

    LevelBattlePassState(PlayerState& player, const cs_player_state& snapshot);

    const std::map<uint8_t, std::shared_ptr<LevelBattlePassStateCell>>& RewardCells() const { return rewardCells_; }
    /// The paid rewards of every step, merged.
    const std::vector<ListingRwd>& PaidRwds() const { return paidRwds_; }
    bool IsPurchased() const { return isPurchased_; }
    PlayerState& owner() const { return ps_; }

    /// The row of this client's pay channel; null where the pass is not sold on it.
    static const g_level_battle_pass* GData();
    /// The price; empty without a row.
    static std::string buttontext();
    static uint8_t TrueChargeGrowthPackUnlockLevel();
    /// The free reward of the unlocking step has been claimed.
    bool TrueChargeGrowthPackUnlock() const;

    /// Asks for an order and hands it to the platform, after the answer. Without a row for this channel it is refused
    /// at once and nothing is sent.
    static void Buy(VerdictWith<cs_ulong> answered);

    void UpdateState(const NoRecord&);
    /// A claim of the step has been taken.
    void claimed(uint8_t step);

    Event<> trueChargeGrowthPackUnlockEvent;
    Event<> refreshEvent;

private:
    PlayerState& ps_;
    std::map<uint8_t, std::shared_ptr<LevelBattlePassStateCell>> rewardCells_;
    std::vector<ListingRwd> paidRwds_;
    bool isPurchased_ = false;
};

}  // namespace legions
