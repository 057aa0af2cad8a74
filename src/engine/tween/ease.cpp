#include "engine/tween/ease.h"

#include <cmath>
#include <iterator>
#include <numbers>

namespace legions {
namespace {

constexpr float pi = std::numbers::pi_v<float>;

// Four arcs of one parabola, each half as wide as the next.
float bounce(float t) {
    const float x = (1 - t) * 2.75f;
    const float peak = x < 1 ? 0 : x < 2 ? 1.5f : x < 2.5f ? 2.25f : 2.625f;
    const float halfWidth = x < 1 ? 1 : x < 2 ? 0.5f : x < 2.5f ? 0.25f : 0.125f;
    return halfWidth * halfWidth - (x - peak) * (x - peak);
}

/// The "in" form of each family, in the order of Ease; the other two forms are mirrored from it.
constexpr float (*families[])(float) = {
    [](float t) { return 1 - std::cos(t * pi / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return t * t * t * t * t; },
    [](float t) { return std::exp2(10 * (t - 1)); },
    [](float t) { return 1 - std::sqrt(1 - t * t); },
    [](float t) { return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * pi / 0.3f); },
    [](float t) { return t * t * (2.70158f * t - 1.70158f); },
    bounce,
};

}  // namespace

float applyEase(Ease ease, float share) {
    if (share <= 0) return 0;
    if (share >= 1) return 1;
    const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
    if (index < 0 || index / 3 >= std::ssize(families)) return share;
    const auto in = families[index / 3];
    if (index % 3 == 0) return in(share);
    if (index % 3 == 1) return 1 - in(1 - share);
    return share < 0.5f ? in(2 * share) / 2 : 1 - in(2 - 2 * share) / 2;
}

}  // namespace legions
