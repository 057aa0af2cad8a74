#include "engine/ui/canvas/graphic.h"

#include "engine/object/component.h"

namespace legions {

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
    meshDirty_ = false;
    mesh_.clear();
    fillMesh(mesh_);
    for (Component* component : node().components()) {
        auto* effect = dynamic_cast<MeshEffect*>(component);
        if (effect && component->enabled()) effect->modifyMesh(mesh_);
    }
    for (UiVertex& vertex : mesh_.vertices) {
        Color& color = vertex.color;
        color = {color.r * brightness_, color.g * brightness_, color.b * brightness_, color.a};
    }
    return mesh_;
}

void Graphic::fillMesh(UiMesh& mesh) {
    mesh.addQuad(rect().currentRect(), mainUv(), color_);
}

void TapArea::ensure(Node& node) {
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
