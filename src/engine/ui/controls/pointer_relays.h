#pragma once

#include "engine/input/pointer_events.h"

namespace legions {

/// Hands the presses, releases and taps of its node to listeners.
class PressRelay final : public Component, public PressHandler, public TapHandler {
public:
    Event<const PointerEvent&> pressed;
    Event<const PointerEvent&> released;
    Event<const PointerEvent&> tapped;

    void onPress(const PointerEvent& event) override { pressed.raise(event); }
    void onRelease(const PointerEvent& event) override { released.raise(event); }
    void onTap(const PointerEvent& event) override { tapped.raise(event); }

    void describe(Fields& f) override;

protected:
    void onEnable() override;
};

/// Hands the drags of its node to listeners; they no longer reach a scroll view above.
class DragRelay final : public Component, public DragHandler {
public:
    Event<const PointerEvent&> began;
    Event<const PointerEvent&> dragged;
    Event<const PointerEvent&> ended;

    void onDragBegin(const PointerEvent& event) override { began.raise(event); }
    void onDrag(const PointerEvent& event) override { dragged.raise(event); }
    void onDragEnd(const PointerEvent& event) override { ended.raise(event); }

    void describe(Fields& f) override;

protected:
    void onEnable() override;
};

}  // namespace legions
