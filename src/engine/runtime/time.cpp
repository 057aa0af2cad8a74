#include "engine/runtime/time.h"

#include <algorithm>

namespace legions {

Time::State Time::state_;

void Time::advance(double realSeconds) {
    const double gameSeconds = std::min(realSeconds, longestStep) * state_.scale;
    state_.realDelta = static_cast<float>(realSeconds);
    state_.realNow += realSeconds;
    state_.delta = static_cast<float>(gameSeconds);
    state_.now += gameSeconds;
    ++state_.frameCount;
}

}  // namespace legions
