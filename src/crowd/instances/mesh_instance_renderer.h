#pragma once

#include <map>

#include "crowd/renderers/shadow_animation_renderer.h"
#include "crowd/renderers/sprite_animation_renderer.h"
#include "crowd/renderers/vertex_animation_renderer.h"
#include "crowd/slot_pool.h"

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
    /// They stay with the renderer, though they move as their array grows.
    SlotPool<Instance>& slots() { return instanceBuffer_; }
    void freeInstance(int id) { instanceBuffer_.free(id); }

    Vec3 getPos(int id) const { return instanceBuffer_[id].pos; }
    void setPos(int id, Vec3 pos) { instanceBuffer_[id].pos = pos; }
    Vec2 getDir(int id) const { return instanceBuffer_[id].dir; }
    /// Legions set their soldiers' facing every frame, and mostly to what it was.
    void setDir(int id, Vec2 dir) {
        Instance& instance = instanceBuffer_[id];
        if (instance.dir != dir) turn(instance, dir);
    }
    int getColorId(int id) const { return instanceBuffer_[id].colorId; }
    void setColorId(int id, int colorId) { instanceBuffer_[id].colorId = colorId; }
    int getAnimId(int id) const { return instanceBuffer_[id].animId; }
    void setAnimId(int id, int animId) { instanceBuffer_[id].animId = animId; }
    float getAnimTime(int id) const { return instanceBuffer_[id].animTime; }
    void setAnimTime(int id, float animTime) { instanceBuffer_[id].animTime = animTime; }
    float getAnimSpeed(int id) const { return instanceBuffer_[id].animSpeed; }
    void setAnimSpeed(int id, float animSpeed) { instanceBuffer_[id].animSpeed = animSpeed; }
    bool getAnimLoop(int id) const { return instanceBuffer_[id].animLoop; }
    void setAnimLoop(int id, bool animLoop) { instanceBuffer_[id].animLoop = animLoop; }
    bool getShow(int id) const { return instanceBuffer_[id].show; }
    void setShow(int id, bool show) { instanceBuffer_[id].show = show; }
    bool getAnimPause(int id) const { return instanceBuffer_[id].animPause; }
    void setAnimPause(int id, bool animPause) { instanceBuffer_[id].animPause = animPause; }

    int instCnt() const { return instanceBuffer_.usedCount(); }
    const std::vector<AnimSeqInfo>& animSeqInfos() const { return animSeqInfos_; }
    const std::map<std::string, AnimSeqInfo, std::less<>>& animNames() const { return animNames_; }

    /// Advances every slot and draws those that are shown. `camera` is the world matrix of the camera.
    void render(float deltaTime, int layer, const Mat4& camera);

    /// Those that it draws with, given or baked.
    Atlases atlases() const;

private:
    MeshInstanceRenderer(VertexAnimationAsset asset, const SpriteModelAsset& settings, const Atlases& atlases,
                         bool supportsInstancing);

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
