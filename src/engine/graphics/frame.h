#pragma once

#include <glm/vec2.hpp>

#include <functional>

#include "engine/graphics/picture.h"

namespace legions {

/// Whether a GL context exists. Without one, everything but the GL calls themselves still works.
bool drawingEnabled();
/// Called by the display when its context comes and goes.
void setDrawingEnabled(bool enabled);

/// Draws what lies behind the canvases. It is called with the window's buffer bound and cleared, and gets its size
/// in pixels. It may leave any GL state behind.
using ScenePass = std::function<void(glm::ivec2 size)>;
void setScenePass(ScenePass pass);

/// Draws the scene and then the canvases into the window's buffer. Does nothing while drawing is off.
void drawFrame();

/// Draws a frame and reads it back. While drawing is off the picture is black.
Picture captureScreen();

/// Reads the bound frame buffer from its lower left corner.
Picture readFramebuffer(glm::ivec2 size);

}  // namespace legions
