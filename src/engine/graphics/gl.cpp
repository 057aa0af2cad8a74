/*
 * Holds the flag that says whether GL may be called, and reads the bound frame buffer into a
 * picture.
 */
#include "engine/graphics/gl.h"

namespace legions {
namespace {

bool enabled = false;

}  // namespace

bool drawingEnabled() {
    return enabled;
}

void setDrawingEnabled(bool on) {
    enabled = on;
}

Picture readFramebuffer(glm::ivec2 size) {
    Picture picture(size);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels().data());
    // GL delivers the bottom row first, while a picture keeps the top row first.
    picture.flipRows();
    return picture;
}

}  // namespace legions
