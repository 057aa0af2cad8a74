/*
 * Registers components that mark a graphic, one of which exempts its node's image from masking on
 * creation.
 */
#include "ui/widgets/graphic_markers.h"

#include "engine/ui/canvas/image.h"

namespace legions {

void UIGraphicMaskable::onCreate() {
    node().get<Image>().setMaskable(false);
}

LEGIONS_COMPONENT(UI_IgnoreHideCanvasAndCamera);
LEGIONS_COMPONENT(UI_IgnoreGraphicColor);
LEGIONS_COMPONENT(UIGraphicMaskable);

}  // namespace legions
