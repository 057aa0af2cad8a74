#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "base/containers/ordered_map.h"
#include "base/events/event.h"
#include "core/time/server_timer.h"
#include "player/state/outcome.h"
#include "player/state/player_state.h"
#include "protocol/messages/routine.h"
#include "tables/rows.h"

namespace legions {

class RoutineListState;

/// One daily task or one reward box, as the server last sent it. Its count and claim hold only within the record's
/// period: once that has run out the record reads as untouched, until the server sends the next one.
class RoutineState final {
public:
    LEGIONS_MEMBER_ENUM(E_CanClaim, int, OK, notOpen, claimed, notDone);

    RoutineState(PlayerState& player, RoutineListState& list, const cs_routine& record);
    RoutineState(PlayerState& player, RoutineListState& list, const g_routine& row);
    RoutineState(PlayerState& player, RoutineListState& list, const g_routine_box& row);

    E_g_routine_type type() const { return E_g_routine_type{routineType_}; }
    uint8_t routineBoxId() const { return boxId_; }
    uint32_t count() const { return timer_.isTimeout() ? 0 : count_; }
    bool isGet() const { return !timer_.isTimeout() && isGet_; }
    const ServerTimer& timer() const { return timer_; }
    const g_routine& gRoutine() const;
    const g_routine_box& gRoutineBox() const;

    /// The task is done and its function open; a claimed one stays so.
    bool canGetRoutineRwd() const;
    bool canGetRoutineBoxRwd() const;
    /// The function that must be open before a task of this type can be claimed; none for the ungated ones.
    std::optional<E_g_function> GetFunctionType() const;

    void update(const cs_routine& record);
    /// Whether the task, or the box, can be claimed now.
    Verdict mayClaim() const;
    void getRoutineRwd(VerdictWith<cs_routine_reward> answered) const;
    void getRoutineBoxRwd(VerdictWith<cs_rewards> answered) const;

    Event<RoutineState&> eventUpdate;

private:
    void InitInfo(const cs_routine& record);

    PlayerState& ps_;
    RoutineListState& mgr_;
    uint8_t routineType_ = 0;
    uint8_t boxId_ = 0;
    uint32_t count_ = 0;
    bool isGet_ = false;
    ServerTimer timer_;
    mutable const g_routine* gRoutine_ = nullptr;
    mutable const g_routine_box* gRoutineBox_ = nullptr;
};

/// The day's tasks, one a type, and the boxes that their points open. Every row of the tables has a state.
class RoutineListState final {
public:
    static constexpr StatePlace place = readsNoState;
    RoutineListState(PlayerState& player, const cs_player_state& snapshot);

    const OrderedMap<uint8_t, std::shared_ptr<RoutineState>>& routines() const { return routines_; }
    const OrderedMap<uint8_t, std::shared_ptr<RoutineState>>& routineBoxes() const { return routineBoxes_; }

    /// The points of today's claimed tasks.
    uint32_t curIntegral() const;
    /// The length of the points bar: the threshold of the dearest box.
    uint32_t boxMaxIntegral() const;
    uint32_t totalIntegral() const;
    /// A task or a box can be claimed now.
    bool CanGetRwd() const;

    void routineUpdate(const cs_routine& record);
    /// Raised after a task's record has changed, once its own `eventUpdate` has been.
    Event<> eventIntegralUpdate;

private:
    OrderedMap<uint8_t, std::shared_ptr<RoutineState>> routines_;
    OrderedMap<uint8_t, std::shared_ptr<RoutineState>> routineBoxes_;
};

}  // namespace legions
