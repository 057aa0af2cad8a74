/*
 * Turns pointer positions into press, tap, drag and hover events by hit testing and walking up the
 * node tree. A press picks its targets once, and the moves that follow go to those rather than to
 * whatever lies under the pointer by then. So press() has to run before move() and release() can
 * deliver anything. Hovering is tracked apart from this, by comparing the chain of nodes under the
 * pointer with the previous one.
 */
#include "engine/input/pointer_tracker.h"

#include <algorithm>
#include <utility>

#include "engine/input/hit_test.h"

namespace legions {
namespace {

/// A node that only handles taps still keeps the press from the nodes above it.
Node* findPressTarget(Node* node) {
    while (node && handlersOn<PressHandler>(*node).empty() && handlersOn<TapHandler>(*node).empty()) {
        node = node->parent();
    }
    return node;
}

bool wantsDrag(Node& node, Vec2 direction) {
    return std::ranges::all_of(handlersOn<DragHandler>(node), [direction](const Ref<Component>& component) {
        return dynamic_cast<DragHandler&>(*component).wantsDrag(direction);
    });
}

bool contains(const std::vector<Ref<Node>>& nodes, const Ref<Node>& node) {
    return std::ranges::any_of(nodes, [&](const Ref<Node>& other) { return other.get() == node.get(); });
}

}  // namespace

PointerTracker::PointerTracker(int pointerId, PointerButton button, Vec2 position) {
    event_.pointerId = pointerId;
    event_.button = button;
    event_.position = event_.pressPosition = position;
}

void PointerTracker::press() {
    Node* hit = hitTest(event_.position);
    event_.hit = hit;
    pressed_ = findPressTarget(hit);
    tapped_ = findHandler<TapHandler>(hit);
    dragged_ = findHandler<DragHandler>(hit);
    if (pressed_) deliver(*pressed_, &PressHandler::onPress, event_);
    if (dragged_) deliver(*dragged_, &DragHandler::onDragInit, event_);
}

void PointerTracker::move(Vec2 position) {
    if (position == event_.position) return;
    event_.delta = position - event_.position;
    event_.position = position;
    // The distance counts from the press, so slow movement adds up: after a press at (100, 100),
    // (106, 100) is too near, but (106, 108) is exactly 10 away and starts the drag.
    if (dragged_ && !event_.dragging && glm::distance(position, event_.pressPosition) >= dragThreshold) beginDrag();
    if (dragged_ && event_.dragging) deliver(*dragged_, &DragHandler::onDrag, event_);
}

void PointerTracker::release() {
    releasePressed();
    // The nearest tap handler has to be the same as at the press, so sliding between two children
    // of one button still taps it.
    if (tapped_ && findHandler<TapHandler>(hitTest(event_.position)) == tapped_.get()) {
        deliver(*tapped_, &TapHandler::onTap, event_);
    }
    if (dragged_ && event_.dragging) deliver(*dragged_, &DragHandler::onDragEnd, event_);
}

void PointerTracker::beginDrag() {
    const Vec2 direction = event_.position - event_.pressPosition;
    Node* willing = dragged_.get();
    while (willing && !wantsDrag(*willing, direction)) willing = findHandler<DragHandler>(willing->parent());
    if (willing && willing != dragged_.get()) {
        dragged_ = willing;
        // This node was not the target at the press, so it gets its onDragInit now, ahead of
        // onDragBegin.
        deliver(*willing, &DragHandler::onDragInit, event_);
    }
    event_.dragging = true;
    if (dragged_) deliver(*dragged_, &DragHandler::onDragBegin, event_);
    if (dragged_.get() == pressed_.get()) return;
    // Another node took the drag: the pressed one is let go early and no tap can follow.
    releasePressed();
    tapped_ = nullptr;
}

void PointerTracker::releasePressed() {
    // Emptying the field first means that a press is released once, even when release() follows a
    // takeover.
    if (const Ref<Node> pressed = std::exchange(pressed_, nullptr)) deliver(*pressed, &PressHandler::onRelease, event_);
}

void HoverTracker::update(Vec2 position) {
    std::vector<Ref<Node>> now;
    for (Node* node = hitTest(position); node; node = node->parent()) now.emplace_back(node);
    const auto before = std::exchange(hovered_, now);
    PointerEvent event;
    event.position = position;
    // Nodes in both chains hear nothing: going from one child to its sibling leaves their parent
    // entered.
    for (const Ref<Node>& node : before) {
        if (node && !contains(now, node)) deliver(*node, &HoverHandler::onExit, event);
    }
    for (const Ref<Node>& node : now) {
        if (node && !contains(before, node)) deliver(*node, &HoverHandler::onEnter, event);
    }
}

}  // namespace legions
