/*
 * Holds a switch's checked state and makes its panels and events follow it. Taps, `setChecked` and
 * `TryChangeCheckState` pass the `interactable` and `IsEnable` gate, then meet in
 * `ForceChangeCheckState`, which a group also calls directly to uncheck the others. Handlers added
 * through the two setters run from there.
 */
#include "ui/widgets/toggles/ui_toggle.h"

#include "engine/ui/canvas/image.h"
#include "ui/text/colorful_text.h"
#include "ui/text/ui_text.h"

namespace legions {

void UIToggle::TryChangeCheckState(bool v, bool triggerEvent) {
    if (interactable && IsEnable()) ForceChangeCheckState(v, triggerEvent);
}

void UIToggle::ForceChangeCheckState(bool v, bool triggerEvent) {
    // An empty `isChecked_` equals neither value, so a first call with false still sets the panels
    // and raises the event.
    if (isChecked_ == v) return;
    // Stored before the events, so a handler sees the new state, and one that asks for it again
    // returns above.
    isChecked_ = v;
    if (CheckedPanel) CheckedPanel->setActive(v);
    if (UnCheckedPanel) UnCheckedPanel->setActive(!v);
    if (!triggerEvent) return;
    EventCheckedStateChanged.raise(v);
    if (v) EventChecked.raise();
}

void UIToggle::SetEventChecked(std::function<void()> handler, bool cover) {
    if (cover) EventChecked.clear();
    if (handler) EventChecked.subscribe(this, std::move(handler));
}

void UIToggle::SetEventCheckedStateChanged(std::function<void(bool)> handler, bool cover) {
    if (cover) EventCheckedStateChanged.clear();
    if (handler) EventCheckedStateChanged.subscribe(this, std::move(handler));
}

void UIToggle::SetText(const std::string& text) {
    Text->setText(text);
}

void UIToggle::SetTextColor(Color color) {
    Text->textComp().setColor(color);
}

void UIToggle::SetTextColorful(Color start, Color end) {
    const auto gradient = Text->node().find<ColorfulText>();
    if (!gradient) return;
    gradient->setStartColor(start);
    gradient->setEndColor(end);
    gradient->setMeshDirty();
}

void UIToggle::onTap(const PointerEvent& event) {
    UIClickable::onTap(event);
    // In a group a tap asks for true, which changes nothing on a checked tab; alone, a checked
    // toggle asks for false.
    TryChangeCheckState(belongContainer_ || !Checked(), true);
}

void UIToggleWithIcon::SetIcon(std::shared_ptr<Sprite> sprite) {
    Icon->setSprite(std::move(sprite));
}

void UIToggle::describe(Fields& f) {
    UIClickable::describe(f);
    f.field("interactable", interactable);
    f.optional("UnCheckedPanel", UnCheckedPanel);
    f.optional("CheckedPanel", CheckedPanel);
    f.optional("Text", Text);
}

void UIToggleWithIcon::describe(Fields& f) {
    UIToggle::describe(f);
    f.field("Icon", Icon);
}

LEGIONS_COMPONENT(UIToggle);
LEGIONS_COMPONENT(UIToggleWithIcon);

}  // namespace legions
