#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "activities/events/rank_ranges/ui_rank_range_reward.h"
#include "core/time/server_timer.h"
#include "player/activities/activity_state.h"
#include "player/state/operation.h"
#include "player/state/player_state.h"
#include "protocol/messages/activity_exchange.h"
#include "protocol/messages/rewards.h"
#include "tables/rows_fwd.h"

namespace legions {

class ActivityExchange;

/// One range of ranks of the exchange ranking, and what the server gives it once the run is over.
class ExchangeActivityReward {
public:
    explicit ExchangeActivityReward(const g_exchange_activity_reward& row) : info_(&row) {}

    uint32_t Id() const;
    uint16_t MinRank() const;
    uint16_t MaxRank() const;
    cs_rewards Rewards() const;
    uint32_t RewardId() const;
    bool IsReached(uint16_t rank) const { return rankReaches(rank, MaxRank()); }

private:
    const g_exchange_activity_reward* info_;
};

/// The exchange ranking: the player's own rank and exchange number while the run is on, the server's pages of the
/// ranking, and the rewards of its ranges, which the server hands out itself at the end.
class ActivityExchange : public Owner {
public:
    using Reward = std::shared_ptr<ExchangeActivityReward>;
    static constexpr StatePlace place = after<Activities>();

    ActivityExchange(PlayerState& player, const cs_player_state& snapshot);

    const std::string& Desc() const;
    /// 0 while the player is not ranked.
    uint16_t Rank() const { return state_.self_rank; }
    uint32_t Currency() const { return state_.self_currency; }
    /// The last rank that the ranges reward.
    uint16_t MaxRewardCount() const { return max_reward_rank; }
    const std::vector<Reward>& Rewards() const { return rewards_; }
    /// Those of the run that began last: a run pushed again without starting afresh keeps them.
    const std::optional<ServerTimer>& StartTimer() const { return startTimer_; }
    const std::optional<ServerTimer>& EndTimer() const { return endTimer_; }
    bool IsTimeLimit() const { return true; }
    bool IsOpen() const;
    bool IsEnd() const { return endTimer_ && endTimer_->isTimeout(); }

    void UpdateRank(const cs_activity_exchange_player& record);
    /// Asks for a page of the ranking, from 1, and answers with the page. While the run is not on, or for a page out of
    /// range, it is refused at once and nothing is sent.
    void GetExchangeRanks(VerdictWith<cs_exchange_rank_list> answered, uint32_t page);

    Event<> RankUpdateEvent;

private:
    void updateDate(E_g_activity_type type);
    /// The own standing of a page's answer, which raises no event.
    void takeOwn(const cs_activity_exchange_player& record);

    const PlayerState& player_;
    cs_activity_exchange state_;
    std::optional<ServerTimer> startTimer_, endTimer_;
    std::vector<Reward> rewards_;
    uint16_t max_reward_rank = 0;
};

}  // namespace legions
