#include "support/engine/stretched_pictures.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/graphics/sprite.h"
#include "engine/object/node.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/layout/ui_rect.h"

namespace legions {
namespace {

/// Marks laid on the battlefield's ground, its places and painted areas, are drawn to the field's cells.
bool liesOnTheGround(const Node& node) {
    for (Ref<Canvas> canvas = node.findUp<Canvas>(); canvas;) {
        if (canvas->space() == Canvas::Space::World) return true;
        const Node* above = canvas->node().parent();
        canvas = above ? above->findUp<Canvas>() : nullptr;
    }
    return false;
}

}  // namespace

std::vector<std::string> stretchedPicturesOnScreen() {
    // Past a tenth, a circle reads as an oval; the rounding of small icons to whole units stays well below.
    constexpr float kTolerance = 0.1f;
    constexpr float kStrip = 4;
    std::vector<std::string> stretched;
    for (const Ref<Image>& image : Node::findAllAnywhere<Image>()) {
        const std::shared_ptr<Sprite>& sprite = image->sprite();
        if (!image->enabled() || image->alpha() <= 0 || !sprite || sprite->hasBorder() || image->keepsShape()) continue;
        // A glow or a fade has no outline to bend: it is drawn to whatever it lies behind.
        if (sprite->name() == "shape_glow" || sprite->name() == "shape_fade") continue;
        if (liesOnTheGround(image->node())) continue;
        // As laid out: a scale that an animation gives, as a flame leaps up, is the animation's own.
        const Vec2 drawn = image->rect().currentRect().size();
        const Vec2 own = sprite->size();
        if (drawn.x < 1 || drawn.y < 1 || own.x <= 0 || own.y <= 0) continue;
        // A strip, a rule or a fading band, is drawn to be stretched along its length.
        if (std::max(own.x, own.y) > kStrip * std::min(own.x, own.y)) continue;
        const float skew = (drawn.x / drawn.y) / (own.x / own.y);
        if (std::abs(std::log(skew)) <= std::log1p(kTolerance)) continue;
        stretched.push_back(fmt::format("{} stretches {} of {:.0f}x{:.0f} to {:.0f}x{:.0f}", image->node().path(),
                                        sprite->name(), own.x, own.y, drawn.x, drawn.y));
    }
    return stretched;
}

}  // namespace legions
