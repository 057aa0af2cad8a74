/*
 * Turns, compares and randomly picks vectors on the battlefield plane.
 */
#include "battle/presentation/plane.h"

#include <cmath>
#include <numbers>

#include "base/math/random.h"

namespace legions {

Vec2 turned(Vec2 vector, float radians) {
    const float sine = std::sin(radians);
    const float cosine = std::cos(radians);
    return {vector.x * cosine - vector.y * sine, vector.x * sine + vector.y * cosine};
}

float angleBetween(Vec2 from, Vec2 to) {
    if (from == Vec2(0) || to == Vec2(0)) return 0;
    // Cross and dot product together give the sign too: from (1, 0) to (0, 1) is +pi/2.
    return std::atan2(from.x * to.y - from.y * to.x, glm::dot(from, to));
}

Vec2 randomInUnitCircle() {
    // The root spreads points evenly by area: 0.25 gives radius 0.5, which encloses a quarter of
    // the circle.
    const float radius = std::sqrt(Random::shared().value());
    return turned({radius, 0}, Random::shared().value() * 2 * std::numbers::pi_v<float>);
}

}  // namespace legions
