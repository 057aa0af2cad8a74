/*
 * Decides which points of a node take a tap. Two filters give a fixed answer while they are on;
 * the other two compare the opacity of a picture under the point with a threshold. For that they
 * turn the screen point into a local one, and then into a share of the rectangle, at which the
 * picture is read.
 */
#include "ui/widgets/buttons/tap_filters.h"

#include "base/log.h"
#include "engine/assets/assets.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/texture.h"
#include "engine/object/node.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/layout/ui_rect.h"

namespace legions {

void UICanvasRaycastFilter::show(Vec2, Vec2) {
    node().setActive(true);
}

void UICanvasRaycastFilter::hide() {
    node().setActive(false);
}

void UICanvasRaycastFilter::onCreate() {
    TapArea::ensure(node());
}

bool IrregularEvent::acceptsHit(Vec2 screenPoint) {
    if (alphaHitTestMinimumThreshold <= 0) return true;
    // No point is more than fully opaque, so a threshold above 1 shuts out every tap.
    if (alphaHitTestMinimumThreshold > 1) return false;
    // Without a picture there is no shape to follow, and the whole rectangle takes the tap.
    if (!texture && !sprite) return true;
    const auto local = rect().screenToLocal(screenPoint);
    if (!local) return false;
    // A texture without pixels has no opacity to compare, so the control stays tappable everywhere
    // and the log tells why.
    if (texture && texture->picture().empty()) {
        logError(
            "Using alphaHitTestMinimumThreshold greater than 0 on Image whose texture cannot be read. {} has no "
            "pixels for {}",
            texture->name(), node().name());
        return true;
    }
    // From 0 to 1 across the rectangle: with a minimum of (-50, -50) and a size of (100, 100), the
    // local point (0, 25) becomes (0.5, 0.75).
    const Vec2 point = (*local - rect().rect().min()) / rect().size();
    return (texture ? texture->alphaAt(point) : sprite->alphaAt(point)) >= alphaHitTestMinimumThreshold;
}

void IrregularEvent::describe(Fields& f) {
    Graphic::describe(f);
    f.field("alphaHitTestMinimumThreshold", alphaHitTestMinimumThreshold);
    f.field("sprite", sprite);
    f.field("texture", texture);
}

bool AlphaTouchImage::acceptsHit(Vec2 screenPoint) {
    if (alphaHitTestMinimumThreshold <= 0) return true;
    const UiRect& area = UiRect::of(node());
    const auto local = area.screenToLocal(screenPoint);
    if (!local) return false;
    const Vec2 point = (*local - area.rect().min()) / area.size();
    // A TextureImage that has no texture yet is passed over, and the Image on the node is asked
    // instead.
    if (const Ref<TextureImage> image = node().find<TextureImage>(); image && image->texture())
        return image->texture()->alphaAt(point) >= alphaHitTestMinimumThreshold;
    if (const Ref<Image> image = node().find<Image>(); image && image->sprite())
        return image->sprite()->alphaAt(point) >= alphaHitTestMinimumThreshold;
    // Until its picture has come, nothing of it can be seen to be tapped.
    return false;
}

void AlphaTouchImage::describe(Fields& f) {
    f.field("alphaHitTestMinimumThreshold", alphaHitTestMinimumThreshold);
}

LEGIONS_COMPONENT(UICanvasRaycastFilter);
LEGIONS_COMPONENT(UI_GraphicIgnoreRaycast);
LEGIONS_COMPONENT(IrregularEvent);
LEGIONS_COMPONENT(AlphaTouchImage);

}  // namespace legions
