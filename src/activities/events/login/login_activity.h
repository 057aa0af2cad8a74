#pragma once

#include <memory>
#include <vector>

#include "activities/pay_activities/activity_run.h"
#include "base/containers/ordered_map.h"
#include "player/state/operation.h"
#include "player/state/player_state.h"
#include "protocol/messages/activity.h"
#include "protocol/messages/rewards.h"

namespace legions {

class ActivityLogin;

/// One tier of a login activity, as the server sends it with its rewards and the days it needs.
class LoginActiviteReward {
public:
    LoginActiviteReward(const cs_activity_login_reward& info, const ActivityLogin& owner)
        : info_(info), activiteState_(owner) {}

    uint16_t Id() const { return info_.id; }
    const cs_rewards& Rewards() const { return info_.reward; }
    int32_t NeedTimes() const { return info_.need_times; }
    uint32_t SetId() const { return info_.set_id; }

    /// Claimed, by a record of this run.
    bool IsGet() const;
    /// Whether the run is on is left to the server.
    bool CanGet() const;
    /// Answers `login_activite_already_get` or `login_activite_not_enough` at once, sending nothing.
    void GetReward(VerdictWith<cs_rewards> answered) const;

    void Update(const cs_activity_login_reward& info) { info_ = info; }

private:
    cs_activity_login_reward info_;
    const ActivityLogin& activiteState_;
};

/// A login activity, continuous (type 2) or accumulated (3): tiers of login days. The day count moves on with each
/// midnight on the client, between the server's records.
class ActivityLogin : public Owner {
public:
    using Reward = std::shared_ptr<LoginActiviteReward>;

    ActivityLogin(const cs_activity_login& record, const PlayerState& player);

    const ActivityRun& Run() const { return run_; }
    uint32_t TS() const { return state_.ts; }
    E_g_activity_type Type() const { return E_g_activity_type{state_.type}; }
    const std::string& Desc() const { return run_.desc(); }
    bool IsStart() const { return run_.isStart(); }
    bool IsEnd() const { return run_.isEnd(); }
    bool IsTimeLimit() const { return true; }
    const std::optional<ServerTimer>& StartTimer() const { return run_.startTimer(); }
    const std::optional<ServerTimer>& EndTimer() const { return run_.endTimer(); }

    /// The run is on and the record is of it.
    bool IsValid() const { return run_.isStart() && run_.inRun(state_.ts); }
    /// The days logged in: 1 while the record is not of the run. A record without a stamp counts from the run's first
    /// day, which would otherwise never be counted at all.
    int32_t Times() const { return IsValid() || (IsStart() && state_.ts == 0) ? calctimes() : 1; }

    /// The tiers of the run's set, in the order the server listed them.
    std::vector<Reward> Rewards() const;
    bool AnyCanGet() const;

    void UpdateActivite(const cs_activity_login& record);
    void UpdateReward(const cs_activity_login_reward& record);

    /// The stamp of today's midnight, and of the midnight of the day of a stamp, in the server's zone.
    static int32_t todayZeroTimestamp();
    static int32_t timeZeroTimeStamp(uint32_t stamp);

    Event<Reward> RewardUpdateEvent;
    Event<> ActiviteUpdateEvent;

private:
    int32_t calctimes() const;

    ActivityRun run_;
    cs_activity_login state_;
    OrderedMap<uint16_t, Reward> rewards_;
};

/// The player's login activities by type: one for each that the snapshot or a later push brought.
class LoginActivites : public Owner {
public:
    static constexpr StatePlace place = after<Activities>();

    LoginActivites(PlayerState& player, const cs_player_state& snapshot);

    /// Null for a type that the player has no such activity of.
    std::shared_ptr<ActivityLogin> find(E_g_activity_type type) const;

    void LoginActivityUpdate(const cs_activity_login& record);
    void LoginActivityRewardUpdate(const cs_activity_login_reward& record);

private:
    void add(const cs_activity_login& record);

    const PlayerState& player_;
    OrderedMap<E_g_activity_type, std::shared_ptr<ActivityLogin>> activities_;
};

}  // namespace legions
