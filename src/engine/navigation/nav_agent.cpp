/*
 * Walks a node along the corners of a planned path, speeding up, turning and following the height
 * of the ground. setDestination() plans once, and each update() spends one stride on the result.
 * The corners are kept in reverse, so a reached one is popped off the back, and an empty list
 * means standing still.
 */
#include "engine/navigation/nav_agent.h"

#include "engine/navigation/nav_surface.h"
#include "engine/runtime/time.h"

namespace legions {
namespace {

constexpr float groundReach = 2;

float levelDistance(Vec3 a, Vec3 b) {
    return glm::length(Vec2(a.x - b.x, a.z - b.z));
}

}  // namespace

LEGIONS_COMPONENT(NavAgent);

void NavAgent::describe(Fields& f) {
    f.field("speed", speed);
    f.field("acceleration", acceleration);
    f.field("angularSpeed", angularSpeed);
}

bool NavAgent::setDestination(Vec3 destination) {
    const NavMesh* mesh = NavSurface::current();
    // Without a mesh or a path the list ends up empty, which also drops the former path.
    corners_ = mesh ? mesh->findPath(node().position(), destination) : std::vector<Vec3>{};
    std::ranges::reverse(corners_);
    return !corners_.empty();
}

float NavAgent::remainingDistance() const {
    float total = 0;
    Vec3 from = node().position();
    for (auto corner = corners_.rbegin(); corner != corners_.rend(); ++corner) {
        total += levelDistance(std::exchange(from, *corner), *corner);
    }
    return total;
}

void NavAgent::update() {
    if (corners_.empty()) {
        pace_ = 0;
        return;
    }
    pace_ = std::min(speed, pace_ + acceleration * Time::delta());
    Vec3 position = node().position();
    turnTowards(corners_.back() - position);
    // What is left of a stride carries on past a corner: with 0.5 to go and the corner 0.2 away,
    // 0.3 goes towards the next.
    for (float stride = pace_ * Time::delta(); stride > 0 && !corners_.empty();) {
        const float toCorner = levelDistance(position, corners_.back());
        position = toCorner <= stride ? corners_.back() : glm::mix(position, corners_.back(), stride / toCorner);
        if (toCorner <= stride) corners_.pop_back();
        stride -= toCorner;
    }
    if (const auto ground = NavSurface::samplePosition(position, groundReach)) position.y = ground->y;
    node().setPosition(position);
}

void NavAgent::turnTowards(Vec3 way) {
    if (way.x == 0 && way.z == 0) return;
    const float heading = node().euler().y;
    // The remainder picks the shorter turn: from 350 to 10 degrees, -340 becomes 20.
    const float left = std::remainder(glm::degrees(std::atan2(way.x, way.z)) - heading, 360.f);
    const float most = angularSpeed * Time::delta();
    node().setEuler({0, heading + std::clamp(left, -most, most), 0});
}

}  // namespace legions
