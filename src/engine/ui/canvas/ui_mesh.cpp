/*
 * Appends quads and triangles to a shared vertex and index list, three indices to a triangle.
 */
#include "engine/ui/canvas/ui_mesh.h"

namespace legions {

void UiMesh::clear() {
    vertices.clear();
    indices.clear();
}

void UiMesh::addQuad(const Rect& area, Vec4 uv, Color color) {
    // Taken before the vertices are added, so that the indices point past what the mesh already
    // holds.
    const auto first = static_cast<std::uint32_t>(vertices.size());
    vertices.push_back({{area.x, area.y}, {uv.x, uv.y}, color});
    vertices.push_back({{area.x, area.yMax()}, {uv.x, uv.w}, color});
    vertices.push_back({{area.xMax(), area.yMax()}, {uv.z, uv.w}, color});
    vertices.push_back({{area.xMax(), area.y}, {uv.z, uv.y}, color});
    for (const std::uint32_t corner : {0u, 1u, 2u, 2u, 3u, 0u}) indices.push_back(first + corner);
}

void UiMesh::addTriangle(const UiVertex& a, const UiVertex& b, const UiVertex& c) {
    // The braces copy the three vertices, so they stay valid when the list grows, even if they
    // came from it.
    for (const UiVertex& vertex : {a, b, c}) {
        indices.push_back(static_cast<std::uint32_t>(vertices.size()));
        vertices.push_back(vertex);
    }
}

}  // namespace legions
