#pragma once

#include <optional>

#include "engine/math/rect.h"

namespace legions {

/// The drawable area of the window, in pixels from its lower left corner.
class Screen {
public:
    /// The size that the interface is designed for; all of it is visible on any screen.
    static constexpr Vec2 designSize{1136, 640};

    static Vec2 size();
    static int width() { return static_cast<int>(size().x); }
    static int height() { return static_cast<int>(size().y); }
    /// Pixels for each design unit.
    static float scale();
    /// The part that no notch or rounded corner hides.
    static Rect safeArea();

    /// Refits every screen canvas.
    static void setSize(int width, int height);
    /// Empty for the whole screen.
    static void setSafeArea(std::optional<Rect> area);
};

}  // namespace legions
