#pragma once

#include <optional>
#include <vector>

#include "engine/math/rect.h"

namespace legions {

class Canvas;
class Graphic;

/// A graphic with all that the nodes above it do to it.
struct CanvasItem {
    Graphic* graphic = nullptr;
    Mat4 toWorld{1};
    /// The product of the alpha groups.
    float alpha = 1;
    /// In world units, which are pixels on a screen canvas.
    std::optional<Rect> clip;
    /// The picture of the nearest soft mask, and the box in world units over which its `mainUv` lies.
    Graphic* mask = nullptr;
    Rect maskBounds{};
    /// False when a canvas or an alpha group above lets taps pass.
    bool tappable = true;
    /// True under a control that is switched off: the whole of it is drawn without colours.
    bool switchedOff = false;
};

/// A component that can switch off the node it is on, and with it everything drawn below.
class SwitchedOffLook {
public:
    virtual bool looksSwitchedOff() const = 0;

protected:
    ~SwitchedOffLook() = default;
};

/// Appends the enabled graphics of one of `Canvas::layers()`, back to front. Those that are transparent are included,
/// because taps hit them; those wholly outside their clip are not.
void collectCanvasItems(Canvas& layer, std::vector<CanvasItem>& items);

/// Whether the rectangle or the mesh of the item's graphic reaches into a box given in world units.
bool reachesInto(const CanvasItem& item, const Rect& box);

}  // namespace legions
