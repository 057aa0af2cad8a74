/*
 * Maps a point of the field to a colour, both for drawing and for picking, so that the colour
 * under the pointer is the one reported. A press is handled as a drag of one step; both end in
 * setValue, which raises the event only for a new value.
 */
#include "engine/ui/controls/color_picker.h"

namespace legions {
namespace {

/// `point` is a fraction of the field.
Color colorAt(Vec2 point) {
    // Each channel is a clamped triangle wave, shifted by a third of the field. At x = 1/3 the
    // waves give (0, 1, 0), pure green.
    const Vec3 hue = glm::clamp(glm::abs(glm::mod(point.x * 6 + Vec3(0, 4, 2), 6.0f) - 3.0f) - 1.0f, 0.0f, 1.0f);
    const Vec3 shade = point.y < 0.5f ? hue * point.y * 2.0f : glm::mix(hue, Vec3(1), point.y * 2 - 1);
    return {shade.x, shade.y, shade.z, 1};
}

}  // namespace

void ColorPicker::setValue(Color value) {
    if (value == value_) return;
    value_ = value;
    onValueChanged.raise(value);
}

void ColorPicker::onDrag(const PointerEvent& event) {
    const Rect area = rect().rect();
    const auto point = rect().screenToLocal(event.position);
    if (!point || area.width <= 0 || area.height <= 0) return;
    // Clamping lets a drag that leaves the field go on choosing along its edge.
    setValue(colorAt(glm::clamp((*point - area.min()) / area.size(), 0.0f, 1.0f)));
}

void ColorPicker::fillMesh(UiMesh& mesh) {
    const Rect area = rect().currentRect();
    constexpr int columns = 24;
    // An even number of rows puts one on the middle line, where the hues are pure.
    constexpr int rows = 8;
    const auto vertex = [&](int column, int row) {
        const Vec2 point = Vec2(column, row) / Vec2(columns, rows);
        return UiVertex{area.min() + area.size() * point, {0, 0}, colorAt(point)};
    };
    for (int column = 0; column < columns; ++column) {
        for (int row = 0; row < rows; ++row) {
            mesh.addTriangle(vertex(column, row), vertex(column, row + 1), vertex(column + 1, row + 1));
            mesh.addTriangle(vertex(column + 1, row + 1), vertex(column + 1, row), vertex(column, row));
        }
    }
}

LEGIONS_COMPONENT(ColorPicker);

}  // namespace legions
