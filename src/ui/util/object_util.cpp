/*
 * Helpers that clear, copy, walk, size and tint nodes, working directly on the nodes they are
 * given.
 */
#include "ui/util/object_util.h"

#include "engine/ui/canvas/graphic.h"
#include "ui/widgets/graphic_markers.h"

namespace legions::ObjectUtil {

void Clear(Node& container, bool immediate) {
    for (Node* child : container.childrenNow()) immediate ? child->destroyNow() : child->destroy();
}

Node& CopyToCurrent(Node& container, const Node& original, bool setActive) {
    Node& copy = original.copy(&container);
    if (setActive) copy.setActive(true);
    return copy;
}

void RecursiveObj(const std::function<void(Node&)>& action, Node& node) {
    action(node);
    // Read after the action has run, so children that it adds to this node are visited as well.
    for (Node* child : node.childrenNow()) RecursiveObj(action, *child);
}

void SetRectFillAmount(UiRect& rect, float scale, Node* shining, const UiRect* parent) {
    const float fill = clamp01(scale);
    if (shining) shining->setActive(fill > 0);
    // Without a given parent the node must have one of its own. A scale of 0.25 in a parent 200
    // wide gives 50, and 1.3 is clamped to the full 200.
    rect.setWidth(fill * (parent ? *parent : UiRect::of(*rect.node().parent())).width());
}

void SetAllGraphicColor(Node& node, Color color) {
    for (const Ref<Graphic>& graphic : node.findAllDown<Graphic>()) {
        // The marker counts only on the graphic's own node and does not shield the graphics below
        // it.
        if (!graphic->node().find<UI_IgnoreGraphicColor>()) graphic->setColor(color.withAlpha(graphic->alpha()));
    }
}

}  // namespace legions::ObjectUtil
