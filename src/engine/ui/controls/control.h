#pragma once

#include "engine/input/pointer_events.h"
#include "engine/ui/canvas/canvas_walk.h"

namespace legions {

/// The base of what a player operates. It makes sure that taps can hit its node, and darkens the node's picture while
/// it is pressed or switched off. Switched off, all that is drawn of it loses its colours, so that it looks so on every
/// window without a look of its own.
class Control : public Component, public PressHandler, public SwitchedOffLook {
public:
    bool interactable() const { return interactable_; }
    void setInteractable(bool interactable);
    /// Also asks the alpha groups above.
    bool isInteractable() const;

    void onPress(const PointerEvent& event) override;
    void onRelease(const PointerEvent& event) override;

    bool looksSwitchedOff() const override { return !interactable_; }
    /// Whether the picture darkens while pressed or switched off; off for a control with a look of its own.
    void setDarkens(bool darkens);

    void describe(Fields& f) override;

protected:
    /// Whether the control reacts to this event.
    bool accepts(const PointerEvent& event) const;
    void onEnable() override;

private:
    void showState(bool pressed);

    bool interactable_ = true;
    bool darkens_ = true;
};

class Button : public Control, public TapHandler {
public:
    Event<> onClick;

    void onTap(const PointerEvent& event) override;

    void describe(Fields& f) override;

private:
    Binding onTap_;
};

}  // namespace legions
