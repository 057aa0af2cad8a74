#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/layout/ui_rect.h"
#include "engine/ui/ui_tweens.h"

namespace legions {

/// Moves a panel's middle to a height above the screen's edge that it is anchored to, in place of any earlier move.
inline Tween slidePanel(const Component& panel, float height, float seconds) {
    UiRect& rect = UiRect::of(panel);
    killTweens(rect);
    if (seconds <= 0) rect.setAnchoredPosition(AxisY, height);
    return tweenAnchoredPosition(rect, AxisY, height, seconds);
}

}  // namespace legions
