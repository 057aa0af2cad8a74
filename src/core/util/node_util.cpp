/*
 * Small helpers on scene nodes and plane vectors: a path by recursion through the parents, a layer
 * for one node or its whole tree, and a rotation.
 */
#include "core/util/node_util.h"

#include <cmath>

#include "base/failure.h"
#include "engine/object/node.h"

namespace legions {

std::string PathUtil::GetPath(const Node& node, const Node* stop) {
    if (!stop) return node.path();
    if (&node == stop) return node.name();
    // Being within stop means that a parent exists, so the recursion can follow it until it meets
    // stop.
    if (!node.isWithin(*stop)) fail("{} does not lie within {}", node.path(), stop->path());
    return GetPath(*node.parent(), stop) + "/" + node.name();
}

void ExtMethods::SetLayer(Node& parent, int layer, bool includeChildren) {
    if (includeChildren) return parent.setLayerOfTree(layer);
    parent.setLayer(layer);
}

Vec2 ExtMethods::Rotate(Vec2 v, float degrees) {
    // Converts to radians and flips the sign, which makes positive degrees clockwise: (0, 1)
    // turned by 90 becomes (1, 0).
    const float angle = degrees * -0.017453292f;
    return {v.x * std::cos(angle) - v.y * std::sin(angle), v.x * std::sin(angle) + v.y * std::cos(angle)};
}

}  // namespace legions
