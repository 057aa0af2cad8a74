/*
 * Offers ready tweens that bring an interface property to a given value in a number of seconds.
 */
#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/layout/placement.h"

// Each tween's target, as `killTweens` wants it, is the first argument.
namespace legions {

// The signatures need no more than references; a caller that works with the object itself includes
// the header of its type.
class AlphaGroup;
class Graphic;
class Image;
class ScrollView;
class Slider;
class UiRect;

Tween tweenAnchoredPosition(UiRect& rect, Vec2 to, float seconds);
Tween tweenAnchoredPosition(UiRect& rect, Axis axis, float to, float seconds);
Tween tweenSize(UiRect& rect, Vec2 to, float seconds);
Tween tweenAlpha(AlphaGroup& group, float to, float seconds);
Tween tweenAlpha(Graphic& graphic, float to, float seconds);
Tween tweenColor(Graphic& graphic, Color to, float seconds);
Tween tweenFill(Image& image, float to, float seconds);
Tween tweenSliderValue(Slider& slider, float to, float seconds);
Tween tweenNormalizedPosition(ScrollView& view, Axis axis, float to, float seconds);

}  // namespace legions
