/*
 * Recolours the vertices that Image has built, so that each quad blends between From and To.
 */
#include "ui/text/colorful_image.h"

#include <array>

#include "engine/templates/fields.h"

namespace legions {

LEGIONS_COMPONENT(ColorfulImage);

void ColorfulImage::describe(Fields& f) {
    Image::describe(f);
    f.field("Dir", Dir);
    f.field("From", From);
    f.field("To", To);
}

void ColorfulImage::fillMesh(UiMesh& mesh) {
    Image::fillMesh(mesh);
    if (Dir != 0 && Dir != 1) return;
    // Bottom left, top left, top right, bottom right.
    const auto corners = Dir == 0 ? std::array{From, From, To, To} : std::array{To, From, From, To};
    // The modulo restarts the pattern at each quad: vertex 5 takes corner 1, the top left, just as
    // vertex 1 does.
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i) mesh.vertices[i].color = corners[i % corners.size()];
}

}  // namespace legions
