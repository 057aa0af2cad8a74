/*
 * Builds curves of straight lines and evaluates curves as cubic Hermite pieces between
 * neighbouring keys.
 */
#include "engine/math/curve.h"

#include <algorithm>

namespace legions {

Curve Curve::linear(std::vector<Key> keys) {
    for (size_t i = 1; i < keys.size(); ++i) {
        const float span = keys[i].time - keys[i - 1].time;
        // Two keys at the same time get slope 0 instead of a division by zero.
        keys[i - 1].slopeOut = keys[i].slopeIn = span > 0 ? (keys[i].value - keys[i - 1].value) / span : 0;
    }
    return {std::move(keys)};
}

float Curve::evaluate(float time) const {
    if (keys.empty()) return 0;
    // Finds the first key later than `time`, so the span below is above zero.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return next->value;
    const Key& last = next[-1];
    if (next == keys.end()) return last.value;
    const float span = next->time - last.time;
    const float t = (time - last.time) / span;
    const float rest = 1 - t;
    return last.value + (next->value - last.value) * t * t * (3 - 2 * t) +
           span * t * rest * (last.slopeOut * rest - next->slopeIn * t);
}

}  // namespace legions
