/*
 * Drag events only set a target; each frame lateUpdate glides the rectangle towards it, then
 * passes its place on to the paired map as fractions. Both maps do this to each other, so they
 * take turns: a map skips its frame while the other is dragged, and places the other only once
 * that one has slowed down.
 */
#include "hegemony/windows/map/ui_hegemony_map_drag.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/runtime/time.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/layout/ui_rect.h"

namespace legions {

LEGIONS_COMPONENT(UI_Hegemony_Map_DragHandler_Big);
LEGIONS_COMPONENT(UI_Hegemony_Map_DragHandler_Tiny);
LEGIONS_COMPONENT(UI_Hegemony_Map);
LEGIONS_COMPONENT(UI_Hegemony_TinyMap);

void UI_Hegemony_Map_DragHandler::describe(Fields& f) {
    f.optional("PairMap", pair_);
    f.field("factor", factor_);
    // Goes to smoothDamp as its smoothing time, so a larger value glides more slowly and zero or
    // less jumps at once.
    f.field("speed", speed_);
}

UiRect& UI_Hegemony_Map_DragHandler::selfRect() const {
    return UiRect::of(node());
}

UiRect& UI_Hegemony_Map_DragHandler::parentRect() const {
    return *selfRect().parentRect();
}

void UI_Hegemony_Map_DragHandler::onDragBegin(const PointerEvent&) {
    dragging_ = true;
    // The other map stops gliding, so that it follows this one from the first move.
    if (pair_) pair_->stop();
}

void UI_Hegemony_Map_DragHandler::onDrag(const PointerEvent& event) {
    const Ref<Canvas> canvas = node().findUp<Canvas>();
    const float pixelsPerUnit = canvas ? canvas->scaleFactor() : 1.0f;
    // The step is added to where the rectangle stands now, not to the previous target; at factor 1
    // and canvas scale 2, a delta of 10 moves it by 5.
    targetPos_ = ClampPos(selfRect().anchoredPosition() + event.delta * factor_ / pixelsPerUnit);
}

void UI_Hegemony_Map_DragHandler::onDragEnd(const PointerEvent&) {
    dragging_ = false;
}

float UI_Hegemony_Map_DragHandler::ClampZeroAndOther(float v, float other) {
    return std::clamp(v, std::min(0.0f, other), std::max(0.0f, other));
}

Vec2 UI_Hegemony_Map_DragHandler::GetSize(const UiRect& rect, bool scaled) {
    return scaled ? rect.size() * rect.node().localScale().x : rect.size();
}

// The sign of a range tells which way the rectangle may move. At scale 1, a picture 3000 wide in a
// view of 1000 gives -2000, so x stays within -2000 and 0; a frame 100 wide on an overview of 300
// gives 0 to 200. Y has the opposite sign, hence the swapped subtraction.
Vec2 UI_Hegemony_Map_DragHandler::ClampPos(Vec2 position) const {
    const float rangeX = GetSize(parentRect(), false).x - GetSize(selfRect(), true).x;
    const float rangeY = GetSize(selfRect(), false).y - GetSize(parentRect(), true).y;
    return {ClampZeroAndOther(position.x, rangeX), ClampZeroAndOther(position.y, rangeY)};
}

Vec2 UI_Hegemony_Map_DragHandler::GetScalePos() const {
    const Vec2 at = selfRect().anchoredPosition();
    const Vec2 size = GetSize(map(), false);
    // The sign is dropped because picture and frame move in opposite directions; a map without
    // size gives 0 rather than a division by zero.
    return {size.x > 0 ? std::abs(at.x) / size.x : 0.0f, size.y > 0 ? std::abs(at.y) / size.y : 0.0f};
}

void UI_Hegemony_Map_DragHandler::SetPosByScale(Vec2 scale) {
    Vec2 position = scale * GetSize(map(), false);
    // The picture moves left and up inside its view; the frame moves right and down over its picture.
    if (&viewport() == &selfRect()) {
        position.y = -position.y;
    } else {
        position.x = -position.x;
    }
    // The target moves along with the rectangle, or the next lateUpdate would glide it back to the
    // old one.
    targetPos_ = ClampPos(position);
    placed_ = true;
    selfRect().setAnchoredPosition(targetPos_);
}

bool UI_Hegemony_Map_DragHandler::IsVelocitying() const {
    return std::abs(velocity_.x) <= restingSpeed && std::abs(velocity_.y) <= restingSpeed;
}

float UI_Hegemony_Map_DragHandler::smoothDamp(float current, float target, float& velocity, float smoothTime,
                                              float seconds) {
    if (smoothTime <= 0) {
        velocity = 0;
        return target;
    }
    const float omega = 2 / smoothTime;
    const float x = omega * seconds;
    // Approximates exp(-x). From 0 at rest towards 100, with smoothTime 0.1 and 0.05 seconds, x is
    // 1 and decay about 0.368, so the step ends near 26.
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float pull = (velocity + omega * change) * seconds;
    velocity = (velocity - omega * pull) * decay;
    return target + (change + pull) * decay;
}

void UI_Hegemony_Map_DragHandler::lateUpdate() {
    // While the other map is dragged, it places this one.
    if (pair_ && pair_->dragging()) return;
    // The target starts at zero, so without this the first frame would glide the rectangle away
    // from its layout position; an earlier SetPosByScale is kept.
    if (!std::exchange(placed_, true)) targetPos_ = selfRect().anchoredPosition();
    const float seconds = Time::delta();
    if (seconds > 0) {
        const Vec2 at = selfRect().anchoredPosition();
        selfRect().setAnchoredPosition({smoothDamp(at.x, targetPos_.x, velocity_.x, speed_, seconds),
                                        smoothDamp(at.y, targetPos_.y, velocity_.y, speed_, seconds)});
    }
    if (pair_ && pair_->IsVelocitying()) pair_->SetPosByScale(GetScalePos());
}

void UI_Hegemony_Map_DragHandler_Tiny::describe(Fields& f) {
    UI_Hegemony_Map_DragHandler::describe(f);
    f.optional("BigMapRect", bigMapRect_);
}

void UI_Hegemony_Map_DragHandler_Tiny::onStart() {
    if (!bigMapRect_ || !bigMapRect_->parentRect()) return;
    const Vec2 big = bigMapRect_->size();
    if (big.x <= 0 || big.y <= 0) return;
    UiRect& overview = map();
    // Must come before the frame's height, which is computed from it. A map of 3000 by 2000 makes
    // an overview 300 wide 200 high; a view of 1200 by 800 then gives a frame of 120 by 80.
    overview.setHeight(big.y / big.x * overview.width());
    // The frame covers as much of the overview as the large map's view shows of the map.
    const Vec2 shown = bigMapRect_->parentRect()->size();
    viewport().setWidth(shown.x / big.x * overview.width());
    viewport().setHeight(shown.y / big.y * overview.height());
}

void UI_Hegemony_Map::describe(Fields& f) {
    f.field("Map", map_);
    f.field("DragHandler", dragHandler_);
}

void UI_Hegemony_TinyMap::describe(Fields& f) {
    f.field("DragHandler", dragHandler_);
}

}  // namespace legions
