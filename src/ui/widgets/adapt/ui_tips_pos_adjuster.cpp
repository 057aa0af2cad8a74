#include "engine/ui/layout/ui_rect.h"
#include "engine/ui/screen.h"

namespace legions {
namespace {

/// In pixels: the design's shape, as wide as the screen, or as high on a screen at least twice as wide as high.
Rect designArea() {
    const Vec2 screen = Screen::size();
    const Vec2 reference = Screen::designSize;
    const float width = screen.x < 2 * screen.y ? screen.x : screen.y * reference.x / reference.y;
    const Vec2 size(width, width * reference.y / reference.x);
    // On a screen between the two shapes the area would reach beyond the top.
    const Vec2 shown = glm::min(size, screen);
    const Vec2 margin = (screen - shown) / 2.0f;
    return {margin.x, margin.y, shown.x, shown.y};
}

/// Pushes a floating tip back into the design area, and by an offset further.
class UITipsPosAdjuster final : public Component {
public:
    void describe(Fields& f) override {
        f.needs<UiRect>();
        f.field("leftOffset", leftOffset);
        f.field("topOffset", topOffset);
        f.field("rightOffset", rightOffset);
        f.field("bottomOffset", bottomOffset);
    }

private:
    void lateUpdate() override {
        const Rect area = designArea();
        const Rect tip = UiRect::of(*this).worldBounds();
        const Vec2 below = area.min() - tip.min();
        const Vec2 above = tip.max() - area.max();
        const Vec3 shift(below.x > 0   ? below.x + leftOffset
                         : above.x > 0 ? -above.x - rightOffset
                                       : 0,
                         below.y > 0   ? below.y + bottomOffset
                         : above.y > 0 ? -above.y - topOffset
                                       : 0,
                         0);
        if (shift != Vec3(0)) node().setPosition(node().position() + shift);
    }

    float leftOffset = 0;
    float topOffset = 0;
    float rightOffset = 0;
    float bottomOffset = 0;
};
LEGIONS_COMPONENT(UITipsPosAdjuster);

}  // namespace
}  // namespace legions
