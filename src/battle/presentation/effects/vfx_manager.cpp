/*
 * Loads effect assets by name and hands out pooled `VFX` wrappers for them. `create` takes a
 * released wrapper before making a new one, and `VFX::destroy` brings it back through `release`.
 * Particle effects share one renderer for each name, advanced in `render`; the others are listed
 * so that a change of layer reaches them.
 */
#include "battle/presentation/effects/vfx_manager.h"

#include "base/log.h"
#include "crowd/particles/sprite_particle_renderer.h"
#include "engine/animation/animator.h"
#include "engine/assets/assets.h"
#include "engine/templates/template.h"

namespace legions::MassiveRender {
namespace {

const std::string folder = "VFX/";

/// The first copy of an animated effect is the slow one.
void warmUp(const Template& source, const std::string& name) {
    Node& copy = source.instantiate();
    if (isDebugBuild() && copy.findDown<Animator>(Among::All)) logInfo("预实例化带动画的vfx:{}", name);
    copy.destroyNow();
}

}  // namespace

VFXManager::VFXManager() = default;
VFXManager::~VFXManager() = default;

const VFXManager::Resource& VFXManager::read(const std::string& name) {
    // Creates the entry even if no asset is found, so the name counts as loaded and is not looked
    // up again.
    Resource& resource = resources_[name];
    if (auto asset = Assets::find<SpriteParticleAsset>(folder + name)) {
        // The renderer is held by pointer, so its address stays valid when the vector grows.
        resource.particles = particleRenderers_.emplace_back(std::make_unique<SpriteParticleRenderer>(asset)).get();
    } else {
        resource.source = Assets::find<Template>(folder + name);
    }
    if (isDebugBuild()) logInfo("vfx {} loaded", name);
    return resource;
}

void VFXManager::load(const std::string& name) {
    if (resources_.contains(name)) return;
    if (const auto& source = read(name).source) warmUp(*source, name);
}

// `name` is taken by value because the routine may outlive the caller's string.
Routine VFXManager::loadAsync(std::string name) {
    if (resources_.contains(name)) co_return;
    co_await Assets::loadAsync<SpriteParticleAsset>(folder + name);
    // Asked again, as `load` may have read the same name during the wait.
    if (!resources_.contains(name)) read(name);
}

VFX& VFXManager::allocVFX() {
    // A deque does not move its elements when it grows at the end, so references already handed
    // out stay valid.
    if (released_.empty()) return wrappers_.emplace_back(*this);
    VFX& vfx = *released_.back();
    released_.pop_back();
    return vfx;
}

VFX& VFXManager::create(const std::string& name, Vec3 pos) {
    const auto found = resources_.find(name);
    const bool isLoaded = found != resources_.end();
    VFX& vfx = allocVFX();
    if (isLoaded && found->second.particles) {
        vfx.reset(name, *found->second.particles, pos);
        return vfx;
    }
    const Template* source = isLoaded ? found->second.source.get() : nullptr;
    if (!source && isDebugBuild()) logError("{}{}", isLoaded ? "" : "Lua脚本没有预加载vfx：", name);
    vfx.reset(name, source, pos);
    // After `reset`, which makes the object that the layer is set on.
    vfx.setLayer(layer_);
    objectVFX_.push_back(&vfx);
    return vfx;
}

void VFXManager::release(VFX& vfx, bool isObjectVFX) {
    released_.push_back(&vfx);
    if (isObjectVFX) std::erase(objectVFX_, &vfx);
}

void VFXManager::setLayer(int layer) {
    layer_ = layer;
    for (VFX* vfx : objectVFX_) vfx->setLayer(layer);
}

void VFXManager::render(float deltaTime, const Camera& camera) {
    // Particles get the layer anew in each call, so `setLayer` need not visit them.
    for (const auto& renderer : particleRenderers_) renderer->render(deltaTime, layer_, camera);
}

}  // namespace legions::MassiveRender
