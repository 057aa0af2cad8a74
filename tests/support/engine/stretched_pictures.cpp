#include "support/engine/stretched_pictures.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/graphics/sprite.h"
#include "engine/graphics/texture.h"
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

/// Past a tenth, a circle reads as an oval; the rounding of small icons to whole units stays well below.
bool outOfShape(Vec2 drawn, Vec2 own) {
    constexpr float kTolerance = 0.1f;
    const float skew = (drawn.x / drawn.y) / (own.x / own.y);
    return std::abs(std::log(skew)) > std::log1p(kTolerance);
}

std::string describe(const Node& node, std::string_view picture, Vec2 own, Vec2 drawn) {
    return fmt::format("{} stretches {} of {:.0f}x{:.0f} to {:.0f}x{:.0f}", node.path(), picture, own.x, own.y, drawn.x,
                       drawn.y);
}

/// A strip, a rule or a fading band, is drawn to be stretched along its length.
bool isStrip(Vec2 own) {
    constexpr float kStrip = 4;
    return std::max(own.x, own.y) > kStrip * std::min(own.x, own.y);
}

void findStretchedSprites(std::vector<std::string>& stretched) {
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
        if (isStrip(own)) continue;
        if (outOfShape(drawn, own)) stretched.push_back(describe(image->node(), sprite->name(), own, drawn));
    }
}

/// A picture drawn through a cut rectangle, as a portrait cut to a card, has the shape of the part that it shows.
void findStretchedCuts(std::vector<std::string>& stretched) {
    for (const Ref<TextureImage>& image : Node::findAllAnywhere<TextureImage>()) {
        const std::shared_ptr<Texture>& texture = image->texture();
        if (!image->enabled() || image->alpha() <= 0 || !texture || liesOnTheGround(image->node())) continue;
        const Vec2 drawn = image->rect().currentRect().size();
        const Rect cut = image->shownUv();
        const Vec2 own{static_cast<float>(texture->width()) * std::abs(cut.width),
                       static_cast<float>(texture->height()) * std::abs(cut.height)};
        if (drawn.x < 1 || drawn.y < 1 || own.x <= 0 || own.y <= 0) continue;
        if (isStrip(own) || !outOfShape(drawn, own)) continue;
        const std::string part =
            fmt::format("{} cut to {}|{}|{}|{}", texture->name(), cut.x, cut.y, cut.width, cut.height);
        stretched.push_back(describe(image->node(), part, own, drawn));
    }
}

}  // namespace

std::vector<std::string> stretchedPicturesOnScreen() {
    std::vector<std::string> stretched;
    findStretchedSprites(stretched);
    findStretchedCuts(stretched);
    return stretched;
}

}  // namespace legions
