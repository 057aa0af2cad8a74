#pragma once

// What windows often do with nodes. Switching, parenting, copying and searching are `Node`'s own.

#include "engine/math/color.h"
#include "engine/object/component.h"

namespace legions {

class UiRect;

namespace ObjectUtil {

/// For a Ref to a node or a component; one that is empty or destroyed is passed over.
template <class T>
void SetActiveIfNotNull(const Ref<T>& object, bool active) {
    if (object) object->setActive(active);
}

template <class Refs>
void SetAllActive(const Refs& objects, bool active) {
    for (const auto& object : objects) SetActiveIfNotNull(object, active);
}

/// Destroys the children: at the end of the frame, or at once.
void Clear(Node& container, bool immediate = false);

/// A copy of a cell under the container. Without `setActive` it is as active as its original.
Node& CopyToCurrent(Node& container, const Node& original, bool setActive = true);

template <std::derived_from<Component> T>
T& CopyToCurrent(Node& container, const T& original, bool setActive = true) {
    return CopyToCurrent(container, original.node(), setActive).template get<T>();
}

/// The node, then all below it, depth first.
void RecursiveObj(const std::function<void(Node&)>& action, Node& node);

/// The component of the first node of that name, from `target` down, that has one. A node of that name is not searched
/// further.
template <class T>
Ref<T> FindByName(Node& target, std::string_view name) {
    if (target.name() == name) return target.find<T>();
    for (Node* child : target.children()) {
        if (const Ref<T> found = FindByName<T>(*child, name)) return found;
    }
    return nullptr;
}

/// Makes a bar as wide as that share of its parent; `shining` is shown while the share is above 0.
void SetRectFillAmount(UiRect& rect, float scale, Node* shining = nullptr, const UiRect* parent = nullptr);
/// Tints the active graphics from the node down. Each keeps its alpha, and those marked `UI_IgnoreGraphicColor` all.
void SetAllGraphicColor(Node& node, Color color);

}  // namespace ObjectUtil
}  // namespace legions
