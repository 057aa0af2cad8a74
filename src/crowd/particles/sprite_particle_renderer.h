#pragma once

#include "crowd/particles/sprite_particle_asset.h"
#include "crowd/slot_pool.h"
#include "engine/world/drawing/quad_batch.h"

namespace legions {
class Camera;
class Material;
}  // namespace legions

namespace legions::MassiveRender {

/// All the particles of one kind, drawn as one mesh.
class SpriteParticleRenderer {
public:
    static constexpr int ParticleInitSize = 64;
    static constexpr int ParticleIncSize = 64;

    explicit SpriteParticleRenderer(std::shared_ptr<SpriteParticleAsset> particleAsset);

    /// A particle keeps its id until it is removed, even when it has played to its end.
    int addParticle();
    void removeParticle(int id) { particles_.free(id); }

    Vec3 getPos(int id) const { return particles_[id].pos; }
    void setPos(int id, Vec3 pos) { particles_[id].pos = pos; }
    Vec3 getDir(int id) const { return particles_[id].dir; }
    void setDir(int id, Vec3 dir) { particles_[id].dir = dir; }
    bool getShow(int id) const { return particles_[id].show; }
    void setShow(int id, bool show) { particles_[id].show = show; }

    /// Advances and draws every particle. Call it once in every frame.
    void render(float deltaTime, int layer, const Camera& camera);

    const std::shared_ptr<SpriteParticleAsset> asset;

private:
    struct Particle {
        bool used = false;
        Vec3 pos{0};
        Vec3 dir{0, 1, 0};
        bool show = true;
        float warmUp = 0;
        bool isDead = false;
        float animTime = 0;
        /// -1 on the way back of a ping-pong.
        int animDir = 1;
        float randScale = 1;
    };

    /// Half the height and half the width of a quad.
    struct Extent {
        Vec3 up;
        Vec3 left;
    };

    void animate(Particle& particle, float deltaTime) const;
    Extent orient(const Particle& particle) const;
    Extent extentOf(const Particle& particle, float animScale) const;
    void addQuad(const Particle& particle);

    SlotPool<Particle> particles_{ParticleInitSize, ParticleIncSize};
    QuadBatch quads_{"ParticleRendererMesh", true};
    std::shared_ptr<Material> mat_;
    Vec3 camForward_{0};
    Vec3 camLeft_{0};
    Vec3 camUp_{0};
};

}  // namespace legions::MassiveRender
