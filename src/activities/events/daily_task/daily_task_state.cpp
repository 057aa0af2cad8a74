/*
 * Builds the battle tasks of the daily task run's set, fills them with the server's records and
 * decides when a reward can be claimed. The state keeps the run and the tasks; each task asks the
 * state for the run whenever it is read, so its progress is always judged against the present one.
 * Records come first from the snapshot and then by push, while a new run rebuilds the whole list.
 * A hint lights the activity's dot from the same check that guards the claim.
 */
#include "activities/events/daily_task/daily_task_state.h"

#include <algorithm>

#include "activities/hub/hub_hints.h"
#include "player/functions/func_util.h"
#include "player/functions/function_state.h"
#include "player/state/operation.h"
#include "player/state/player_feature.h"
#include "protocol/messages/snapshot.h"
#include "tables/rows.h"

namespace legions {
namespace {

constexpr RefusalWords dailyTaskWords{"ui_failTips_dailyTask_"};

using TaskType = E_g_daily_task_activity_type;
using Function = E_g_function;

const PlayerFeature<DailyTaskState> dailyTaskState;
const FeaturePush<cs_s_push_type::update_daliy_task_activity> handle_update_daliy_task_activity(
    &DailyTaskState::update_data);

/// Lit while the run is on and a task waits to be claimed.
class DailyTaskHint final : public HintSystem {
private:
    std::optional<bool> Check() override { return PlayerState::current().feature<DailyTaskState>().AnyCanGet(); }
};

const ActivitiesHint::Child<DailyTaskHint> hint(E_g_activity_type::daily_task);

}  // namespace

void TaskState::update(const cs_daily_task& record) {
    upadetTimer = ServerTimer(record.update_timer);
    // Only the value 1 means claimed; any other number reads as not claimed.
    is_get_ = record.is_get == 1;
    currentValue_ = record.currentValue;
}

bool TaskState::counts() const {
    // A task without a record has no timer and so counts as untouched. The same holds once the
    // record's countdown ends, so neither the number nor the flag needs clearing.
    if (!upadetTimer || upadetTimer->isTimeout()) return false;
    const auto run = state_.activityState();
    // Guards against a record stamped in an earlier run, and against there being no run at all.
    return run && run->InActivity(upadetTimer->startTS());
}

bool TaskState::Is_get() const {
    return counts() && is_get_;
}

uint32_t TaskState::CurrentValue() const {
    return counts() ? currentValue_ : 0;
}

uint32_t TaskState::Need_time() const {
    return task_.need_value;
}

uint32_t TaskState::Rewards_id() const {
    return task_.reward_id;
}

uint16_t TaskState::Guid() const {
    return task_.guid;
}

E_g_daily_task_activity_type TaskState::Type() const {
    return TaskType{task_.type};
}

TaskState::can_get_reward TaskState::canGetReward() const {
    const auto run = state_.activityState();
    if (!run || !run->IsStart()) return can_get_reward::not_open;
    // The claim is tested before the value, so a finished and claimed task answers is_get. With a
    // need of 3, a current value of 2 gives need_value and 3 gives ok.
    if (Is_get()) return can_get_reward::is_get;
    if (CurrentValue() < Need_time()) return can_get_reward::need_value;
    return can_get_reward::ok;
}

void TaskState::get_reward(VerdictWith<cs_rewards> answered) const {
    requestIf<cs_request_type::request_daliy_task_reward>(
        Verdict::of(canGetReward(), can_get_reward::ok, dailyTaskWords), {Guid()}, std::move(answered), dailyTaskWords);
}

std::optional<E_g_function> TaskState::functionOf(TaskType type) {
    switch (type) {
        case TaskType::battle_trial_hero: return Function::trial_hero;
        case TaskType::battle_trial_money: return Function::trial_money;
        case TaskType::battle_trial_exp: return Function::trial_exp;
        case TaskType::battle_arena_any: return Function::arena;
        case TaskType::battle_clib_time: return Function::climb;
        case TaskType::battle_expedition_battle_num: return Function::expedition;
        case TaskType::battle_world_boss_time: return Function::worldBoss;
        case TaskType::battle_jueZhan: return Function::jueZhan;
        case TaskType::battle_rtsPvp: return Function::pvp;
        default: return std::nullopt;
    }
}

bool TaskState::CheckFunctionIsOpen(TaskType type, bool showTip) {
    const auto function = functionOf(type);
    // A type that leads to no function has nothing to lock it, so it passes as open and no tip is
    // shown.
    if (!function) return true;
    const bool open = FuncIsOpen(PlayerState::current(), *function);
    if (!open && showTip) FuncUtil::FunctionIsCloseTip(*function, true);
    return open;
}

DailyTaskState::DailyTaskState(PlayerState& player, const cs_player_state& snapshot)
    : ps_(player), updatetimer_(snapshot.daily_task_activity.update_timer) {
    // Activities must exist before this state, since it is used here and again in buildTasks.
    player.feature<Activities>().eventStateActivityNew.subscribe(this, &DailyTaskState::openActivity);
    buildTasks();
    // Runs after buildTasks, because records are matched to tasks that already exist; one whose
    // guid is not in the present set is skipped.
    for (const cs_daily_task& record : snapshot.daily_task_activity.activityL) {
        if (const auto task = taskL.find(record.guid); task != taskL.end()) task->second->update(record);
    }
}

// A new run takes the tasks of its own set, without progress.
void DailyTaskState::buildTasks() {
    activityState_ = ps_.feature<Activities>().find(E_g_activity_type::daily_task);
    // Cleared before the test for a run, so that without one the list is left empty instead of
    // keeping the former run's tasks.
    taskL.clear();
    if (!activityState_) return;
    for (const g_daily_task_activity& row : g_daily_task_activity_k) {
        if (row.set_id == activityState_->SetId())
            taskL.emplace(row.guid, std::make_shared<TaskState>(ps_, row, *this));
    }
}

void DailyTaskState::openActivity(E_g_activity_type type) {
    // The event tells of every activity type, and rebuilding for another one would throw away the
    // progress held here.
    if (type == E_g_activity_type::daily_task) buildTasks();
}

void DailyTaskState::update_data(const cs_daily_task& record) {
    const auto task = taskL.find(record.guid);
    if (task == taskL.end()) return;
    task->second->update(record);
    // Raised after the task has taken the record, so a listener that reads the task sees the new
    // values.
    eventRewardUpdate.raise(record);
}

bool DailyTaskState::AnyCanGet() const {
    // False without a run, as the list is then empty.
    return std::ranges::any_of(taskL, [](const auto& entry) { return entry.second->CanGet(); });
}

}  // namespace legions
