#include "script/fixed/geometry.h"

namespace legions::Geometry {
namespace {

using FP::Number;
using FP::Vector2;

Vector2 nearestOnSegment(Vector2 point, Vector2 start, Vector2 end) {
    const Vector2 along = end - start;
    const Number share = Vector2::dot(point - start, along) / along.sqrMagnitude();
    return share < Number::N0 ? start : share > Number::N1 ? end : start + share * along;
}

/// How far the point lies outside the box along each axis.
Vector2 gapTo(Vector2 point, Vector2 min, Vector2 max) {
    return Vector2::max(Vector2::max(min - point, point - max), Vector2::zero);
}

}  // namespace

Number distanceToLine(Vector2 point, Vector2 start, Vector2 end) {
    return Vector2::distance(point, nearestOnSegment(point, start, end));
}

Number sqrDistanceToLine(Vector2 point, Vector2 start, Vector2 end) {
    return Vector2::sqrDistance(point, nearestOnSegment(point, start, end));
}

Number distanceToAABB(Vector2 point, Vector2 min, Vector2 max) {
    const Vector2 gap = gapTo(point, min, max);
    // Beside an edge the gap is the distance, and a root would only round it.
    return gap.x == Number::N0 || gap.y == Number::N0 ? gap.x + gap.y : gap.magnitude();
}

Number sqrDistanceToAABB(Vector2 point, Vector2 min, Vector2 max) {
    return gapTo(point, min, max).sqrMagnitude();
}

}  // namespace legions::Geometry
