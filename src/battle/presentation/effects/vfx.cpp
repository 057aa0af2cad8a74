/*
 * Gives particles and template copies one set of calls, each passed on to whichever backing the
 * effect has. A `reset` picks the backing and ends in `begin`, which makes the wrapper live;
 * `destroy` drops the backing and returns the wrapper to its manager for reuse. With neither
 * backing, only the stored name, position and visibility remain.
 */
#include "battle/presentation/effects/vfx.h"

#include "battle/presentation/effects/vfx_manager.h"
#include "battle/presentation/plane.h"
#include "crowd/particles/sprite_particle_renderer.h"
#include "engine/templates/template.h"
#include "engine/world/renderer.h"

namespace legions::MassiveRender {

void VFX::reset(const std::string& name, SpriteParticleRenderer& particleRenderer, Vec3 pos) {
    parRenderer_ = &particleRenderer;
    particle_ = particleRenderer.addParticle();
    begin(name, pos);
}

void VFX::reset(const std::string& name, const Template* source, Vec3 pos) {
    if (source) {
        gameObject_ = source->instantiate();
        gameObject_->setRotation(noRotation);
        renderers_ = gameObject_->findAllDown<Renderer>();
    }
    begin(name, pos);
}

void VFX::begin(const std::string& name, Vec3 pos) {
    name_ = name;
    show_ = isLive_ = true;
    setPos(pos);
}

void VFX::destroy() {
    // A second call must do nothing: otherwise the wrapper would be released twice and later
    // handed out as two effects.
    if (!std::exchange(isLive_, false)) return;
    // Read before the renderer pointer is cleared below, since it tells the manager whether to
    // search its object list.
    const bool isObjectVFX = !parRenderer_;
    if (parRenderer_) std::exchange(parRenderer_, nullptr)->removeParticle(std::exchange(particle_, -1));
    if (gameObject_) gameObject_->destroy();
    gameObject_ = nullptr;
    renderers_.clear();
    // Last, because from here on the wrapper may be given to another effect.
    mgr_.release(*this, isObjectVFX);
}

Vec3 VFX::pos() const {
    return gameObject_ ? gameObject_->position() : pos_;
}

void VFX::setPos(Vec3 pos) {
    pos_ = pos;
    if (parRenderer_) parRenderer_->setPos(particle_, pos);
    if (gameObject_) gameObject_->setPosition(pos);
}

Vec3 VFX::dir() const {
    if (parRenderer_) return parRenderer_->getDir(particle_);
    return gameObject_ ? gameObject_->forward() : worldForward;
}

void VFX::setDir(Vec3 dir) {
    if (parRenderer_) parRenderer_->setDir(particle_, dir);
    // A zero vector gives no direction to look in.
    if (gameObject_ && dir != Vec3(0)) gameObject_->setRotation(lookRotation(dir));
}

void VFX::setShow(bool show) {
    // `exchange` returns the old state, so an unchanged one ends here.
    if (std::exchange(show_, show) == show) return;
    if (parRenderer_) parRenderer_->setShow(particle_, show);
    for (const Ref<Renderer>& renderer : renderers_) {
        if (renderer) renderer->setEnabled(show);
    }
}

int VFX::layer() const {
    return gameObject_ ? gameObject_->layer() : 0;
}

void VFX::setLayer(int layer) {
    if (gameObject_) gameObject_->setLayerOfTree(layer);
}

}  // namespace legions::MassiveRender
