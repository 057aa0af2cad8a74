/*
 * Measures the ray against each running collider on the chosen layers and sorts the hits by
 * distance. raycast takes the front of that list, so it costs as much as raycastAll.
 */
#include "engine/physics/physics.h"

#include "base/containers/sort.h"

namespace legions {

std::optional<RaycastHit> Physics::raycast(const Ray& ray, LayerMask layers, float maxDistance) {
    const std::vector<RaycastHit> hits = raycastAll(ray, layers, maxDistance);
    return hits.empty() ? std::nullopt : std::optional(hits.front());
}

std::vector<RaycastHit> Physics::raycastAll(const Ray& ray, LayerMask layers, float maxDistance) {
    std::vector<RaycastHit> hits;
    for (Collider* collider : Collider::allRunning()) {
        if (!layers.has(collider->node().layer())) continue;
        const std::optional<float> distance = collider->hitDistance(ray);
        // A hit at exactly maxDistance counts.
        if (distance && *distance <= maxDistance) hits.push_back({collider, ray.at(*distance), *distance});
    }
    // Colliders at equal distance keep their order in allRunning.
    stableSort(hits, [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return hits;
}

}  // namespace legions
