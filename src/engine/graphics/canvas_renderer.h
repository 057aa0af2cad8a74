#pragma once

#include "engine/math/vectors.h"

namespace legions {

/// Does all the work of drawing the screen canvases short of calling GL, and returns the draw calls that they need.
int prepareScreenCanvases();

/// Draws the screen canvases over the bound target, which has the size of the screen.
void drawScreenCanvases();

/// For the camera that shows the world canvases: draws them into the bound target, behind what is nearer.
void drawWorldCanvases(const Mat4& worldToClip);

}  // namespace legions
