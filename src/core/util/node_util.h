#pragma once

#include <string>

#include "engine/math/vectors.h"

namespace legions {

class Node;

namespace PathUtil {

/// The names from `stop`, or from the root, down to the node. Throws when `stop` is not the node or above it.
std::string GetPath(const Node& node, const Node* stop = nullptr);

}  // namespace PathUtil

namespace ExtMethods {

void SetLayer(Node& parent, int layer, bool includeChildren = true);
/// Clockwise, where y points up.
Vec2 Rotate(Vec2 v, float degrees);

}  // namespace ExtMethods
}  // namespace legions
