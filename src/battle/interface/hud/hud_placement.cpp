/*
 * Turns world points into screen positions for bars and finds places that hide as little as
 * possible. A point behind the camera is first pushed forward to get a usable projection, then
 * moved to a screen edge, and finally clamped by keptOnScreen. The other functions work on pixel
 * rectangles alone and keep no state, so their callers can use them in any order.
 */
#include "battle/interface/hud/hud_placement.h"

#include <algorithm>
#include <limits>
#include <tuple>

#include "base/log.h"
#include "engine/ui/screen.h"
#include "engine/world/camera.h"

namespace legions {
namespace {

/// Half a bar's width, and its height, in design units.
constexpr float barPitch = 55;

float overlapArea(const Rect& one, const Rect& other) {
    const float width = std::min(one.xMax(), other.xMax()) - std::max(one.x, other.x);
    const float height = std::min(one.yMax(), other.yMax()) - std::max(one.y, other.y);
    // Both sides are tested, because two negative ones would multiply to a positive area.
    // Rectangles that merely touch count as apart.
    return width > 0 && height > 0 ? width * height : 0;
}

Vec3 pushedAhead(const Camera& camera, Vec3 worldPoint) {
    // A point behind the camera projects mirrored. Moved 1000 units along the view, one that was 5
    // behind lies 995 ahead; one more than 1000 behind stays behind, and the callers give up on
    // it.
    return camera.worldToScreenPoint(worldPoint + camera.node().forward() * 1000.0f);
}

Vec3 keptOnScreen(Vec3 point, float sideMargin, float topMargin) {
    const Vec2 low(sideMargin * Screen::scale(), 0);
    const Vec2 high = Screen::size() - Vec2(sideMargin, topMargin) * Screen::scale();
    // The upper limit is applied last and wins if the margins leave no space. The depth in z
    // passes through unchanged.
    return {glm::min(glm::max(Vec2(point), low), high), point.z};
}

float nearerEdge(float coordinate, int length) {
    const int half = length / 2;
    // For a width of 1280, 639 goes to 0 and 640 to 1280.
    return coordinate < static_cast<float>(half) ? 0 : static_cast<float>(length);
}

}  // namespace

std::optional<Vec3> barScreenPoint(const Camera& camera, Vec3 worldPoint) {
    Vec3 point = camera.worldToScreenPoint(worldPoint);
    if (point.z <= 0) {
        point = pushedAhead(camera, worldPoint);
        // A legion behind the camera gets its bar at the bottom edge, at the x of the pushed
        // point.
        point.y = 0;
    }
    if (point.z > 0) return keptOnScreen(point, barPitch, barPitch / 2);
    logWarning("setPos error!!!{}", point.z);
    return std::nullopt;
}

std::optional<Vec3> joinScreenPoint(const Camera& camera, Vec3 worldPoint) {
    Vec3 point = camera.worldToScreenPoint(worldPoint);
    if (point.z <= 0) {
        point = pushedAhead(camera, worldPoint);
        point = {nearerEdge(point.x, Screen::width()), nearerEdge(point.y, Screen::height()), point.z};
    }
    // The side margin is two pitches: each column stands one pitch from the anchor, and half a bar
    // reaches one pitch further.
    if (point.z > 0) return keptOnScreen(point, 2 * barPitch, 0);
    logWarning("setJoinHUDPos error!!!{}", point.z);
    return std::nullopt;
}

Vec3 joinSlot(Vec3 anchor, int index, bool isOffensive) {
    // Index 0 is level with the anchor and higher ones stack upwards. At scale 1 with the anchor
    // at (400, 300), an attacker's index 2 lands at (345, 410).
    return anchor + Vec3(isOffensive ? -1 : 1, index, 0) * (barPitch * Screen::scale());
}

size_t leastHidingPlace(const std::vector<Rect>& places, const std::vector<Rect>& kept) {
    size_t best = 0;
    float leastHidden = std::numeric_limits<float>::infinity();
    for (size_t place = 0; place < places.size(); ++place) {
        float hidden = 0;
        for (const Rect& bar : kept) hidden += overlapArea(places[place], bar);
        if (hidden == 0) return place;
        // Only a strictly smaller area replaces the best, so the earlier place wins a tie: 50, 20,
        // 20 gives index 1. An empty list of places gives 0.
        if (hidden < leastHidden) std::tie(best, leastHidden) = std::pair(place, hidden);
    }
    return best;
}

Vec2 shiftIntoView(const Rect& shown, Vec2 screen, const std::vector<Rect>& covered) {
    const Vec2 low = shown.min();
    const Vec2 high = shown.max();
    Vec2 shift(0);
    if (low.x < 0) shift.x = -low.x;
    // Tested after the left side, so a shape wider than the screen ends up aligned to the right.
    if (high.x > screen.x) shift.x = screen.x - high.x;
    if (high.y > screen.y) shift.y = screen.y - high.y;
    for (const Rect& area : covered) {
        // Each area is tested against the shape as shifted so far, so the order of the list
        // matters.
        const Vec2 from = low + shift;
        const Vec2 to = high + shift;
        if (from.x >= area.xMax() || to.x <= area.x || from.y >= area.yMax() || to.y <= area.y) continue;
        // On a screen 720 high, a panel from 0 to 100 has its centre in the lower half, so a shape
        // starting at 80 moves up by 20.
        shift.y += area.center().y > screen.y / 2 ? area.y - to.y : area.yMax() - from.y;
    }
    return shift;
}

}  // namespace legions
