/*
 * Groups instances by the mesh they show, so that a group can go out as one draw. render picks the
 * sample and the blend for the instance's time and queues it in that sample's batch. Full batches
 * are drawn on the way, so the public flush must follow the last render call to draw the rest.
 */
#include "crowd/renderers/vertex_animation_renderer.h"

#include "base/math/rounding.h"
#include "engine/world/drawing/material.h"

namespace legions::MassiveRender {
namespace {

// The columns are right, up, forward and position. A dir of (0, 1) faces +z and gives no turn; dir
// must not be zero.
Mat4 placementOf(const Instance& instance) {
    const Vec2 ahead = glm::normalize(instance.dir);
    return {Vec4(ahead.y, 0, -ahead.x, 0), Vec4(0, 1, 0, 0), Vec4(ahead.x, 0, ahead.y, 0), Vec4(instance.pos, 1)};
}

}  // namespace

VertexAnimationRenderer::VertexAnimationRenderer(const VertexAnimationAsset& asset, const SpriteModelAsset& settings,
                                                 bool supportsInstancing)
    : asset_(asset), settings_(settings), supportsInstancing_(supportsInstancing) {
    for (const VertexAnimationAsset::Sequence& sequence : asset.sequences) {
        std::vector<Batch>& samples = batches_.emplace_back();
        // Reserving the full size up front means that a queue never has to grow while drawing.
        for (const auto& mesh : sequence.frames) samples.emplace_back(Batch{mesh}).queued.reserve(Batch::MAX);
    }
}

void VertexAnimationRenderer::render(const Instance& instance, int layer) {
    std::vector<Batch>& samples = batches_.at(instance.animId);
    const float place = instance.animTime * static_cast<float>(asset_.sampleFreq);
    // Times past the end hold the final pose: with 31 samples, a place of 40 gives sample 30 and a
    // blend of 1.
    const int sample = std::clamp(toInteger(place), 0, static_cast<int>(samples.size()) - 1);
    const float blend = std::clamp(place - static_cast<float>(sample), 0.f, 1.f);

    Batch& batch = samples[sample];
    // Drawing before adding keeps a batch at 125 instances or fewer.
    if (batch.queued.size() == Batch::MAX) flush(batch, layer);
    batch.queued.push_back({placementOf(instance), Vec4(rgbOf(settings_.colors.at(instance.colorId).color), blend)});
    if (!supportsInstancing_) flush(batch, layer);
}

void VertexAnimationRenderer::flush(int layer) {
    for (std::vector<Batch>& samples : batches_) {
        for (Batch& batch : samples) flush(batch, layer);
    }
}

void VertexAnimationRenderer::flush(Batch& batch, int layer) const {
    if (batch.queued.empty()) return;
    DrawList::ofFrame().add(batch.mesh, asset_.mat, layer, batch.queued);
    // Clearing keeps the reserved memory for the next instances.
    batch.queued.clear();
}

}  // namespace legions::MassiveRender
