/*
 * Turns presses, releases and the interactable flag into the brightness of the node's graphic, and
 * lets a button pass on the taps it accepts.
 */
#include "engine/ui/controls/control.h"

#include "engine/ui/canvas/alpha_group.h"
#include "engine/ui/canvas/graphic.h"

namespace legions {

void Control::setInteractable(bool interactable) {
    interactable_ = interactable;
    showState(false);
}

void Control::setDarkens(bool darkens) {
    darkens_ = darkens;
    // showState leaves the graphic alone from now on, so a darkening still in force has to be
    // undone here.
    if (auto* graphic = node().find<Graphic>().get(); graphic && !darkens) graphic->setBrightness(1.0f);
}

bool Control::isInteractable() const {
    return interactable_ && AlphaGroup::allowsInteraction(node());
}

void Control::onPress(const PointerEvent& event) {
    if (accepts(event)) showState(true);
}

void Control::onRelease(const PointerEvent&) {
    // Not tested with accepts, so a control that was switched off during the press also leaves its
    // pressed look.
    showState(false);
}

bool Control::accepts(const PointerEvent& event) const {
    return event.button == PointerButton::Primary && isInteractable();
}

void Control::onEnable() {
    TapArea::ensure(node());
    showState(false);
}

void Control::showState(bool pressed) {
    auto* graphic = node().find<Graphic>().get();
    // Switched off outranks pressed. Only the control's own flag counts here: an alpha group above
    // can block taps without darkening the picture.
    if (graphic && darkens_) graphic->setBrightness(!interactable_ ? 0.7f : pressed ? 0.85f : 1.0f);
}

void Button::onTap(const PointerEvent& event) {
    if (!accepts(event)) return;
    // The binding runs before the listeners of onClick.
    onTap_.call();
    onClick.raise();
}

void Control::describe(Fields& f) {
    f.needs<UiRect>();
    f.field("interactable", interactable_);
    f.field("darkens", darkens_);
}

void Button::describe(Fields& f) {
    Control::describe(f);
    f.field("onTap", onTap_);
}

LEGIONS_COMPONENT(Button);

}  // namespace legions
