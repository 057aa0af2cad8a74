#pragma once

#include "base/failure.h"
#include "engine/input/input.h"
#include "engine/object/component.h"

namespace legions {

/// Positions are screen pixels.
struct PointerEvent {
    int pointerId = Input::mouseId;
    PointerButton button = PointerButton::Primary;
    Vec2 position{0, 0};
    /// The movement since the last event; for the wheel, its notches.
    Vec2 delta{0, 0};
    Vec2 pressPosition{0, 0};
    /// The node whose graphic was hit by the press.
    Ref<Node> hit;
    bool dragging = false;
};

// A component takes part by deriving from these. An event goes to the nearest node, from the one that was hit upwards,
// that has an enabled handler of its kind, and there to every such handler. One tap arrives as press, release, tap.

class PressHandler {
public:
    virtual void onPress(const PointerEvent&) {}
    /// Comes to the pressed node wherever the pointer is by then, and also when another node takes over the drag.
    virtual void onRelease(const PointerEvent&) {}

protected:
    ~PressHandler() = default;
};

class TapHandler {
public:
    virtual void onTap(const PointerEvent& event) = 0;

protected:
    ~TapHandler() = default;
};

class DragHandler {
public:
    /// A press that may become a drag.
    virtual void onDragInit(const PointerEvent&) {}
    virtual void onDragBegin(const PointerEvent&) {}
    virtual void onDrag(const PointerEvent&) {}
    virtual void onDragEnd(const PointerEvent&) {}
    /// When no handler of a node wants a drag that sets off this way, it goes to the next node above that does.
    virtual bool wantsDrag(Vec2 /*direction*/) const { return true; }

protected:
    ~DragHandler() = default;
};

/// Unlike the others, these events go to every node from the one that was hit upwards.
class HoverHandler {
public:
    virtual void onEnter(const PointerEvent&) {}
    virtual void onExit(const PointerEvent&) {}

protected:
    ~HoverHandler() = default;
};

class WheelHandler {
public:
    virtual void onWheel(const PointerEvent& event) = 0;

protected:
    ~WheelHandler() = default;
};

/// The enabled components of the node that are a `Handler`.
template <class Handler>
std::vector<Ref<Component>> handlersOn(Node& node) {
    std::vector<Ref<Component>> handlers;
    for (Component* component : node.components()) {
        if (component->enabled() && dynamic_cast<Handler*>(component)) handlers.emplace_back(component);
    }
    return handlers;
}

/// The nearest node from `node` upwards that has an enabled `Handler`; null when there is none.
template <class Handler>
Node* findHandler(Node* node) {
    while (node && handlersOn<Handler>(*node).empty()) node = node->parent();
    return node;
}

/// Injects or forwards an event to the handlers of one active node: `deliver(node, &TapHandler::onTap, event)`.
template <class Handler>
void deliver(Node& node, void (Handler::*method)(const PointerEvent&), const PointerEvent& event = {}) {
    if (!node.activeInTree()) return;
    for (const Ref<Component>& component : handlersOn<Handler>(node)) {
        if (component) guarded("an input handler", [&] { (dynamic_cast<Handler&>(*component).*method)(event); });
    }
}

}  // namespace legions
