/*
 * Fills one mesh with quads in the order `begin`, `add` for each quad, `finish`. Vertices are
 * rewritten each time, but the indices follow a fixed pattern and are only extended when the room
 * grows.
 */
#include "engine/world/drawing/quad_batch.h"

#include "base/failure.h"

namespace legions {
namespace {

constexpr size_t headroom = 64;

}  // namespace

QuadBatch::Corners QuadBatch::corners(Vec3 halfUp, Vec3 halfRight) {
    return {-halfUp - halfRight, halfUp - halfRight, halfUp + halfRight, -halfUp + halfRight};
}

QuadBatch::QuadBatch(std::string name, bool colored)
    : mesh_(std::make_shared<Mesh>(MeshData{}, std::move(name))), colored_(colored) {}

void QuadBatch::begin(size_t mostQuads) {
    count_ = 0;
    if (mostQuads <= capacity_) return;
    // A first `begin(10)` makes room for 74 quads, so a later `begin(70)` allocates nothing.
    capacity_ = mostQuads + headroom;
    MeshData& data = mesh_->edit();
    data.positions.resize(capacity_ * 4);
    data.uvs.resize(capacity_ * 4);
    if (colored_) data.colors.resize(capacity_ * 4);
    // Continues after the quads already indexed: 444 indices are 74 quads, so the next vertex is
    // 296. The corner order makes both triangles clockwise.
    for (auto first = static_cast<uint32_t>(data.indices.size() / 6 * 4); first < capacity_ * 4; first += 4) {
        data.indices.insert(data.indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
    // Resizing may have moved the arrays, so the pointers that `add` writes through are taken
    // again.
    positions_ = data.positions.data();
    uvs_ = data.uvs.data();
    if (colored_) colors_ = data.colors.data();
}

void QuadBatch::noRoom() const {
    fail("{} has no room for another quad", mesh_->name());
}

bool QuadBatch::finish() {
    mesh_->useFirst(count_ * 4, count_ * 6);
    return count_ > 0;
}

}  // namespace legions
