#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/time/server_timer.h"
#include "player/activities/activity_state.h"

namespace legions {

/// The run of one type of timed activity, as the pay activities read it: whether it is on, whether a record that the
/// server stamped belongs to it, its set and its end. A type without a state reads as never running.
class ActivityRun {
public:
    ActivityRun(const PlayerState& player, E_g_activity_type type);

    E_g_activity_type type() const { return type_; }
    bool isStart() const { return state_ && state_->IsStart(); }
    /// Strictly inside the run: a stamp on its first or last second is outside.
    bool inRun(uint32_t stamp) const { return state_ && state_->InActivity(stamp); }
    /// The run has ended by its timer; false while none was ever pushed.
    bool isEnd() const;
    uint32_t setId() const { return state_ ? state_->SetId() : 0; }
    /// None after a close and before the first run.
    const std::optional<ServerTimer>& startTimer() const;
    const std::optional<ServerTimer>& endTimer() const;
    /// The key of the activity's description.
    const std::string& desc() const;

private:
    E_g_activity_type type_;
    std::shared_ptr<ActivityState> state_;
};

}  // namespace legions
