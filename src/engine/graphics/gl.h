#pragma once

// For the engine's drawing code only. No GL function may be called unless `drawingEnabled()`.

#include <GLES3/gl3.h>

#include "engine/graphics/frame.h"
