/*
 * Builds a graphic's mesh when it is first asked for and keeps it until something marks it dirty.
 * The setters mark it only on a real change, so setting the same value every frame costs no
 * rebuild. mesh() fills, applies effects, then brightness, and measures the bounds last.
 */
#include "engine/ui/canvas/graphic.h"

#include <algorithm>

#include "engine/object/component.h"

namespace legions {
namespace {

Rect boundsOf(const std::vector<UiVertex>& vertices) {
    // Without vertices there is no first position to start from, and the bounds have size 0.
    if (vertices.empty()) return {};
    Vec2 low = vertices.front().position;
    Vec2 high = low;
    for (const UiVertex& vertex : vertices) {
        low = glm::min(low, vertex.position);
        high = glm::max(high, vertex.position);
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

}  // namespace

void Graphic::setColor(Color color) {
    if (color == color_) return;
    color_ = color;
    setMeshDirty();
}

void Graphic::setAlpha(float alpha) {
    Color faded = color_;
    faded.a = alpha;
    setColor(faded);
}

void Graphic::setBrightness(float brightness) {
    if (brightness == brightness_) return;
    brightness_ = brightness;
    setMeshDirty();
}

const UiMesh& Graphic::mesh() {
    if (!meshDirty_) return mesh_;
    // Cleared before the filling, so a change marked during it leads to another build on the next
    // call.
    meshDirty_ = false;
    mesh_.clear();
    fillMesh(mesh_);
    for (Component* component : node().components()) {
        auto* effect = dynamic_cast<MeshEffect*>(component);
        // Effects run in component order, each on the result of the one before.
        if (effect && component->enabled()) effect->modifyMesh(mesh_);
    }
    for (UiVertex& vertex : mesh_.vertices) {
        Color& color = vertex.color;
        // Applied after the effects, so vertices that they add are dimmed too; alpha is left
        // alone.
        color = {color.r * brightness_, color.g * brightness_, color.b * brightness_, color.a};
    }
    meshBounds_ = boundsOf(mesh_.vertices);
    return mesh_;
}

const Rect& Graphic::meshBounds() {
    // Rebuilds a dirty mesh first, or the bounds would be those of the old one.
    mesh();
    return meshBounds_;
}

void Graphic::fillMesh(UiMesh& mesh) {
    mesh.addQuad(rect().currentRect(), mainUv(), color_);
}

void TapArea::ensure(Node& node) {
    // A graphic already there is made to take taps, and a TapArea is added only when there is
    // none.
    if (auto* graphic = node.find<Graphic>().get()) {
        graphic->setTakesTaps(true);
    } else {
        node.add<TapArea>();
    }
}

void Graphic::describe(Fields& f) {
    f.needs<UiRect>();
    f.field("color", color_);
    f.field("grey", grey_);
    f.field("additive", additive_);
    f.field("takesTaps", takesTaps_);
    f.field("maskable", maskable_);
}

LEGIONS_COMPONENT(TapArea);

}  // namespace legions
