#pragma once

#include "engine/object/layers.h"
#include "engine/physics/collider.h"

namespace legions {

struct RaycastHit {
    Ref<Collider> collider;
    Vec3 point{0};
    float distance = 0;
};

/// Ray casts against the running colliders, triggers included.
class Physics {
public:
    /// The nearest hit.
    static std::optional<RaycastHit> raycast(const Ray& ray, LayerMask layers = {}, float maxDistance = INFINITY);
    /// One hit for each collider on the way, the nearest first.
    static std::vector<RaycastHit> raycastAll(const Ray& ray, LayerMask layers = {}, float maxDistance = INFINITY);
};

}  // namespace legions
