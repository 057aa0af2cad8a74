#pragma once

#include <vector>

#include "engine/input/pointer_events.h"

namespace legions {

/// Turns one press of a finger or button, until its release, into the events of the nodes under it.
class PointerTracker {
public:
    /// How far a pointer moves, in pixels, before it drags.
    static constexpr float dragThreshold = 10;

    PointerTracker(int pointerId, PointerButton button, Vec2 position);

    void press();
    void move(Vec2 position);
    void release();

private:
    void beginDrag();
    void releasePressed();

    PointerEvent event_;
    Ref<Node> pressed_;
    Ref<Node> tapped_;
    Ref<Node> dragged_;
};

/// Tells nodes when the pointer comes over them and when it leaves.
class HoverTracker {
public:
    void update(Vec2 position);

private:
    std::vector<Ref<Node>> hovered_;
};

}  // namespace legions
