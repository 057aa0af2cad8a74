/*
 * Flattens the tree under one canvas layer into a list of graphics, back to front. collect() goes
 * down depth first with a CanvasItem passed by value, so what a node adds to alpha, clip, mask or
 * taps reaches its descendants but not its siblings. A node's graphic is added before its
 * children, which puts it behind them. Graphics that lie wholly outside their clip are left out by
 * reachesInto().
 */
#include "engine/ui/canvas/canvas_walk.h"

#include <algorithm>

#include "engine/object/component.h"
#include "engine/ui/canvas/alpha_group.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/clip.h"
#include "engine/ui/canvas/graphic.h"

namespace legions {
namespace {

// The upright box around a rectangle that may be turned. Summing the absolute axes gives its size:
// 100 by 20 turned by 90 degrees becomes 20 by 100.
Rect boundsOf(const Rect& local, const Mat4& toWorld) {
    const Vec2 right = Vec2(toWorld[0]);
    const Vec2 up = Vec2(toWorld[1]);
    const Vec2 middle = local.min() + local.size() / 2.0f;
    const Vec2 size = glm::abs(right * local.width) + glm::abs(up * local.height);
    const Vec2 corner = Vec2(toWorld[3]) + right * middle.x + up * middle.y - size / 2.0f;
    return {corner.x, corner.y, size.x, size.y};
}

Rect intersection(const Rect& a, const Rect& b) {
    const float x = std::max(a.x, b.x);
    const float y = std::max(a.y, b.y);
    // Boxes that do not overlap give a size of 0, not a negative one.
    return {x, y, std::max(0.0f, std::min(a.xMax(), b.xMax()) - x), std::max(0.0f, std::min(a.yMax(), b.yMax()) - y)};
}

/// What the walk needs of one node, found in a single pass over its components.
struct Parts {
    Canvas* canvas = nullptr;
    AlphaGroup* group = nullptr;
    Graphic* graphic = nullptr;
    Clip* clip = nullptr;
    bool switchedOff = false;

    explicit Parts(const Node& node) {
        for (Component* component : node.components()) {
            const ComponentType* type = &component->type();
            // Noted even when disabled, because collect() must stop at a disabled canvas. The
            // other parts count only when enabled.
            if (type == &componentTypeOf<Canvas>()) canvas = static_cast<Canvas*>(component);
            // Comparing exact types first spares the common UiRect the slower casts below.
            if (type == &componentTypeOf<UiRect>() || !component->enabled()) continue;
            if (type == &componentTypeOf<AlphaGroup>()) {
                group = static_cast<AlphaGroup*>(component);
            } else if (auto* drawn = dynamic_cast<Graphic*>(component)) {
                graphic = drawn;
            } else if (auto* clipping = dynamic_cast<Clip*>(component)) {
                clip = clipping;
            } else if (auto* look = dynamic_cast<SwitchedOffLook*>(component)) {
                switchedOff = switchedOff || look->looksSwitchedOff();
            }
        }
    }
};

void applyAlphaGroup(const AlphaGroup* group, CanvasItem& state) {
    if (!group) return;
    state.alpha *= group->alpha();
    state.tappable = state.tappable && group->takesTaps();
}

void addGraphic(Graphic& graphic, CanvasItem item, std::vector<CanvasItem>& items) {
    item.graphic = &graphic;
    // The item is a copy, so leaving the clip and mask here does not free the node's children from
    // them.
    if (!graphic.maskable()) {
        item.clip.reset();
        item.mask = nullptr;
    }
    if (!item.clip || reachesInto(item, *item.clip)) items.push_back(item);
}

void collect(Node& node, const Canvas& layer, CanvasItem state, std::vector<CanvasItem>& items) {
    const auto [canvas, group, graphic, clip, switchedOff] = Parts(node);
    // A disabled canvas hides its whole branch, and a nested layer is collected by a call of its
    // own. The layer being collected is exempt, or the walk would end at its first node.
    if (canvas && canvas != &layer && (!canvas->enabled() || canvas->isLayer())) return;
    if (canvas && !canvas->takesTaps()) state.tappable = false;
    state.toWorld = node.worldMatrix();
    applyAlphaGroup(group, state);
    state.switchedOff = state.switchedOff || switchedOff;
    const auto* mask = dynamic_cast<SoftMask*>(clip);
    if (graphic) {
        CanvasItem own = state;
        // A hidden mask picture stays in the list with alpha 0, so it can still be hit by taps.
        if (mask && !mask->showsPicture()) own.alpha = 0;
        addGraphic(*graphic, own, items);
    }
    if (clip) {
        const Rect bounds = boundsOf(UiRect::of(node).currentRect(), state.toWorld);
        // Clips narrow each other: 0 to 100 within 50 to 200 leaves 50 to 100. This follows the
        // node's own graphic, so a mask's picture is not masked by itself.
        state.clip = state.clip ? intersection(*state.clip, bounds) : bounds;
        // A soft mask without a graphic only clips. An inner mask replaces the outer one, whose
        // box still counts through the clip.
        if (mask && graphic) {
            state.mask = graphic;
            state.maskBounds = bounds;
        }
    }
    for (Node* child : node.children()) {
        if (child->activeSelf()) collect(*child, layer, state, items);
    }
}

}  // namespace

void collectCanvasItems(Canvas& layer, std::vector<CanvasItem>& items) {
    CanvasItem state;
    // A nested layer escapes the clips above it, but fades with its window.
    for (Node* above = layer.node().parent(); above; above = above->parent())
        applyAlphaGroup(Parts(*above).group, state);
    collect(layer.node(), layer, state, items);
}

bool reachesInto(const CanvasItem& item, const Rect& box) {
    const auto touches = [&](const Rect& local) {
        const Rect bounds = boundsOf(local, item.toWorld);
        // Boxes that merely share an edge count as touching.
        return bounds.x <= box.xMax() && bounds.xMax() >= box.x && bounds.y <= box.yMax() && bounds.yMax() >= box.y;
    };
    // A graphic may draw past its rectangle, as the text of a field that has scrolled its label aside to show the
    // caret does. One whose rectangle reaches in is kept on that alone; one whose rectangle lies outside is asked for
    // its mesh, and culled only if that lies outside too.
    if (touches(item.graphic->rect().currentRect())) return true;
    const Rect& drawn = item.graphic->meshBounds();
    // An empty mesh has bounds of size 0 at the origin, which could otherwise pass for touching
    // the box.
    return drawn.width > 0 && drawn.height > 0 && touches(drawn);
}

}  // namespace legions
