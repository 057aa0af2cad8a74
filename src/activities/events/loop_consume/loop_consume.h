#pragma once

#include <memory>
#include <vector>

#include "activities/pay_activities/activity_run.h"
#include "base/containers/ordered_map.h"
#include "player/state/operation.h"
#include "player/state/player_state.h"
#include "protocol/messages/activity_totals.h"
#include "protocol/messages/rewards.h"
#include "tables/rows_fwd.h"

namespace legions {

class ActivityLoopAccumulateConsume;

/// One tier of the current group of the loop consume.
class ActivityLoopAccumulateConsumeReward {
public:
    ActivityLoopAccumulateConsumeReward(const g_activity_loop_accumulate_consume_award& row,
                                        const ActivityLoopAccumulateConsume& activity);

    uint32_t Id() const;
    uint32_t SetId() const;
    const std::string& Desc() const;
    uint32_t NeedConsumeNumber() const;
    cs_rewards Reward() const;

    bool IsGet() const;
    bool CanGet() const;
    /// `activity_already_end` once the run is over or closed, else `activity_already_get` when claimed, else `ok`.
    cs_error error() const;
    /// Refused at once, and nothing is sent, while `error` is not `ok`.
    void GetReward(VerdictWith<cs_rewards> answered) const;

    void Update(bool isGet) { is_get_ = isGet; }

private:
    const g_activity_loop_accumulate_consume_award* gReward_;
    const ActivityLoopAccumulateConsume& activity_;
    bool is_get_ = false;
};

/// The loop consume: the tiers of one group at a time, opened by what is spent toward the group; once the server
/// moves the player on, the next group's tiers take their place. It has no end of its own: the run's timer ends it.
class ActivityLoopAccumulateConsume : public Owner {
public:
    using Reward = std::shared_ptr<ActivityLoopAccumulateConsumeReward>;
    static constexpr StatePlace place = after<Activities>();

    ActivityLoopAccumulateConsume(PlayerState& player, const cs_player_state& snapshot);

    bool IsVaild() const { return run_.isStart() && run_.inRun(state_.ts); }
    /// The record's group while it is of the run; the first otherwise.
    uint32_t GroupId() const { return IsVaild() ? state_.group_id : 1; }
    uint32_t TS() const { return state_.ts; }
    const std::string& Desc() const { return run_.desc(); }
    const std::optional<ServerTimer>& EndTimer() const { return run_.endTimer(); }
    bool IsEnd() const { return run_.isEnd(); }
    bool IsOpen() const { return run_.isStart() && !run_.isEnd(); }

    /// The count that the description shows.
    uint16_t Number() const { return run_.inRun(state_.ts) ? state_.number : 0; }
    uint32_t ActivityConsumeNumber() const { return IsVaild() ? state_.consume_number : 0; }
    /// What counts toward the current group.
    uint32_t ActivityResidueNumber() const { return run_.inRun(state_.ts) ? state_.residue_number : 0; }

    /// The current group's tiers of the run's set.
    std::vector<Reward> Rewards() const;
    bool IsCanGetAllRewards() const;
    /// Refused at once, and nothing is sent, unless some tier can be claimed while the run is open.
    void RequestGetAllRewards(VerdictWith<cs_rewards> answered) const;

    void start(const cs_start_activity_loop_accumulate_consume& record);
    void Update(const cs_activity_loop_accumulate_consume& record);
    void NextGroup(const cs_loop_accumulate_activity_reward_list& list);
    void UpdateReward(const cs_loop_accumulate_activity_reward& record);

    Event<> eventStart;
    Event<> eventUpdate;
    Event<> eventNextGroupReward;
    Event<> eventUpdateReward;

private:
    void initRewards(const std::vector<cs_loop_accumulate_activity_reward>& list);
    void applyReward(const cs_loop_accumulate_activity_reward& record);

    ActivityRun run_;
    cs_activity_loop_accumulate_consume state_{};
    OrderedMap<uint32_t, Reward> reward_;
};

}  // namespace legions
