/*
 * Builds tweens over interface properties: each function hands tween() the object, a getter, a
 * setter, the end value and the time. tweenProperty does this for properties with a plain getter
 * and setter; those addressed by axis spell out their own lambdas. The table of named properties
 * writes single values straight to a node instead.
 */
#include "engine/ui/ui_tweens.h"

#include "engine/animation/animated_property.h"
#include "engine/ui/canvas/alpha_group.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/controls/slider.h"

namespace legions {
namespace {

template <class Target, class Value>
Tween tweenProperty(Target& target, Value (Target::*get)() const, void (Target::*set)(Value), Value to, float seconds) {
    // The lambdas hold the target by reference, so it must stay alive for as long as the tween may
    // call them.
    return tween(
        target, [&target, get] { return (target.*get)(); }, [&target, set](Value value) { (target.*set)(value); }, to,
        seconds);
}

/// A node with a graphic and no group fades that graphic alone; any other fades with all that is under it.
void setAlpha(Node& node, float alpha) {
    const Ref<Graphic> graphic = node.find<Graphic>();
    graphic && !node.find<AlphaGroup>() ? graphic->setAlpha(alpha) : AlphaGroup::of(node).setAlpha(alpha);
}

// "x" and "y" set the anchored position, so they count from the anchors. "width" and "height" go
// through setSize, after which the length no longer follows the content.
const AnimatedProperty ofInterface[] = {
    {"x", [](Node& node, float value) { UiRect::of(node).setAnchoredPosition(AxisX, value); }},
    {"y", [](Node& node, float value) { UiRect::of(node).setAnchoredPosition(AxisY, value); }},
    {"width", [](Node& node, float value) { UiRect::of(node).setWidth(value); }},
    {"height", [](Node& node, float value) { UiRect::of(node).setHeight(value); }},
    {"fill", [](Node& node, float value) { node.get<Image>().setFillAmount(value); }},
    {"alpha", setAlpha},
};

}  // namespace

Tween tweenAnchoredPosition(UiRect& rect, Vec2 to, float seconds) {
    return tweenProperty<UiRect, Vec2>(rect, &UiRect::anchoredPosition, &UiRect::setAnchoredPosition, to, seconds);
}

Tween tweenAnchoredPosition(UiRect& rect, Axis axis, float to, float seconds) {
    // Writes one axis and leaves the other to whatever else moves it.
    return tween(
        rect, [&rect, axis] { return rect.anchoredPosition()[axis]; },
        [&rect, axis](float value) { rect.setAnchoredPosition(axis, value); }, to, seconds);
}

Tween tweenSize(UiRect& rect, Vec2 to, float seconds) {
    // Vec2 selects the setter that takes both lengths. Each step makes them fixed, so even after
    // the tween the rectangle does not follow its content or a group.
    return tweenProperty<UiRect, Vec2>(rect, &UiRect::size, &UiRect::setSize, to, seconds);
}

Tween tweenAlpha(AlphaGroup& group, float to, float seconds) {
    return tweenProperty(group, &AlphaGroup::alpha, &AlphaGroup::setAlpha, to, seconds);
}

Tween tweenAlpha(Graphic& graphic, float to, float seconds) {
    return tweenProperty(graphic, &Graphic::alpha, &Graphic::setAlpha, to, seconds);
}

Tween tweenColor(Graphic& graphic, Color to, float seconds) {
    return tweenProperty(graphic, &Graphic::color, &Graphic::setColor, to, seconds);
}

Tween tweenFill(Image& image, float to, float seconds) {
    return tweenProperty(image, &Image::fillAmount, &Image::setFillAmount, to, seconds);
}

Tween tweenSliderValue(Slider& slider, float to, float seconds) {
    return tweenProperty(slider, &Slider::value, &Slider::setValue, to, seconds);
}

Tween tweenNormalizedPosition(ScrollView& view, Axis axis, float to, float seconds) {
    return tween(
        view, [&view, axis] { return view.normalizedPosition()[axis]; },
        [&view, axis](float value) { view.setNormalizedPosition(axis, value); }, to, seconds);
}

}  // namespace legions
