/*
 * Holds the window's size and safe area in file-wide variables; a new size refits the canvases at
 * once.
 */
#include "engine/ui/screen.h"

#include <algorithm>

#include "engine/ui/canvas/canvas.h"

namespace legions {
namespace {

Vec2 screenSize = Screen::designSize;
std::optional<Rect> screenSafeArea;

}  // namespace

Vec2 Screen::size() {
    return screenSize;
}

float Screen::scale() {
    // The tighter axis decides: 2272 x 960 gives min(2, 1.5) = 1.5.
    return std::min(screenSize.x / designSize.x, screenSize.y / designSize.y);
}

Rect Screen::safeArea() {
    return screenSafeArea.value_or(Rect{0, 0, screenSize.x, screenSize.y});
}

void Screen::setSize(int width, int height) {
    // At least one pixel each way keeps scale() above zero.
    const Vec2 size(std::max(width, 1), std::max(height, 1));
    if (size == screenSize) return;
    screenSize = size;
    Canvas::refitAll();
}

void Screen::setSafeArea(std::optional<Rect> area) {
    screenSafeArea = area;
}

}  // namespace legions
