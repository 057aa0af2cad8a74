#pragma once

#include "script/fixed/vector2.h"

/// Distances on the battle plane.
namespace legions::Geometry {

/// To the segment from `start` to `end`.
FP::Number distanceToLine(FP::Vector2 point, FP::Vector2 start, FP::Vector2 end);
FP::Number sqrDistanceToLine(FP::Vector2 point, FP::Vector2 start, FP::Vector2 end);

/// To the box with these corners; 0 inside it and on its border.
FP::Number distanceToAABB(FP::Vector2 point, FP::Vector2 min, FP::Vector2 max);
FP::Number sqrDistanceToAABB(FP::Vector2 point, FP::Vector2 min, FP::Vector2 max);

}  // namespace legions::Geometry
