/*
 * Couples a handle to a scroll view in both directions: pointer events set the view's normalized
 * position, and each late update places the handle's anchors from that position. Pointer, grip and
 * handle are all measured as fractions of the track.
 */
#include "engine/ui/controls/scroll_bar.h"

#include <algorithm>

#include "engine/ui/canvas/alpha_group.h"
#include "engine/ui/canvas/graphic.h"

namespace legions {

void ScrollBar::setView(ScrollView* view) {
    view_ = view;
    if (view) view->setScrollBar(axis(), this);
}

void ScrollBar::onPress(const PointerEvent& event) {
    if (!view_) return;
    // The grip is how far above the handle's lower end it was seized. Inside the handle it is
    // kept, so nothing jumps; elsewhere the handle's middle moves to the pointer.
    grip_ = pointerFraction(event) - handle_->anchorMin()[axis()];
    if (grip_ >= 0 && grip_ <= handleFraction()) return;
    grip_ = handleFraction() / 2;
    onDrag(event);
}

void ScrollBar::onDrag(const PointerEvent& event) {
    // A handle as long as the track has no room to move, and the division below would be by zero.
    if (!view_ || handleFraction() >= 1) return;
    view_->setNormalizedPosition(axis(),
                                 std::clamp((pointerFraction(event) - grip_) / (1 - handleFraction()), 0.0f, 1.0f));
}

void ScrollBar::onEnable() {
    TapArea::ensure(node());
    setView(view_ ? view_.get() : node().findUp<ScrollView>().get());
}

void ScrollBar::lateUpdate() {
    const bool needed = view_ && view_->visibleFraction(axis()) < 0.999f;
    AlphaGroup& fade = AlphaGroup::of(node());
    fade.setAlpha(needed ? 1.0f : 0.0f);
    fade.setTakesTaps(needed);
    // Also keeps the code below from using a view that is not there.
    if (!needed) return;
    Vec2 min(0);
    Vec2 max(1);
    // The handle's start runs only to 1 minus its length, the inverse of onDrag: with a handle of
    // 0.2, position 0.5 starts at 0.4.
    min[axis()] = std::clamp(view_->normalizedPosition()[axis()], 0.0f, 1.0f) * (1 - handleFraction());
    max[axis()] = min[axis()] + handleFraction();
    if (min != handle_->anchorMin() || max != handle_->anchorMax()) handle_->setAnchors(min, max);
}

Axis ScrollBar::axis() const {
    // The longer side decides; a square bar counts as horizontal.
    const Vec2 size = UiRect::of(*this).size();
    return size.y > size.x ? AxisY : AxisX;
}

float ScrollBar::handleFraction() const {
    constexpr float shortest = 0.08f;
    // Needs a view. The lower limit keeps the handle large enough to seize when the content is
    // very long.
    return std::max(view_->visibleFraction(axis()), shortest);
}

float ScrollBar::pointerFraction(const PointerEvent& event) const {
    const UiRect& track = UiRect::of(*this);
    const Vec2 point = track.screenToLocal(event.position).value_or(Vec2(0));
    // May lie outside 0 to 1 when the pointer leaves the track; onDrag clamps the result.
    return (point - track.rect().min())[axis()] / std::max(track.size()[axis()], 1.0f);
}

void ScrollBar::describe(Fields& f) {
    f.needs<UiRect>();
    f.optional("view", view_);
    f.field("handle", handle_);
}

LEGIONS_COMPONENT(ScrollBar);

}  // namespace legions
