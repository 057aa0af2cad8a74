#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "base/containers/ordered_map.h"
#include "base/events/event.h"
#include "base/text/enum_names.h"
#include "core/time/server_timer.h"
#include "player/activities/activity_state.h"
#include "player/state/outcome.h"
#include "player/state/player_state.h"
#include "protocol/messages/activity.h"
#include "protocol/messages/rewards.h"
#include "tables/rows_fwd.h"

namespace legions {

class DailyTaskState;

/// One battle task of the day: how often it has been done, and whether its reward has been taken. The progress
/// counts only while its record's day lasts and belongs to the present run.
class TaskState {
public:
    LEGIONS_MEMBER_ENUM(can_get_reward, int, need_value, not_open, is_get, ok);

    TaskState(PlayerState& player, const g_daily_task_activity& row, DailyTaskState& owner)
        : ps_(player), state_(owner), task_(row) {}

    void update(const cs_daily_task& record);

    bool Is_get() const;
    uint32_t CurrentValue() const;
    uint32_t Need_time() const;
    uint32_t Rewards_id() const;
    uint16_t Guid() const;
    E_g_daily_task_activity_type Type() const;
    const g_daily_task_activity& task() const { return task_; }

    can_get_reward canGetReward() const;
    bool CanGet() const { return canGetReward() == can_get_reward::ok; }
    /// The claimed flag changes only by the task's push.
    void get_reward(VerdictWith<cs_rewards> answered) const;

    /// The function where a task of the type is done; none for a type that leads nowhere.
    static std::optional<E_g_function> functionOf(E_g_daily_task_activity_type type);
    /// Whether that function is open; with `showTip`, its lock is told.
    static bool CheckFunctionIsOpen(E_g_daily_task_activity_type type, bool showTip);

private:
    /// The record counts: its day has not ended, and it was stamped within the present run.
    bool counts() const;

    PlayerState& ps_;
    DailyTaskState& state_;
    uint32_t currentValue_ = 0;
    std::optional<ServerTimer> upadetTimer;
    bool is_get_ = false;
    const g_daily_task_activity& task_;
};

/// The battle tasks of the daily task activity's run: those of the run's set, kept by the server day by day.
class DailyTaskState : public Owner {
public:
    static constexpr StatePlace place = after<Activities>();

    DailyTaskState(PlayerState& player, const cs_player_state& snapshot);

    const OrderedMap<uint16_t, std::shared_ptr<TaskState>>& TaskL() const { return taskL; }
    std::shared_ptr<ActivityState> activityState() const { return activityState_; }
    const ServerTimer& updatetimer() const { return updatetimer_; }
    bool AnyCanGet() const;

    /// A record for a task of another set is passed over.
    void update_data(const cs_daily_task& record);

    Event<const cs_daily_task&> eventRewardUpdate;

private:
    void openActivity(E_g_activity_type type);
    void buildTasks();

    PlayerState& ps_;
    ServerTimer updatetimer_;
    std::shared_ptr<ActivityState> activityState_;
    OrderedMap<uint16_t, std::shared_ptr<TaskState>> taskL;
};

}  // namespace legions
