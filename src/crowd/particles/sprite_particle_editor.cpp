/*
 * Plays a single particle in the scene by driving a renderer of its own. Starting builds the
 * renderer and adds the particle; updates then copy the node's position and forward direction into
 * it before drawing with the main camera.
 */
#include "crowd/particles/sprite_particle_renderer.h"
#include "engine/assets/assets.h"
#include "engine/runtime/time.h"
#include "engine/world/camera.h"

namespace legions::MassiveRender {
namespace {

/// Shows one particle of an asset at its node, for trying an effect out.
class SpriteParticleEditor final : public Component {
    void describe(Fields& f) override { f.field("asset", asset_); }

    void onStart() override {
        if (!asset_) return;
        id_ = renderer_.emplace(asset_).addParticle();
    }

    void update() override {
        const Ref<Camera> camera = Camera::main();
        // With no asset, onStart leaves renderer_ empty, and id_ then refers to no particle.
        if (!renderer_ || !camera) return;
        renderer_->setPos(id_, node().position());
        renderer_->setDir(id_, node().forward());
        renderer_->render(Time::delta(), 0, *camera);
    }

    std::shared_ptr<SpriteParticleAsset> asset_;
    std::optional<SpriteParticleRenderer> renderer_;
    int id_ = 0;
};

LEGIONS_COMPONENT(SpriteParticleEditor);

}  // namespace
}  // namespace legions::MassiveRender
