/*
 * Gathers a frame's draws as items that index into one shared array of instances, and empties both
 * when a frame begins and on a reset, so whatever is to stay visible is added again each frame.
 */
#include "engine/world/drawing/draw_list.h"

#include "engine/runtime/engine.h"
#include "engine/world/drawing/material.h"

namespace legions {
namespace {

const FrameHook emptyAtBegin(Phase::Begin, [] { DrawList::ofFrame().clear(); });
const FrameHook emptyAtReset(Phase::Reset, [] { DrawList::ofFrame().clear(); });

}  // namespace

DrawList& DrawList::ofFrame() {
    static DrawList list;
    return list;
}

void DrawList::add(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material, int layer,
                   std::span<const DrawInstance> instances, std::span<const Mat4> joints) {
    if (!mesh || !material || instances.empty()) return;
    // This must come before the insert, because the array's old size is the item's first index:
    // with 3 instances held, adding 2 records first 3 and count 2.
    items_.push_back({std::move(mesh), std::move(material), layer, instances_.size(), instances.size(), joints});
    instances_.insert(instances_.end(), instances.begin(), instances.end());
}

void DrawList::add(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material, int layer, const Mat4& matrix,
                   std::span<const Mat4> joints) {
    if (!material) return;
    // The colour is read before the material is moved away.
    const DrawInstance instance{matrix, channelsOf(material->color)};
    add(std::move(mesh), std::move(material), layer, std::span(&instance, 1), joints);
}

void DrawList::clear() {
    items_.clear();
    instances_.clear();
}

// The span points into the shared array, so an `add` that makes the array grow leaves it dangling.
std::span<const DrawInstance> DrawList::instancesOf(const Item& item) const {
    return std::span(instances_).subspan(item.firstInstance, item.instanceCount);
}

}  // namespace legions
