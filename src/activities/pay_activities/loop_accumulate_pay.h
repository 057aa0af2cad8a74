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

class ActivityLoopAccumulatePay;

/// One tier of the current group of the loop pay.
class ActivityLoopAccumulatePayReward {
public:
    ActivityLoopAccumulatePayReward(const g_activity_loop_accumulate_pay_award& row,
                                    const ActivityLoopAccumulatePay& activity);

    uint32_t Id() const;
    uint32_t SetId() const;
    const std::string& Desc() const;
    uint32_t NeedPayNumber() const;
    cs_rewards Reward() const;

    bool IsGet() const;
    bool CanGet() const;
    /// `activity_already_end` once the run's timer is out, else `activity_already_get` when claimed, else `ok`.
    cs_error error() const;
    /// Refused at once, and nothing is sent, while `error` is not `ok`.
    void GetReward(VerdictWith<cs_rewards> answered) const;

    void Update(bool isGet) { isGet_ = isGet; }

private:
    const g_activity_loop_accumulate_pay_award* row_;
    const ActivityLoopAccumulatePay& activity_;
    bool isGet_ = false;
};

/// The loop pay: the tiers of one group at a time, opened by what is paid toward the group; once the server moves the
/// player on, the next group's tiers take their place. Between the end push and the next start there is none.
class ActivityLoopAccumulatePay : public Owner {
public:
    using Tiers = OrderedMap<uint32_t, std::shared_ptr<ActivityLoopAccumulatePayReward>>;
    static constexpr StatePlace place = after<Activities>();

    ActivityLoopAccumulatePay(PlayerState& player, const cs_player_state& snapshot);

    bool IsPresent() const { return present_; }
    bool IsVaild() const { return present_ && run_.isStart() && run_.inRun(state_.ts); }
    /// The record's group while it is of the run; the first otherwise.
    uint32_t GroupId() const { return IsVaild() ? state_.group_id : 1; }
    uint32_t TS() const { return state_.ts; }
    const std::string& Desc() const { return run_.desc(); }
    const std::optional<ServerTimer>& EndTimer() const { return run_.endTimer(); }
    bool IsEnd() const { return run_.isEnd(); }
    bool IsOpen() const { return present_ && run_.isStart() && !run_.isEnd(); }

    /// The count that the description shows.
    uint16_t Number() const { return run_.inRun(state_.ts) ? state_.number : 0; }
    uint32_t ActivityResidueNumber() const { return IsVaild() ? state_.residue_number : 0; }
    /// What was paid in the whole run.
    uint32_t ActivityPayNumber() const { return IsVaild() ? state_.pay_number : 0; }

    /// The current group's tiers of the run's set.
    std::vector<std::shared_ptr<ActivityLoopAccumulatePayReward>> Rewards() const;
    bool IsCanGetAllRewards() const;
    /// Refused at once, and nothing is sent, unless some tier can be claimed while the run is open.
    void RequestGetAllRewards(VerdictWith<cs_rewards> answered) const;

    void start(const cs_start_activity_loop_accumulate_pay& record);
    void end(const cs_activity_loop_accumulate_pay& record);
    void update(const cs_activity_loop_accumulate_pay& record);
    void nextGroup(const cs_loop_accumulate_activity_reward_list& list);
    void updateReward(const cs_loop_accumulate_activity_reward& record);

    Event<> eventStart;
    Event<> eventEnd;
    Event<> eventUpdate;
    Event<> eventNextGroupReward;
    Event<> eventUpdateReward;

private:
    void initRewards(const std::vector<cs_loop_accumulate_activity_reward>& list);

    ActivityRun run_;
    cs_activity_loop_accumulate_pay state_{};
    bool present_ = true;
    Tiers tiers_;
};

}  // namespace legions
