#pragma once

#include "base/text/enum_names.h"

namespace legions {

LEGIONS_ENUM(Ease, int, Linear = 1, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic,
             InOutCubic, InQuart, OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint, InExpo, OutExpo, InOutExpo,
             InCirc, OutCirc, InOutCirc, InElastic, OutElastic, InOutElastic, InBack, OutBack, InOutBack, InBounce,
             OutBounce, InOutBounce);

/// How far along a value is at this share of the time: exactly 0 at 0 and 1 at 1.
float applyEase(Ease ease, float share);

}  // namespace legions
