/*
 * Asks the current GL context for its names and limits anew at each call; nothing is cached.
 */
#include "engine/graphics/graphics_device.h"

#include "engine/graphics/frame.h"
#include "engine/graphics/gl.h"

namespace legions {
namespace {

std::string textOf(GLenum name) {
    const GLubyte* text = glGetString(name);
    // glGetString returns null on an error, from which no std::string may be built.
    return text ? reinterpret_cast<const char*>(text) : "";
}

}  // namespace

GraphicsDevice GraphicsDevice::current() {
    if (!drawingEnabled()) return {};
    GraphicsDevice device{textOf(GL_RENDERER), textOf(GL_VENDOR), textOf(GL_VERSION)};
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &device.maxTextureSize);
    glGetIntegerv(GL_MAX_DRAW_BUFFERS, &device.maxRenderTargets);
    GLint viewport[4] = {};
    glGetIntegerv(GL_VIEWPORT, viewport);
    // The viewport is x, y, width, height, so this is the size last given to glViewport, be it for
    // the window or a texture.
    device.resolution = {viewport[2], viewport[3]};
    return device;
}

}  // namespace legions
