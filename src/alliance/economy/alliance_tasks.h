#pragma once

#include <functional>
#include <map>
#include <memory>

#include "alliance/state/alliance_state.h"
#include "alliance/state/client_error.h"
#include "base/events/event.h"
#include "player/state/outcome.h"

namespace legions {

/// How many tasks of one kind the alliance has finished in its round.
class AllianceTask final {
public:
    explicit AllianceTask(const cs_alliance_task& record) : state_(record) {}

    uint8_t type() const { return state_.task_id; }
    uint16_t times() const { return state_.times; }

    void Update(const cs_alliance_task& record);
    Event<const AllianceTask&> eventUpdate;

private:
    cs_alliance_task state_;
};

/// The alliance's tasks: its counts of the round, and the player's own task, which his member record carries. A part
/// of the alliance's state.
class AllianceTasks final {
public:
    using Task = std::shared_ptr<AllianceTask>;

    AllianceTasks(AllianceState& alliance, const cs_alliance& snapshot);

    const std::map<uint8_t, Task>& tasks() const { return tasks_; }
    /// The alliance's round, counted from 1.
    uint8_t task_round() const { return alliance_.info().task_round; }
    static uint8_t taskNeedPlayerLevel();
    static uint8_t dailyTimes();

    client_error CanReceiveTask() const;
    /// Refused, calls back with the check's result; otherwise with `serverOK` or `serverError`.
    void ReceiveTask(uint8_t type, Answer answered) const;
    client_error CanFinishTask() const;
    void FinishTask(VerdictWith<cs_rewards> answered) const;
    bool CanGiveUpTask() const;
    /// Refused, calls back with false and sends nothing.
    void GiveUpTask(Answer answered) const;

    /// Whether the alliance has passed that round: every round before its own, and its own too when it is the last
    /// and every kind has been done as often as it needs.
    bool canGetTaskRoundReward(uint8_t round) const;

    /// The push `alliance_task_update`; a kind the alliance has no count of is added.
    void taskUpdate(const cs_alliance_task& record);
    Event<> eventTaskBoxUpdate;

private:
    AllianceState& alliance_;
    std::map<uint8_t, Task> tasks_;
};

}  // namespace legions
