#pragma once

#include "engine/math/rect.h"

namespace legions {

/// The global variable `safearea_mode`: how a `SafeAreaPanel` keeps clear of a notch.
enum class SafeAreaMode { No, ForcePadding, SystemSafeArea };

struct AdaptUtil {
    static constexpr float FringeOffset = 55;

    static bool IsiPhoneX();
};

struct SafeArea {
    /// In pixels.
    static Rect GetSafeArea();
    /// The left inset in design units; 0 unless the system's safe area is followed.
    static float PaddingLeft();
};

}  // namespace legions
