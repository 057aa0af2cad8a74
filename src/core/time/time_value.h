#pragma once

#include "core/time/server_clock.h"
#include "protocol/messages/shared.h"

namespace legions {

/// A value that regrows at a steady speed up to a maximum, such as an energy pool.
class TimeValue {
public:
    explicit TimeValue(const cs_time_value& state = {}) : state_(state) {}

    const cs_time_value& state() const { return state_; }
    void update(const cs_time_value& state) { state_ = state; }

    /// A value that the server reports above the maximum stays as reported.
    int32_t current() const;
    int32_t max() const { return static_cast<int32_t>(state_.max_val); }
    /// Never negative.
    float incSpeed() const { return state_.inc_speed < 0 ? 0 : state_.inc_speed; }
    /// Seconds until the value reaches `next`: 0 when it has, and the largest 32-bit integer when it never will.
    uint32_t intervalS(uint32_t next) const;

private:
    float uncapped() const;

    ServerClock clock_ = ServerClock::current();
    cs_time_value state_;
};

}  // namespace legions
