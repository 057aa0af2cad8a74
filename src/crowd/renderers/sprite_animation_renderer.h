#pragma once

#include "crowd/renderers/sprite_animation_renderer_base.h"

namespace legions::MassiveRender {

/// Draws the far instances of one colour as pictures that face the camera.
class SpriteAnimationRenderer : public SpriteAnimationRendererBase {
public:
    /// Bakes the atlas when none is given.
    SpriteAnimationRenderer(const VertexAnimationAsset& asset, const SpriteModelAsset& settings, int colorId,
                            std::shared_ptr<Texture> atlas);

    void prepare(const Mat4& camera, int mostQuads);
    void render(const Instance& instance);

private:
    float spriteCamRad_ = 0;
};

}  // namespace legions::MassiveRender
