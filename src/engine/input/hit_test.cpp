/*
 * Finds the graphics under a screen point by walking the canvas layers, and the items of each,
 * from the last to the first. An item counts when it takes taps, its rect and clip contain the
 * point, and no enabled HitFilter between its node and the layer's node objects. hitTest() stops
 * at the first such item, while hitTestAll() goes on. PolygonArea is a filter of this kind, and
 * can also be asked directly.
 */
#include "engine/input/hit_test.h"

#include "engine/object/component.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/canvas_walk.h"
#include "engine/ui/canvas/graphic.h"
#include "engine/ui/layout/layout.h"

namespace legions {
namespace {

// The walk includes the layer's own node. The hit node must lie at or under it, or the loop would
// miss its end.
bool passesFilters(Node& hit, Node& layer, Vec2 screenPoint) {
    for (Node* node = &hit; node != layer.parent(); node = node->parent()) {
        for (Component* component : node->components()) {
            auto* filter = dynamic_cast<HitFilter*>(component);
            if (filter && component->enabled() && !filter->acceptsHit(screenPoint)) return false;
        }
    }
    return true;
}

bool isHit(const CanvasItem& item, Canvas& layer, Vec2 screenPoint) {
    if (!item.tappable || !item.graphic->takesTaps()) return false;
    const auto local = item.graphic->rect().screenToLocal(screenPoint);
    if (!local || !item.graphic->rect().currentRect().contains(*local)) return false;
    // The clip is in the space that toWorld leads to, so the local point is converted before the
    // test.
    if (item.clip && !item.clip->contains(Vec2(item.toWorld * Vec4(*local, 0, 1)))) return false;
    return passesFilters(item.graphic->node(), layer.node(), screenPoint);
}

std::vector<Node*> findHits(Vec2 screenPoint, bool onlyFirst) {
    Layout::flush();
    std::vector<Node*> hits;
    const auto layers = Canvas::layers();
    for (auto layer = layers.rbegin(); layer != layers.rend(); ++layer) {
        std::vector<CanvasItem> items;
        collectCanvasItems(**layer, items);
        for (auto item = items.rbegin(); item != items.rend(); ++item) {
            if (!isHit(*item, **layer, screenPoint)) continue;
            hits.push_back(&item->graphic->node());
            if (onlyFirst) return hits;
        }
    }
    return hits;
}

}  // namespace

Node* hitTest(Vec2 screenPoint) {
    const auto hits = findHits(screenPoint, true);
    return hits.empty() ? nullptr : hits.front();
}

std::vector<Node*> hitTestAll(Vec2 screenPoint) {
    return findHits(screenPoint, false);
}

bool PolygonArea::contains(Vec2 screenPoint) const {
    const auto point = UiRect::of(*this).screenToLocal(screenPoint);
    if (!point) return false;
    // Inside when a ray to the right crosses the outline an odd number of times.
    bool inside = false;
    for (size_t i = 0; i < points_.size(); ++i) {
        const Vec2 a = points_[i];
        const Vec2 b = points_[(i + 1) % points_.size()];
        // Skips edges that do not cross the point's height, level ones included, so the division
        // below never has a zero divisor.
        if ((a.y > point->y) == (b.y > point->y)) continue;
        // For the square from (0, 0) to (4, 4) and the point (1, 2), the right edge is crossed at
        // x = 4 and flips inside; the left one, at x = 0, does not.
        if (point->x < a.x + (b.x - a.x) * (point->y - a.y) / (b.y - a.y)) inside = !inside;
    }
    return inside;
}

void PolygonArea::describe(Fields& f) {
    f.needs<UiRect>();
    f.field("points", points_);
    f.field("filtersTaps", filtersTaps_);
}

LEGIONS_COMPONENT(PolygonArea);

}  // namespace legions
