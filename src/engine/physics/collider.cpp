/*
 * Finds where rays enter boxes, capsules and meshes, and raises the events of triggers.
 * hitDistance moves the ray into the node's space and leaves the rest to the shape's localHit,
 * whose distance holds in the world as well. Triggers compare bounds only, and keep the last list
 * of touching colliders to tell enter from exit.
 */
#include "engine/physics/collider.h"

#include "engine/world/drawing/mesh.h"

namespace legions {
namespace {

using Distance = std::optional<float>;

// None loses to any distance, and a tie keeps a: none and 3 give 3, 2 and 5 give 2.
Distance nearer(Distance a, Distance b) {
    return !a || (b && *b < *a) ? b : a;
}

/// Where a line enters a ball around the origin.
Distance enterBall(Vec3 origin, Vec3 direction, float radius) {
    // Solves a*t*t + 2*b*t + c = 0 for the smaller root. From (0, 0, -3) along (0, 0, 1) with
    // radius 1, a is 1, b is -3 and the discriminant 1, so the ball is entered at 2.
    const float a = glm::dot(direction, direction);
    const float b = glm::dot(origin, direction);
    const float discriminant = b * b - a * (glm::dot(origin, origin) - radius * radius);
    // a is 0 when a capsule flattens a ray that runs along Y; dividing by it would give no usable
    // distance.
    if (a == 0 || discriminant < 0) return std::nullopt;
    const float distance = (-b - std::sqrt(discriminant)) / a;
    return distance >= 0 ? Distance(distance) : std::nullopt;
}

Distance enterTriangle(const Ray& ray, Vec3 a, Vec3 b, Vec3 c) {
    // The margin keeps a ray from slipping through the seam between two triangles.
    constexpr float margin = 1e-4f;
    const Vec3 normal = glm::cross(b - a, c - a);
    const float approach = -glm::dot(ray.direction, normal);
    // Drops triangles seen from behind or edge on, and those without area, before the divisions
    // below.
    if (approach <= 0) return std::nullopt;
    const Vec3 swept = glm::cross(ray.origin - a, ray.direction);
    const float u = glm::dot(c - a, swept) / approach;
    const float v = -glm::dot(b - a, swept) / approach;
    const float distance = glm::dot(ray.origin - a, normal) / approach;
    // u and v are the weights of b and c at the hit point; inside the triangle neither is negative
    // and their sum is at most 1.
    return u >= -margin && v >= -margin && u + v <= 1 + margin && distance >= 0 ? Distance(distance) : std::nullopt;
}

}  // namespace

LEGIONS_COMPONENT(BoxCollider);
LEGIONS_COMPONENT(CapsuleCollider);

void Collider::describe(Fields& f) {
    f.field("isTrigger", isTrigger);
}

Distance Collider::hitDistance(const Ray& ray) const {
    // A scale of 0 leaves the matrix without an inverse, so such a node is never hit.
    if (glm::determinant(node().worldMatrix()) == 0) return std::nullopt;
    const Mat4 toLocal = glm::inverse(node().worldMatrix());
    // The direction keeps its changed length, so distances stay those of the world ray. At scale 2
    // a direction of length 1 becomes 0.5, and 2 local units still count as 4.
    return localHit({transformedPoint(toLocal, ray.origin), Vec3(toLocal * Vec4(ray.direction, 0))});
}

void Collider::update() {
    if (!isTrigger) return;
    const Bounds own = bounds();
    std::vector<Ref<Collider>> now;
    for (Collider* other : allRunning()) {
        if (other != this && own.touches(other->bounds())) now.emplace_back(other);
    }
    // touching_ is replaced before any event is raised, and the loops walk local lists. Each Ref
    // is tested again because a handler may have destroyed the collider.
    const std::vector<Ref<Collider>> before = std::exchange(touching_, now);
    for (const Ref<Collider>& other : before) {
        if (other && std::ranges::count(now, other) == 0) eventTriggerExit.raise(*other);
    }
    for (const Ref<Collider>& other : now) {
        if (other && std::ranges::count(before, other) == 0) eventTriggerEnter.raise(*other);
        if (other) eventTriggerStay.raise(*other);
    }
}

void BoxCollider::describe(Fields& f) {
    Collider::describe(f);
    f.field("center", center);
    f.field("extent", size);
}

// Each axis gives a stretch of the ray between two faces, and the box is hit where all three
// overlap. For sides at -0.5 and 0.5, a ray from z = -3 along Z enters at 2.5 and leaves at 3.5. A
// start inside makes enter negative, which is a miss.
Distance BoxCollider::localHit(const Ray& ray) const {
    const Bounds box = localBounds();
    float enter = -INFINITY;
    float leave = INFINITY;
    for (int axis = 0; axis < 3; ++axis) {
        const float toMin = box.min[axis] - ray.origin[axis];
        const float toMax = box.max[axis] - ray.origin[axis];
        // Parallel to these faces, the ray must already lie between them. Dividing would give 0 /
        // 0 for an origin on a face.
        if (ray.direction[axis] == 0) {
            if (toMin > 0 || toMax < 0) return std::nullopt;
            continue;
        }
        // A negative direction meets the max face first, hence min and max.
        enter = std::max(enter, std::min(toMin / ray.direction[axis], toMax / ray.direction[axis]));
        leave = std::min(leave, std::max(toMin / ray.direction[axis], toMax / ray.direction[axis]));
    }
    return enter >= 0 && enter <= leave ? Distance(enter) : std::nullopt;
}

void CapsuleCollider::describe(Fields& f) {
    Collider::describe(f);
    f.field("center", center);
    f.field("height", height);
    f.field("radius", radius);
}

Bounds CapsuleCollider::localBounds() const {
    // A height below twice the radius leaves a ball.
    const Vec3 reach(radius, std::max(height / 2, radius), radius);
    return {center - reach, center + reach};
}

Distance CapsuleCollider::localHit(const Ray& ray) const {
    const Vec3 origin = ray.origin - center;
    // The centre of the upper ball: 0.5 up for height 2 and radius 0.5.
    const Vec3 top(0, std::max(height / 2 - radius, 0.f), 0);
    // Without this, a ray starting in one end could report entering the ball at the other.
    if (glm::distance(origin, glm::clamp(origin, -top, top)) < radius) return std::nullopt;
    const Vec3 level(1, 0, 1);
    // Without Y the upright side becomes a circle. The hit counts only between the ball centres;
    // beyond them the balls decide.
    Distance side = enterBall(origin * level, ray.direction * level, radius);
    if (side && std::abs(origin.y + ray.direction.y * *side) > top.y) side.reset();
    return nearer(
        side, nearer(enterBall(origin - top, ray.direction, radius), enterBall(origin + top, ray.direction, radius)));
}

void MeshCollider::describe(Fields& f) {
    Collider::describe(f);
    f.copied(mesh);
}

Bounds MeshCollider::localBounds() const {
    return mesh ? mesh->bounds() : Bounds{};
}

Distance MeshCollider::localHit(const Ray& ray) const {
    if (!mesh) return std::nullopt;
    const MeshData& data = mesh->data();
    const auto corner = [&data](size_t index) { return data.positions[data.indices[index]]; };
    Distance nearest;
    // Adding 2 to first, rather than subtracting from the size, keeps an empty list from wrapping
    // around. Leftover indices that make no full triangle are ignored.
    for (size_t first = 0; first + 2 < data.indices.size(); first += 3) {
        nearest = nearer(nearest, enterTriangle(ray, corner(first), corner(first + 1), corner(first + 2)));
    }
    return nearest;
}

}  // namespace legions
