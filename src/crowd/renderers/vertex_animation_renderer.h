#pragma once

#include "crowd/instances/crowd_slot.h"
#include "crowd/instances/sprite_model_asset.h"
#include "crowd/renderers/vertex_animation_asset.h"
#include "engine/world/drawing/draw_list.h"

namespace legions::MassiveRender {

/// Draws near instances as meshes. Those that show the same sample share a draw.
class VertexAnimationRenderer {
public:
    /// Both assets must outlive the renderer.
    VertexAnimationRenderer(const VertexAnimationAsset& asset, const SpriteModelAsset& settings,
                            bool supportsInstancing);

    void render(const Instance& instance, int layer);
    void flush(int layer);

private:
    struct Batch {
        static constexpr size_t MAX = 125;

        std::shared_ptr<Mesh> mesh;
        /// The fourth value of each colour is how far the instance has blended towards the next sample.
        std::vector<DrawInstance> queued;
    };

    void flush(Batch& batch, int layer) const;

    const VertexAnimationAsset& asset_;
    const SpriteModelAsset& settings_;
    bool supportsInstancing_;
    /// By sequence, then by sample.
    std::vector<std::vector<Batch>> batches_;
};

}  // namespace legions::MassiveRender
