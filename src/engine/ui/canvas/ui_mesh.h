#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/rect.h"

namespace legions {

struct UiVertex {
    /// In the graphic's own space.
    Vec2 position;
    Vec2 uv;
    Color color;
};

/// The triangles of one graphic.
struct UiMesh {
    std::vector<UiVertex> vertices;
    std::vector<std::uint32_t> indices;

    void clear();
    bool empty() const { return indices.empty(); }
    /// Adds four vertices: bottom left, top left, top right, bottom right. `uv` is left, bottom, right, top.
    void addQuad(const Rect& area, Vec4 uv, Color color);
    void addTriangle(const UiVertex& a, const UiVertex& b, const UiVertex& c);
};

}  // namespace legions
