#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/graphics/picture.h"
#include "engine/world/geometry.h"

namespace legions {

/// The streams of a mesh. Each is empty or as long as `positions`. Triangles are clockwise seen from the front.
struct MeshData {
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;
    std::vector<Pixel> colors;
    /// Where a model's texture is laid over its colours; negative where it is not.
    std::vector<Vec2> uvs;
    /// The positions of the next pose, for shaders that blend between two.
    std::vector<Vec3> nextPositions;
    /// How much of the drawing's colour is multiplied in; all of it when the stream is empty.
    std::vector<float> tints;
    /// The one joint that carries each vertex.
    std::vector<uint8_t> joints;
    std::vector<uint32_t> indices;
};

/// Triangles that can be drawn. Nothing reaches GL before the first `bind`.
class Mesh {
public:
    explicit Mesh(MeshData data = {}, std::string name = {});
    Mesh(const Mesh&) = delete;
    Mesh& operator=(const Mesh&) = delete;
    ~Mesh();

    const std::string& name() const { return name_; }
    const MeshData& data() const { return data_; }
    /// The bounds of the positions it was made with.
    const Bounds& bounds() const { return bounds_; }

    /// For meshes that are rewritten often: change the data in place, then call `useFirst`.
    MeshData& edit() { return data_; }
    /// Says that the vertices have changed, and how many of them and of the indices are drawn. Indices are sent
    /// again only when their number has changed.
    void useFirst(size_t vertexCount, size_t indexCount);
    size_t indexCount() const { return indexCount_; }

    /// Makes it the source of vertices, uploading what has changed. Needs `drawingEnabled()`.
    void bind();

private:
    void upload();

    std::string name_;
    MeshData data_;
    Bounds bounds_;
    size_t vertexCount_;
    size_t indexCount_;
    size_t uploadedIndices_ = 0;
    bool stale_ = true;
    unsigned vertexArray_ = 0;
    std::array<unsigned, 8> buffers_{};
};

}  // namespace legions
