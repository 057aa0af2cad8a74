/*
 * Draws a frame in a fixed order: clear the window, run the scene pass, draw the canvases. The
 * pass lives in one shared slot that setScenePass replaces, and an empty pass means that there is
 * no scene. captureScreen takes the same path and then reads the result.
 */
#include "engine/graphics/frame.h"

#include "base/failure.h"
#include "engine/graphics/canvas_renderer.h"
#include "engine/graphics/gl.h"
#include "engine/graphics/render_texture.h"
#include "engine/ui/screen.h"

namespace legions {
namespace {

ScenePass& scenePass() {
    static ScenePass pass;
    return pass;
}

void targetWholeWindow() {
    RenderTexture::bindWindowAsTarget();
    glViewport(0, 0, Screen::width(), Screen::height());
    // Scissor and write masks limit glClear too, so they are reset before it, and once more after
    // the scene pass.
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_TRUE);
}

}  // namespace

void setScenePass(ScenePass pass) {
    scenePass() = std::move(pass);
}

void drawFrame() {
    if (!drawingEnabled()) return;
    targetWholeWindow();
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (scenePass()) guarded("drawing the scene", [] { scenePass()(Screen::size()); });
    targetWholeWindow();
    guarded("drawing the canvases", drawScreenCanvases);
}

Picture captureScreen() {
    drawFrame();
    Picture picture = drawingEnabled() ? readFramebuffer(Screen::size()) : Picture(Screen::size());
    // Alpha in the buffer is whatever blending left there. This also turns the transparent blank
    // of a run without drawing into opaque black.
    for (Pixel& pixel : picture.pixels()) pixel.a = 255;
    return picture;
}

}  // namespace legions
