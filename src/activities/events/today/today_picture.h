#pragma once

#include "engine/math/vectors.h"

namespace legions {

/// The size at which a picture of today's activities is shown in its box: scaled down, keeping its proportions,
/// until it fits; never scaled up.
Vec2 SetZoomPicture(Vec2 picture, Vec2 box);

}  // namespace legions
