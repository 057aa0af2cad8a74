#pragma once

#include <deque>
#include <map>
#include <memory>

#include "battle/presentation/effects/vfx.h"

namespace legions {
class Camera;
class Routine;
}  // namespace legions

namespace legions::MassiveRender {

/// Makes the 3D effects of a battle by name. "VFX/<name>" is a sprite particle asset, or else a template.
class VFXManager {
public:
    VFXManager();
    ~VFXManager();

    /// Once for each name.
    void load(const std::string& name);
    /// The same over several frames, without the warm-up of animated effects.
    Routine loadAsync(std::string name);

    /// Whoever takes the effect destroys it. A name that was not loaded gives one that shows nothing.
    VFX& create(const std::string& name, Vec3 pos);
    /// For `VFX::destroy`.
    void release(VFX& vfx, bool isObjectVFX);
    size_t liveCount() const { return wrappers_.size() - released_.size(); }

    int layer() const { return layer_; }
    void setLayer(int layer);

    /// Advances and draws the particles; once in every frame.
    void render(float deltaTime, const Camera& camera);

private:
    /// At most one of the two is set.
    struct Resource {
        SpriteParticleRenderer* particles = nullptr;
        std::shared_ptr<Template> source;
    };

    const Resource& read(const std::string& name);
    VFX& allocVFX();

    std::map<std::string, Resource> resources_;
    std::deque<VFX> wrappers_;
    std::vector<VFX*> released_;
    std::vector<VFX*> objectVFX_;
    std::vector<std::unique_ptr<SpriteParticleRenderer>> particleRenderers_;
    int layer_ = 0;
};

}  // namespace legions::MassiveRender
