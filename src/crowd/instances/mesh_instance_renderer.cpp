/*
 * Advances the crowd of one model by a frame and draws it. Slots are filled from outside through
 * the setters or the slot pool; `render` then readies the sprite and shadow renderers, updates
 * each used slot, hands the shown ones to the mesh or sprite renderer and to the shadow renderer,
 * and flushes them all. The public constructors differ only in where the vertex asset and the
 * atlases come from.
 */
#include "crowd/instances/mesh_instance_renderer.h"

namespace legions::MassiveRender {

MeshInstanceRenderer::MeshInstanceRenderer(const Model& model, SpriteModelAsset settings, const Atlases& atlases,
                                           bool supportsInstancing)
    : MeshInstanceRenderer(VertexAnimationAsset(model, settings.animSampleFreq), settings, atlases,
                           supportsInstancing) {}

MeshInstanceRenderer::MeshInstanceRenderer(const MeshInstanceRenderer& base, std::shared_ptr<Texture> texture)
    : MeshInstanceRenderer(VertexAnimationAsset(base.asset_, std::move(texture)), base.sma_, base.atlases(),
                           base.supportsInstancing_) {}

MeshInstanceRenderer::MeshInstanceRenderer(VertexAnimationAsset asset, const SpriteModelAsset& settings,
                                           const Atlases& atlases, bool supportsInstancing)
    : asset_(std::move(asset)),
      sma_(settings),
      vertexRenderer_(asset_, sma_, supportsInstancing),
      shadowRenderer_(asset_, sma_, atlases.shadow),
      spriteDist_(supportsInstancing ? sma_.spriteDistHigh : sma_.spriteDistLow),
      supportsInstancing_(supportsInstancing) {
    // `animId` serves as an index into `animSeqInfos_`, so the id of each sequence must equal its
    // position in `asset_.sequences`.
    for (const VertexAnimationAsset::Sequence& sequence : asset_.sequences) {
        animNames_[sequence.name] =
            animSeqInfos_.emplace_back(AnimSeqInfo{sequence.id, sequence.name, sequence.length});
    }
    for (size_t color = 0; color < sma_.colors.size(); ++color) {
        spriteRenderers_.emplace_back(asset_, sma_, static_cast<int>(color),
                                      color < atlases.sprites.size() ? atlases.sprites[color] : nullptr);
    }
}

MeshInstanceRenderer::Atlases MeshInstanceRenderer::atlases() const {
    Atlases result{.shadow = shadowRenderer_.texture()};
    for (const SpriteAnimationRenderer& sprites : spriteRenderers_) result.sprites.push_back(sprites.texture());
    return result;
}

void MeshInstanceRenderer::render(float deltaTime, int layer, const Mat4& camera) {
    for (SpriteAnimationRenderer& sprites : spriteRenderers_) sprites.prepare(camera, instCnt());
    shadowRenderer_.prepare(instCnt());

    // The sphere within which figures stay meshes is centred `spriteDist_` along the camera's z
    // axis and passes through the camera. With 15, a figure 29 units along that axis is 14 from
    // the centre and stays a mesh; one at 31, or at -1, is 16 away and becomes a sprite.
    const Vec3 viewPoint = Vec3(camera[3]) + normalised(Vec3(camera[2])) * spriteDist_;
    for (Instance& instance : instanceBuffer_.slots()) {
        if (!instance.used) continue;
        update(instance, deltaTime, viewPoint);
        if (instance.show) draw(instance, layer);
    }

    vertexRenderer_.flush(layer);
    for (SpriteAnimationRenderer& sprites : spriteRenderers_) sprites.flush(layer);
    shadowRenderer_.flush(layer);
}

void MeshInstanceRenderer::update(Instance& instance, float deltaTime, Vec3 viewPoint) const {
    if (!instance.animPause) instance.animTime += instance.animSpeed * deltaTime;
    const float length = animSeqInfos_.at(instance.animId).length;
    if (instance.animTime > length) instance.animTime = instance.animLoop ? instance.animTime - length : length;
    if (instance.show) {
        const Vec3 away = instance.pos - viewPoint;
        instance.useSprite = !spriteRenderers_.empty() && glm::dot(away, away) > spriteDist_ * spriteDist_;
    }
}

void MeshInstanceRenderer::draw(const Instance& instance, int layer) {
    if (instance.useSprite) {
        // `at` throws for a `colorId` that has no colour in the settings.
        spriteRenderers_.at(instance.colorId).render(instance);
    } else {
        vertexRenderer_.render(instance, layer);
    }
    shadowRenderer_.render(instance);
}

}  // namespace legions::MassiveRender
