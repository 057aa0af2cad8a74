#pragma once

#include "crowd/renderers/sprite_animation_renderer_base.h"

namespace legions::MassiveRender {

/// Lays the outline of each instance, as the light sees it, on the ground.
class ShadowAnimationRenderer : public SpriteAnimationRendererBase {
public:
    /// Bakes the atlas when none is given.
    ShadowAnimationRenderer(const VertexAnimationAsset& asset, const SpriteModelAsset& settings,
                            std::shared_ptr<Texture> atlas);

    void prepare(int mostQuads) { quads_.begin(mostQuads); }
    void render(const Instance& instance);

private:
    /// Where the shadow of a point one unit up falls.
    Vec3 shadowCenterOffset_{0};
};

}  // namespace legions::MassiveRender
