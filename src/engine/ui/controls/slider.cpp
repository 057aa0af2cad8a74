/*
 * Holds a value between two limits and shows it through the anchors of a fill and a handle.
 * Pointer events go through follow, which turns a place on the track into a value for setValue.
 * Both setters end in setValueSilently, where the value is limited, rounded and shown; setValue
 * then raises the events if it differs.
 */
#include "engine/ui/controls/slider.h"

#include <algorithm>
#include <cmath>

#include "base/math/rounding.h"

namespace legions {
namespace {

void setAnchorRange(UiRect& rect, Axis axis, float from, float to) {
    Vec2 min = rect.anchorMin();
    Vec2 max = rect.anchorMax();
    // Only the given axis changes; the anchors across it keep what the template gave them.
    min[axis] = from;
    max[axis] = to;
    rect.setAnchors(min, max);
}

}  // namespace

void Slider::setValue(float value) {
    const float before = value_;
    setValueSilently(value);
    if (value_ == before) return;
    onChange_.call({value_});
    onValueChanged.raise(value_);
}

void Slider::setValueSilently(float value) {
    value_ = value > min_ ? std::min(value, max_) : min_;  // also for the NaN of 0 / 0
    if (wholeNumbers_) value_ = roundHalfEven(value_);
    show();
}

void Slider::setRange(float min, float max) {
    min_ = min;
    // Limits in the wrong order collapse to the lower one, for which fraction() answers 0.
    max_ = std::max(min, max);
    setValue(value_);
}

float Slider::fraction() const {
    return max_ > min_ ? (value_ - min_) / (max_ - min_) : 0.0f;
}

void Slider::onPress(const PointerEvent& event) {
    Control::onPress(event);
    follow(event);
}

void Slider::onDrag(const PointerEvent& event) {
    follow(event);
}

void Slider::onEnable() {
    Control::onEnable();
    // The described value has not been limited or shown yet; doing so here raises no event.
    setValueSilently(value_);
}

void Slider::follow(const PointerEvent& event) {
    if (!accepts(event)) return;
    // The handle's anchors refer to its parent, so that is the track to measure along.
    const UiRect& track = handle_ ? *handle_->parentRect() : UiRect::of(*this);
    const auto point = track.screenToLocal(event.position);
    const Rect area = track.rect();
    if (!point || area.size()[axis()] <= 0) return;
    // On a track 200 long with limits 0 and 10, a point 50 from the start gives 2.5. Points beyond
    // the ends are limited by setValue.
    setValue(std::lerp(min_, max_, (*point - area.min())[axis()] / area.size()[axis()]));
}

void Slider::show() {
    if (fill_) {
        setAnchorRange(*fill_, axis(), 0, fraction());
        fill_->node().setActive(fraction() > 0);
    }
    if (handle_) setAnchorRange(*handle_, axis(), fraction(), fraction());
}

void Slider::describe(Fields& f) {
    Control::describe(f);
    f.field("value", value_);
    f.field("min", min_);
    f.field("max", max_);
    f.field("wholeNumbers", wholeNumbers_);
    f.field("vertical", vertical_);
    f.optional("fill", fill_);
    f.optional("handle", handle_);
    f.field("onChange", onChange_);
}

LEGIONS_COMPONENT(Slider);

}  // namespace legions
