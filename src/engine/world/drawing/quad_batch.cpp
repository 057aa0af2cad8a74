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
    capacity_ = mostQuads + headroom;
    MeshData& data = mesh_->edit();
    data.positions.resize(capacity_ * 4);
    data.uvs.resize(capacity_ * 4);
    if (colored_) data.colors.resize(capacity_ * 4);
    for (auto first = static_cast<uint32_t>(data.indices.size() / 6 * 4); first < capacity_ * 4; first += 4) {
        data.indices.insert(data.indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
}

void QuadBatch::add(Vec3 centre, const Corners& corners, Vec2 uvFrom, Vec2 uvTo, Pixel color) {
    if (count_ == capacity_) fail("{} has no room for another quad", mesh_->name());
    MeshData& data = mesh_->edit();
    const size_t first = 4 * count_++;
    Vec3* position = &data.positions[first];
    for (const Vec3& corner : corners) *position++ = centre + corner;
    Vec2* uv = &data.uvs[first];
    uv[0] = uvFrom;
    uv[1] = {uvFrom.x, uvTo.y};
    uv[2] = uvTo;
    uv[3] = {uvTo.x, uvFrom.y};
    if (colored_) std::fill_n(&data.colors[first], 4, color);
}

bool QuadBatch::finish() {
    mesh_->useFirst(count_ * 4, count_ * 6);
    return count_ > 0;
}

}  // namespace legions
