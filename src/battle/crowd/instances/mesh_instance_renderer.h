#pragma once

#include <map>

#include "battle/crowd/renderers/shadow_animation_renderer.h"
#include "battle/crowd/renderers/sprite_animation_renderer.h"
#include "battle/crowd/renderers/vertex_animation_renderer.h"
#include "battle/crowd/slot_pool.h"

namespace legions::MassiveRender {

/// The crowd of one model: its slots, and the renderers that draw them as meshes, sprites and shadows.
class MeshInstanceRenderer {
public:
    using Instance = MassiveRender::Instance;

    struct AnimSeqInfo {
        int id = 0;
        std::string name;
        float length = 0;
    };

    /// Ready-made atlases; those that are null or absent are baked.
    struct Atlases {
        /// One for each colour slot.
        std::vector<std::shared_ptr<Texture>> sprites;
        std::shared_ptr<Texture> shadow;
    };

    static constexpr int InstBufInitSize = 128;
    static constexpr int InstBufIncSize = 64;

    /// Instancing is part of OpenGL ES 3.0, so the game always has it.
    MeshInstanceRenderer(const Model& model, SpriteModelAsset settings, const Atlases& atlases,
                         bool supportsInstancing = true);
    /// A variant whose near meshes have another texture; its sprites and shadows are those of the base.
    MeshInstanceRenderer(const MeshInstanceRenderer& base, std::shared_ptr<Texture> texture);

    int allocInstance() { return instanceBuffer_.allocate(); }
    void freeInstance(int id) { instanceBuffer_.free(id); }
    /// The fields of a slot, to read or to set. The reference lasts until the next `allocInstance`.
    Instance& slot(int id) { return instanceBuffer_[id]; }

    int instCnt() const { return instanceBuffer_.usedCount(); }
    const std::vector<AnimSeqInfo>& animSeqInfos() const { return animSeqInfos_; }
    const std::map<std::string, AnimSeqInfo, std::less<>>& animNames() const { return animNames_; }

    /// Advances every slot and draws those that are shown. `camera` is the world matrix of the camera.
    void render(float deltaTime, int layer, const Mat4& camera);

private:
    MeshInstanceRenderer(VertexAnimationAsset asset, const SpriteModelAsset& settings, const Atlases& atlases,
                         bool supportsInstancing);

    Atlases atlases() const;
    void update(Instance& instance, float deltaTime, Vec3 viewPoint) const;
    void draw(const Instance& instance, int layer);

    SlotPool<Instance> instanceBuffer_{InstBufInitSize, InstBufIncSize};
    std::vector<AnimSeqInfo> animSeqInfos_;
    std::map<std::string, AnimSeqInfo, std::less<>> animNames_;
    VertexAnimationAsset asset_;
    SpriteModelAsset sma_;
    VertexAnimationRenderer vertexRenderer_;
    std::vector<SpriteAnimationRenderer> spriteRenderers_;
    ShadowAnimationRenderer shadowRenderer_;
    float spriteDist_;
    bool supportsInstancing_;
};

}  // namespace legions::MassiveRender
