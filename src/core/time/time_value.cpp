/*
 * Works out a growing value on demand from the last reported amount, its stamp and its speed;
 * nothing is stored between readings.
 */
#include "core/time/time_value.h"

#include <algorithm>

#include "base/math/rounding.h"

namespace legions {

int32_t TimeValue::current() const {
    const auto maximum = static_cast<float>(state_.max_val);
    // An amount at or above the maximum skips growth and cap: 120 of 100 stays 120.
    if (state_.audit_val >= maximum) return toInteger(state_.audit_val);
    return std::max(toInteger(std::min(uncapped(), maximum)), 0);
}

uint32_t TimeValue::intervalS(uint32_t next) const {
    const float missing = static_cast<float>(next) - uncapped();
    if (missing <= 0) return 0;
    return incSpeed() > 0 ? toInteger(missing / incSpeed()) : INT32_MAX;
}

float TimeValue::uncapped() const {
    const uint32_t now = clock_.curServerTS();
    // Compared before subtracting, since a stamp ahead of the clock would wrap to a huge elapsed
    // time.
    const float elapsed = now > state_.audit_ts ? static_cast<float>(now - state_.audit_ts) : 0;
    return state_.audit_val + elapsed * state_.inc_speed;
}

}  // namespace legions
