#include <algorithm>

#include "engine/ui/canvas/graphic.h"

namespace legions {
namespace {

/// A shade with two see-through holes. They are cut when it is enabled; their nodes share its space.
class UIForceGuide_Carve final : public Graphic {
public:
    void describe(Fields& f) override {
        Graphic::describe(f);
        f.field("hole", hole_);
        f.field("hole2", hole2_);
    }

private:
    void onEnable() override {
        Graphic::onEnable();
        setMeshDirty();
    }

    static Rect areaOf(const UiRect& hole) {
        const Vec2 size = hole.currentSize();
        const Vec2 corner = Vec2(hole.node().localPosition()) - size / 2.0f;
        return {corner.x, corner.y, size.x, size.y};
    }

    /// The edges of the holes part the rectangle into a grid, whose cells outside the holes are filled.
    void fillMesh(UiMesh& mesh) override {
        const Rect first = areaOf(*hole_);
        const Rect second = areaOf(*hole2_);
        std::vector<float> xs, ys;
        for (const Rect& area : {rect().currentRect(), first, second}) {
            xs.insert(xs.end(), {area.x, area.xMax()});
            ys.insert(ys.end(), {area.y, area.yMax()});
        }
        std::ranges::sort(xs);
        std::ranges::sort(ys);
        for (size_t column = 1; column < xs.size(); ++column) {
            for (size_t row = 1; row < ys.size(); ++row) {
                const Rect cell{xs[column - 1], ys[row - 1], xs[column] - xs[column - 1], ys[row] - ys[row - 1]};
                if (!first.contains(cell.center()) && !second.contains(cell.center()))
                    mesh.addQuad(cell, mainUv(), color());
            }
        }
    }

    Ref<UiRect> hole_;
    Ref<UiRect> hole2_;
};
LEGIONS_COMPONENT(UIForceGuide_Carve);

}  // namespace
}  // namespace legions
