#pragma once

#include <glm/vec2.hpp>

#include <string>

namespace legions {

/// What reports say of the graphics; all blank while drawing is off.
struct GraphicsDevice {
    std::string name;
    std::string vendor;
    std::string version;
    int maxTextureSize = 0;
    int maxRenderTargets = 0;
    glm::ivec2 resolution{0};

    /// Main thread only.
    static GraphicsDevice current();
};

}  // namespace legions
