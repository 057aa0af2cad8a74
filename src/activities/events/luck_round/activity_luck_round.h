#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "activities/pay_activities/activity_run.h"
#include "base/events/event.h"
#include "base/events/owner.h"
#include "core/time/server_timer.h"
#include "player/state/outcome.h"
#include "player/state/player_state.h"
#include "protocol/messages/activity_draw.h"
#include "protocol/messages/social.h"
#include "tables/rows_fwd.h"

namespace legions {

/// A slot of the round: its reward, and whether it has been won this round.
class ActivityLuckRoundReward {
public:
    explicit ActivityLuckRoundReward(cs_activity_lucky_round_reward record) : state_(std::move(record)) {}

    uint32_t Id() const { return state_.id; }
    bool IsGot() const { return state_.is_get; }
    const cs_rewards& Rwd() const { return state_.reward; }
    void Update(const cs_activity_lucky_round_reward& record) { state_ = record; }

private:
    cs_activity_lucky_round_reward state_;
};

/// A win of anyone on the server, as the lucky roster lists it.
struct ActivityLuckRoundRank {
    std::string PlayerName;
    uint32_t RewardId = 0;
    uint32_t RewardType = 0;
    uint32_t RewardNumber = 0;

    static ActivityLuckRoundRank of(const cs_activity_lucky_round_lucky_rank& record);
    /// The winner's name and the reward's type, id and count; a value that is no number reads 0.
    static ActivityLuckRoundRank of(const cs_world_msg& message);
};

/// The luck round: each draw wins one of the round's slots, the server's choice, priced by its place in the round; at
/// times a draw is free, and new slots can be bought. The lucky roster gathers the server's announced wins.
class ActivityLuckRound : public Owner {
public:
    static constexpr StatePlace place = after<Activities>();

    ActivityLuckRound(PlayerState& player, const cs_player_state& snapshot);

    /// The run is on and the record was made in it.
    bool IsVaild() const;
    const ServerTimer& NextUpdateTimer() const { return next_update_timer_; }
    const std::optional<ServerTimer>& EndTimer() const { return run_.endTimer(); }
    bool IsStart() const { return run_.isStart(); }

    const std::vector<std::shared_ptr<ActivityLuckRoundReward>>& Rwds() const { return reward_list_; }
    /// Empty once the record is not of the run.
    const std::vector<ActivityLuckRoundRank>& Records();

    static bool ActivityFreeIsOpen();
    bool IsFree() const;
    ServerTimer FreeTimer() const;
    uint16_t LuckyNumber() const { return IsVaild() ? luck_number_ : 0; }
    /// 0 as well once the server has begun a round that the client has not fetched.
    uint16_t getNumber() const;

    /// The price of the next draw: its place's row, or the last row past them all.
    const g_luck_round_consume* calc_consume() const;
    E_g_res_type ResType() const;
    uint32_t ResNumber() const;
    static uint32_t first_consume();
    bool CanRefreshList() const;
    /// Free, or the player holds its price.
    bool CanDraw() const;
    /// The same in words: the currency that the player lacks.
    Verdict mayDraw() const;
    Verdict mayRefreshList() const;

    /// The callback runs once the state has taken the answer; after a failure as well.
    void RequestLuckRoundState(Answer done);
    /// A refused check answers at once and sends nothing.
    void RequestLuckyDraw(VerdictWith<cs_activity_lucky_round_result> answered);
    /// A refused check answers at once and sends nothing.
    void RequestReset(Answer answered);

    void ActivityUpdate(const cs_activity_lucky_round_update& record);
    void RewardUpdate(const cs_activity_lucky_round_reward& record);
    void NewRewardList(const cs_activity_lucky_round_reward_list& list);
    void AddRandRecord(const cs_world_msg& message);

    Event<> eventLuckRankUpdate;
    Event<> eventActivityUpdate;
    Event<> eventRefreshRewardList;

private:
    void apply(const cs_activity_lucky_round& record);
    void setSlots(const std::vector<cs_activity_lucky_round_reward>& records);

    PlayerState& player_;
    ActivityRun run_;
    cs_activity_lucky_round state_;
    std::vector<std::shared_ptr<ActivityLuckRoundReward>> reward_list_;
    std::vector<ActivityLuckRoundRank> luck_rank_;
    ServerTimer next_update_timer_;
    ServerTimer next_free_timer_;
    uint16_t luck_number_ = 0;
    uint16_t get_number_ = 0;
    uint32_t get_ts_ = 0;
};

}  // namespace legions
