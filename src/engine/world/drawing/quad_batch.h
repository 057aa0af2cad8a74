#pragma once

#include <memory>

#include "engine/world/drawing/mesh.h"

namespace legions {

/// A mesh of textured quads that is filled anew every frame. Its arrays grow with some headroom and never shrink.
class QuadBatch {
public:
    /// A quad's corners relative to its centre: lower left, upper left, upper right, lower right.
    using Corners = std::array<Vec3, 4>;

    static Corners corners(Vec3 halfUp, Vec3 halfRight);

    explicit QuadBatch(std::string name, bool colored = false);

    /// Empties it and makes room for as many quads as will be added.
    void begin(size_t mostQuads);
    void add(Vec3 centre, const Corners& corners, Vec2 uvFrom, Vec2 uvTo, Pixel color = Pixel(255));
    /// Limits the mesh to the quads that were added; false when there are none.
    bool finish();

    size_t count() const { return count_; }
    const std::shared_ptr<Mesh>& mesh() const { return mesh_; }

private:
    std::shared_ptr<Mesh> mesh_;
    bool colored_;
    size_t capacity_ = 0;
    size_t count_ = 0;
};

}  // namespace legions
