#pragma once

#include <vector>

namespace legions {

/// A number over time: a cubic through keys with slopes, held level before the first key and after the last.
/// In a template: "0:0 0.3:1.2 1:1" (straight lines), or with slopes, "time:value:in:out".
struct Curve {
    struct Key {
        float time = 0;
        float value = 0;
        float slopeIn = 0;
        float slopeOut = 0;
    };

    std::vector<Key> keys;  ///< In order of time.

    /// Straight lines between the keys.
    static Curve linear(std::vector<Key> keys);

    /// 0 for a curve without keys.
    float evaluate(float time) const;
    float length() const { return keys.empty() ? 0 : keys.back().time; }
};

}  // namespace legions
