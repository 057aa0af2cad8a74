/*
 * Makes two panels and a text style follow the engine toggle's value. `Init` sets the present look
 * and subscribes for later changes; the state itself stays in the engine's `Toggle`.
 */
#include "ui/widgets/toggles/ui_toggle_old.h"

#include "engine/assets/assets.h"
#include "ui/text/ui_text.h"
#include "ui/text/ui_text_style.h"

namespace legions {

void UIToggle_Old::Init() {
    // `onStart` and `CombineEvent` both come here, in either order, and only the first call may
    // subscribe.
    if (std::exchange(init_, true)) return;
    OnToggleValChg(ComToggle().isOn());
    ComToggle().onValueChanged.subscribe(this, &UIToggle_Old::OnToggleValChg);
}

void UIToggle_Old::CombineEvent(std::function<void(bool)> handler) {
    // A caller may come before `onStart`; the look is then subscribed ahead of its handler.
    Init();
    ComToggle().onValueChanged.subscribe(this, std::move(handler));
}

void UIToggle_Old::InvokeEvent() {
    ComToggle().onValueChanged.raise(ComToggle().isOn());
}

void UIToggle_Old::SetOn(bool select, bool triggerEvent) {
    ComToggle().setOn(select);
    // From off, `SetOn(true, true)` notifies twice, in `setOn` and here; when already on, only
    // here.
    if (triggerEvent) InvokeEvent();
}

void UIToggle_Old::SetImg(bool checked) {
    if (CheckedPne) CheckedPne->setActive(checked);
    if (UnCheckedPne) UnCheckedPne->setActive(!checked);
}

void UIToggle_Old::SetStyle(bool checked) {
    if (Text && CheckedStyle && UncheckedStyle) Text->setStyle(checked ? CheckedStyle : UncheckedStyle);
}

void UIToggle_Old::onTap(const PointerEvent&) {
    if (!ComToggle().interactable()) PointerClickHandle.raise();
}

void UIToggle_Old::OnToggleValChg(bool checked) {
    SetImg(checked);
    SetStyle(checked);
}

void UIToggle_Old::describe(Fields& f) {
    f.needs<Toggle>();
    f.optional("CheckedPne", CheckedPne);
    f.optional("UnCheckedPne", UnCheckedPne);
    f.optional("Text", Text);
    f.optional("Lock", Lock);
    f.optional("HintIcon", HintIcon);
    f.field("CheckedStyle", CheckedStyle);
    f.field("UncheckedStyle", UncheckedStyle);
}

LEGIONS_COMPONENT(UIToggle_Old);

}  // namespace legions
