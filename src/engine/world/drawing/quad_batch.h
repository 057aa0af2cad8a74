#pragma once

#include <algorithm>
#include <array>
#include <cstring>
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

    /// Writes a quad straight into the mesh. A crowd adds thousands a frame, so the room is not checked here but once
    /// by the caller, who adds no more than it gave `begin`; builds with checks still stop at the quad too many.
    void add(Vec3 centre, const Corners& corners, Vec2 uvFrom, Vec2 uvTo, Pixel color = Pixel(255)) {
#ifndef NDEBUG
        if (count_ == capacity_) noRoom();
#endif
        const size_t first = 4 * count_++;
        // Worked as rows of floats in local arrays, which the compiler adds and stores four at a time.
        std::array<float, 12> positions;
        static_assert(sizeof positions == sizeof corners && sizeof(Vec2) == 2 * sizeof(float));
        std::memcpy(positions.data(), corners.data(), sizeof positions);
        for (size_t i = 0; i < positions.size(); ++i) positions[i] += centre[static_cast<int>(i % 3)];
        std::memcpy(positions_ + first, positions.data(), sizeof positions);
        const std::array<float, 8> uvs{uvFrom.x, uvFrom.y, uvFrom.x, uvTo.y, uvTo.x, uvTo.y, uvTo.x, uvFrom.y};
        std::memcpy(uvs_ + first, uvs.data(), sizeof uvs);
        if (colors_) std::fill_n(colors_ + first, 4, color);
    }
    /// Limits the mesh to the quads that were added; false when there are none.
    bool finish();

    size_t count() const { return count_; }
    const std::shared_ptr<Mesh>& mesh() const { return mesh_; }

private:
    [[noreturn, gnu::cold]] void noRoom() const;

    std::shared_ptr<Mesh> mesh_;
    bool colored_;
    size_t capacity_ = 0;
    size_t count_ = 0;
    /// The mesh's arrays, as `begin` left them; `colors_` only for a coloured batch.
    Vec3* positions_ = nullptr;
    Vec2* uvs_ = nullptr;
    Pixel* colors_ = nullptr;
};

}  // namespace legions
