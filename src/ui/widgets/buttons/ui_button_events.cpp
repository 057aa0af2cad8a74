/*
 * Turns the raw pointer events of a control into button events, limited to its effective area. The
 * handlers pass the raw event on to PassEventTarget ahead of their own checks of Enable and the
 * area, so that node hears of it even while this control is off. Press, drag and tap share
 * cancelsTap_, by which a long drag keeps the tap from counting. The start and end of a drag share
 * dragAccepted_. Leaving the area is found by looking at the pointer on each update.
 */
#include "ui/widgets/buttons/ui_button_events.h"

#include <algorithm>

namespace legions {
namespace {

bool isPrimary(const PointerEvent& event) {
    return event.button == PointerButton::Primary;
}

}  // namespace

bool UIButtonEvents::_IsEffectiveArea(Vec2 screenPosition) const {
    const auto polygon = node().find<PolygonArea>();
    return polygon ? polygon->contains(screenPosition) : UiRect::of(*this).containsScreenPoint(screenPosition);
}

void UIButtonEvents::onPress(const PointerEvent& event) {
    // Each press starts afresh; otherwise one cancelled tap would block those that follow.
    cancelsTap_ = false;
    forward(&PressHandler::onPress, event);
    if (isPrimary(event) && reaches(event)) fire(PointerEventKind::Press, down_, event);
}

void UIButtonEvents::onRelease(const PointerEvent& event) {
    forward(&PressHandler::onRelease, event);
    // With the flag off the place does not matter, so a control learns of the release even after
    // the pointer has slid off it.
    if (isPrimary(event) && (isIngoreEffectAreaForPointerUp ? reaches(event) : Enable))
        fire(PointerEventKind::Release, up_, event);
}

void UIButtonEvents::onTap(const PointerEvent& event) {
    // Stands before the forwarding, so a cancelled tap does not reach PassEventTarget either.
    if (cancelsTap_) return;
    forward(&TapHandler::onTap, event);
    if (isPrimary(event) && reaches(event)) fire(PointerEventKind::Click, click_, event);
}

void UIButtonEvents::onEnter(const PointerEvent& event) {
    forward(&HoverHandler::onEnter, event);
    if (!reaches(event)) return;
    entered_ = true;
    fire(PointerEventKind::Enter, enter_, event);
}

void UIButtonEvents::onDragInit(const PointerEvent& event) {
    forward(&DragHandler::onDragInit, event);
    if (!reaches(event)) return;
    dragAccepted_ = true;
    fire(PointerEventKind::DragInit, dragInit_, event);
}

void UIButtonEvents::onDragBegin(const PointerEvent& event) {
    forward(&DragHandler::onDragBegin, event);
    // The area was checked when the drag was accepted; by now the pointer may have moved out of
    // it, so only Enable is asked again.
    if (!dragAccepted_ || !Enable) return;
    beginDragPosition_ = event.position;
    fire(PointerEventKind::DragBegin, dragBegin_, event);
}

void UIButtonEvents::onDrag(const PointerEvent& event) {
    const Vec2 distance = glm::abs(event.position - beginDragPosition_);
    // Holds until the next press. After a drag that began at x = 100, reaching 110 keeps the tap,
    // 111 cancels it, and going back to 100 does not restore it.
    if (distance.x > _PointerUpPosLimit || distance.y > _PointerUpPosLimit) cancelsTap_ = true;
    forward(&DragHandler::onDrag, event);
    fire(PointerEventKind::Drag, drag_, event);
}

void UIButtonEvents::onDragEnd(const PointerEvent& event) {
    forward(&DragHandler::onDragEnd, event);
    // Closes the drag, so that it ends once. An accepted drag gets its end even if Enable has
    // turned false meanwhile.
    if (std::exchange(dragAccepted_, false)) fire(PointerEventKind::DragEnd, dragEnd_, event);
}

void UIButtonEvents::Trigger::describe(Fields& f) {
    f.field("kind", kind);
    f.field("call", call);
}

void UIButtonEvents::fire(PointerEventKind kind, const Event<const PointerEvent&>& handlers,
                          const PointerEvent& event) {
    // Of several entries of one kind the last counts.
    const auto trigger = std::find_if(delegates_.rbegin(), delegates_.rend(),
                                      [kind](const Trigger& entry) { return entry.kind == kind; });
    if (trigger != delegates_.rend()) trigger->call.call();
    handlers.raise(event);
}

void UIButtonEvents::onCreate() {
    TapArea::ensure(node());
}

// Raises one exit for an enter, with a blank event that carries no position. While Enable is false
// entered_ is kept, so the exit follows once the control is on again, if the pointer is outside by
// then.
void UIButtonEvents::CheckIsPointerExit_() {
    if (!entered_ || !Enable || _IsEffectiveArea(Input::pointerPosition())) return;
    entered_ = false;
    fire(PointerEventKind::Exit, exit_, {});
}

UIButtonImage* UIButton::_ButtonImage() const {
    return node().find<UIButtonImage>().get();
}

bool UIButtonImage::acceptsHit(Vec2 screenPoint) {
    const Ref<UIButton> button = _UIButton ? _UIButton : node().findUp<UIButton>();
    // Asks for the area and not for Enable, so a button that is off still takes the hit there. An
    // image without a button takes hits everywhere.
    return !button || button->_IsEffectiveArea(screenPoint);
}

void UIButtonEvents::describe(Fields& f) {
    f.needs<UiRect>();
    f.field("Enable", Enable);
    f.field("isIngoreEffectAreaForPointerUp", isIngoreEffectAreaForPointerUp);
    f.optional("PassEventTarget", PassEventTarget);
    f.field("trigger", delegates_);
    f.method("OnPointerClick_ForceGuide", &UIButtonEvents::OnPointerClick_ForceGuide);
}

void UIButtonImage::describe(Fields& f) {
    Image::describe(f);
    f.optional("_UIButton", _UIButton);
}

LEGIONS_COMPONENT(UIButtonEvents);
LEGIONS_COMPONENT(UIButton);
LEGIONS_COMPONENT(UIButtonImage);

}  // namespace legions
