#pragma once

// Where head-up bars go on the screen. Points are pixels, with the distance ahead of the camera as z.

#include <optional>
#include <vector>

#include "engine/math/rect.h"
#include "engine/math/vectors.h"

namespace legions {

class Camera;

/// How far a bar floats above its legion, in world units.
inline constexpr float hudClearance = 2.5f;

/// The place of a lone bar, kept on the screen. None, with a line in the log, for a point far behind the camera.
std::optional<Vec3> barScreenPoint(const Camera& camera, Vec3 worldPoint);
/// The same for the anchor of a join, which leaves room for both of its columns.
std::optional<Vec3> joinScreenPoint(const Camera& camera, Vec3 worldPoint);
/// The attackers' bars are stacked on the left of the anchor, the defenders' on the right.
Vec3 joinSlot(Vec3 anchor, int index, bool isOffensive);
/// The shift that keeps `shown` off the sides and the top of the screen, and out from under the panels: above those
/// in the lower half of the screen, below the others.
Vec2 shiftIntoView(const Rect& shown, Vec2 screen, const std::vector<Rect>& covered);
/// Of the places that a bubble may take, in order of preference, the first that lies on none of `kept`, the bars that
/// it must leave readable; else the one that lies on the least of them.
size_t leastHidingPlace(const std::vector<Rect>& places, const std::vector<Rect>& kept);

}  // namespace legions
