/*
 * Slides a content rectangle inside the viewport that clips it, driven by drags, the wheel, calls
 * from code and leftover speed. Apart from setNormalizedPosition, the movers ask
 * overshootCorrection how far they would pass the limits and work the answer into the new anchored
 * position. They raise no change themselves: lateUpdate first coasts or measures the speed of a
 * drag, then announceChange compares position and sizes with those it last announced. Bounds,
 * pointers and shifts are all in the viewport's space.
 */
#include "engine/ui/controls/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/runtime/time.h"
#include "engine/ui/canvas/clip.h"
#include "engine/ui/canvas/graphic.h"
#include "engine/ui/controls/scroll_bar.h"

namespace legions {
namespace {

/// What is left of the speed after a second of coasting.
constexpr float friction = 0.135f;
constexpr float springRate = 20;
constexpr float wheelStep = 60;
constexpr float restingSpeed = 1;

/// How far the content follows a pointer that is `pull` beyond the limit: less and less, and never a whole view.
float stretch(float pull, float viewLength) {
    // A view without length would divide by zero below.
    if (viewLength <= 0) return 0;
    // A view 110 long, pulled 200 past its limit: 200 * 0.55 / 110 + 1 is 2, so the content
    // follows by half the view, 55. The sign is that of the pull.
    return std::copysign((1 - 1 / (std::abs(pull) * 0.55f / viewLength + 1)) * viewLength, pull);
}

/// One step of a critically damped spring; returns the move towards a point `distance` away.
float springStep(float distance, float& velocity, float seconds) {
    // Solves the spring exactly for the step, so the result stays stable however long the frame
    // was. From rest, 100 away, over 0.05 seconds: decay is 0.37 and push -100, the speed becomes
    // 736 and 74 remain, a move of 26.
    const float decay = std::exp(-springRate * seconds);
    const float push = (velocity - springRate * distance) * seconds;
    velocity = (velocity - springRate * push) * decay;
    const float remaining = (distance - push) * decay;
    // Once within 0.05 of the point, or past it, the content lands on it exactly and the speed is
    // dropped; the approach would otherwise go on in ever smaller steps.
    if (std::abs(remaining) > 0.05f && remaining * distance > 0) return distance - remaining;
    velocity = 0;
    return distance;
}

UiRect& firstItemOf(Node& view) {
    for (Node* child : view.children()) {
        if (child->activeSelf() && !UiRect::of(*child).placement().overlay) return UiRect::of(*child);
    }
    return UiRect::of(Node::create("Content", &view));
}

}  // namespace

UiRect& ScrollView::content() {
    if (!content_) adoptContent(firstItemOf(node()));
    return *content_;
}

void ScrollView::setContent(UiRect& content) {
    stopMovement();
    adoptContent(content);
}

UiRect& ScrollView::viewport() {
    return UiRect::of(*content().node().parent());
}

Vec2 ScrollView::normalizedPosition() {
    const Rect view = viewport().rect();
    const Rect bounds = contentBounds();
    Vec2 position;
    for (const Axis axis : {AxisX, AxisY}) {
        const float hidden = bounds.size()[axis] - view.size()[axis];
        const float passed = view.min()[axis] - bounds.min()[axis];
        // Content 300 long in a view of 100 hides 200; with 50 of them before the view's low edge
        // the position is 0.25. When nothing is hidden there is no fraction to take, and the
        // answer is 1 if the content is displaced towards the low end, else 0.
        position[axis] = hidden > 0.001f ? passed / hidden : passed > 0.001f ? 1.0f : 0.0f;
    }
    return position;
}

void ScrollView::setNormalizedPosition(Axis axis, float position) {
    const Rect view = viewport().rect();
    const Rect bounds = contentBounds();
    const float shift = view.min()[axis] - position * (bounds.size() - view.size())[axis] - bounds.min()[axis];
    // A position outside 0 to 1 is accepted as it is, but a NaN or an infinity must not get into
    // the anchored position, since later moves add to it.
    if (!std::isfinite(shift)) return;
    content().setAnchoredPosition(axis, content().anchoredPosition()[axis] + shift);
    velocity_[axis] = 0;
}

float ScrollView::visibleFraction(Axis axis) {
    // These bounds are padded to at least the viewport's size, which is what keeps the fraction
    // from exceeding 1.
    const float length = contentBounds().size()[axis];
    return length > 0 ? viewport().size()[axis] / length : 1.0f;
}

void ScrollView::reveal(const UiRect& target) {
    const Rect view = viewport().rect();
    const auto corners = target.worldCorners();
    const Vec2 low(viewport().node().toLocal(corners[0]));
    const Vec2 high(viewport().node().toLocal(corners[2]));
    // In a view from 0 to 100 a target from 120 to 150 gives -50, and one already in sight gives
    // 0. A target longer than the view, say from -20 to 130, gets both terms, 20 - 30 = -10.
    Vec2 shift = glm::max(view.min() - low, 0.0f) + glm::min(view.max() - high, 0.0f);
    shift *= Vec2(scrolls_[AxisX], scrolls_[AxisY]);
    content().setAnchoredPosition(content().anchoredPosition() + shift + overshootCorrection(shift));
    stopMovement();
}

ScrollBar* ScrollView::scrollBar(Axis axis) const {
    return bars_[axis].get();
}

void ScrollView::setScrollBar(Axis axis, ScrollBar* bar) {
    bars_[axis] = bar;
}

void ScrollView::onDragInit(const PointerEvent&) {
    stopMovement();
}

void ScrollView::onDragBegin(const PointerEvent& event) {
    // Measured in the viewport, which stays put while the content moves under the pointer. If the
    // button or the pointer is refused, dragging_ stays false and onDrag and onDragEnd do nothing.
    const auto pointer = viewport().screenToLocal(event.position);
    if (event.button != PointerButton::Primary || !pointer) return;
    dragging_ = true;
    dragStartPointer_ = *pointer;
    dragStartPosition_ = content().anchoredPosition();
    onDragBegan.raise(event);
}

void ScrollView::onDrag(const PointerEvent& event) {
    const auto pointer = viewport().screenToLocal(event.position);
    if (!dragging_ || !pointer) return;
    Vec2 position = content().anchoredPosition();
    // Worked out from the start of the drag, not from the last event, so that neither rounding nor
    // the damping beyond the limits adds up.
    const Vec2 wanted = dragStartPosition_ + *pointer - dragStartPointer_;
    const Vec2 correction = overshootCorrection(wanted - position);
    for (const Axis axis : {AxisX, AxisY}) {
        if (!scrolls_[axis]) continue;
        position[axis] = wanted[axis] + correction[axis];
        // The correction has put the content on its limit; taking the stretch away lets it follow
        // the pointer part of the way beyond.
        if (limits_ == Limits::Elastic) position[axis] -= stretch(correction[axis], viewport().size()[axis]);
    }
    content().setAnchoredPosition(position);
}

void ScrollView::onDragEnd(const PointerEvent& event) {
    // The flag also keeps a drag that never began from being reported as ended.
    if (std::exchange(dragging_, false)) onDragEnded.raise(event);
}

bool ScrollView::wantsDrag(Vec2 direction) const {
    return scrolls_[std::abs(direction.x) > std::abs(direction.y) ? AxisX : AxisY];
}

void ScrollView::onWheel(const PointerEvent& event) {
    Vec2 shift(-event.delta.x, -event.delta.y);
    // A view that scrolls only sideways turns the vertical wheel into sideways movement: a delta
    // of (0, 1) becomes a shift of (1, 0), or 60 units after scaling.
    if (!vertical()) shift = {shift.x - shift.y, 0};
    if (!horizontal()) shift.x = 0;
    shift *= wheelStep;
    // The wheel stops dead at the limits even when they are elastic: with 20 units left, a step of
    // 60 is corrected by -40.
    content().setAnchoredPosition(content().anchoredPosition() + shift + overshootCorrection(shift));
    stopMovement();
}

void ScrollView::onParentChanged() {
    adoptContent(content_ ? *content_ : firstItemOf(node()));
}

void ScrollView::readDirection(std::string_view text) {
    parseField(text, direction_);
    // From here on direction_ only picks the default placement in adoptContent; setHorizontal and
    // setVertical change scrolls_ alone.
    scrolls_ = {direction_ != Direction::Vertical, direction_ != Direction::Horizontal};
}

void ScrollView::onEnable() {
    TapArea::ensure(node());
}

void ScrollView::onDisable() {
    dragging_ = false;
    stopMovement();
}

void ScrollView::lateUpdate() {
    const float seconds = Time::realDelta();
    if (seconds > 0 && !dragging_) coast(seconds);
    if (seconds > 0 && dragging_ && inertia_) {
        // Has to run before announceChange, which overwrites lastPosition_. The check for seconds
        // above 0 guards this division.
        const Vec2 speed = (content().anchoredPosition() - lastPosition_) / seconds;
        // Smooths out jerks of the pointer: a frame of 0.02 seconds takes over a fifth of the new
        // speed, one of 0.1 or more all of it.
        velocity_ = glm::mix(velocity_, speed, std::min(seconds * 10, 1.0f));
    }
    announceChange();
}

void ScrollView::adoptContent(UiRect& content) {
    // Must come first: viewport() goes through content(), which would adopt again without end
    // while content_ is empty.
    content_ = &content;
    viewport().node().getOrAdd<Clip>();
    RectPlacement placement = content.placement();
    // Content that already has a place keeps its whole placement; only unplaced content gets the
    // defaults below.
    if (placement.at) return;
    // Top centre for a vertical view, left centre for a horizontal one and the top left corner for
    // both.
    placement.at =
        Vec2(direction_ == Direction::Vertical ? 0.5f : 0.0f, direction_ == Direction::Horizontal ? 0.5f : 1.0f);
    for (const Axis axis : {AxisX, AxisY}) {
        Length& length = placement.length[axis];
        if (length.sizing == Sizing::Unset)
            length = {scrolls_[axis] ? Sizing::Hug : Sizing::Fill, scrolls_[axis] ? 0.0f : 1.0f};
    }
    content.setPlacement(placement);
}

Rect ScrollView::contentBounds() {
    const Vec2 scale(content().node().localScale());
    // The local scale turns the content's size into the viewport's units.
    const Vec2 size = content().size() * scale;
    // Content smaller than the view counts as filling it, so that it rests where its pivot says.
    const Vec2 padded = glm::max(size, viewport().size());
    const Vec2 corner = Vec2(content().node().localPosition()) - padded * content().pivot();
    return {corner.x, corner.y, padded.x, padded.y};
}

Vec2 ScrollView::overshootCorrection(Vec2 shift) {
    Vec2 correction(0);
    if (limits_ == Limits::None) return correction;
    const Rect view = viewport().rect();
    const Rect bounds = contentBounds();
    // A positive gap is empty room at that end. Content from -200 to 100 in a view from 0 to 100,
    // shifted by -30, leaves 30 free at the high end and is corrected by 30.
    const Vec2 lowGap = bounds.min() + shift - view.min();
    const Vec2 highGap = view.max() - bounds.max() - shift;
    for (const Axis axis : {AxisX, AxisY}) {
        if (!scrolls_[axis]) continue;
        if (lowGap[axis] > 0.001f) correction[axis] = -lowGap[axis];
        if (highGap[axis] > 0.001f) correction[axis] = highGap[axis];
    }
    return correction;
}

void ScrollView::coast(float seconds) {
    const Vec2 correction = overshootCorrection();
    if (correction == Vec2(0) && velocity_ == Vec2(0)) return;
    Vec2 shift(0);
    for (const Axis axis : {AxisX, AxisY}) {
        // Content that coasts past an elastic limit hands its speed to the spring in the next
        // step. The spring works without inertia too, so a released overshoot still returns.
        if (limits_ == Limits::Elastic && correction[axis] != 0) {
            shift[axis] = springStep(correction[axis], velocity_[axis], seconds);
            continue;
        }
        velocity_[axis] *= std::pow(friction, seconds);
        // Without this cut the speed would shrink for ever without reaching 0, and the early
        // return above would not be taken.
        if (!inertia_ || !scrolls_[axis] || std::abs(velocity_[axis]) < restingSpeed) velocity_[axis] = 0;
        shift[axis] = velocity_[axis] * seconds;
    }
    if (limits_ == Limits::Clamped) shift += overshootCorrection(shift);
    content().setAnchoredPosition(content().anchoredPosition() + shift);
}

void ScrollView::announceChange() {
    const Vec2 position = content().anchoredPosition();
    if (position == lastPosition_ && content().size() == lastContentSize_ && viewport().size() == lastViewSize_) return;
    // Stored before the listeners run, so that a move made by one of them counts as a change in
    // the next frame.
    lastPosition_ = position;
    lastContentSize_ = content().size();
    lastViewSize_ = viewport().size();
    onChange_.call({normalizedPosition()});
    onValueChanged.raise(normalizedPosition());
}

void ScrollView::describe(Fields& f) {
    f.needs<Clip>();
    f.optional("scrolled", content_);
    f.shorthand("direction", &ScrollView::readDirection);
    f.copied(direction_);
    f.copied(scrolls_);
    f.field("limits", limits_);
    f.field("inertia", inertia_);
    f.field("onChange", onChange_);
}

LEGIONS_COMPONENT(ScrollView);

}  // namespace legions
