#pragma once

#include <string>
#include <vector>

#include "engine/math/vectors.h"
#include "engine/object/ref.h"

namespace legions {
class Node;
class Renderer;
class Template;
}  // namespace legions

namespace legions::MassiveRender {

class SpriteParticleRenderer;
class VFXManager;

/// One live effect: a sprite particle, or a copy of a template. One whose asset is missing takes every call and shows
/// nothing. After `destroy` the wrapper serves another effect, so let go of it.
class VFX {
public:
    explicit VFX(VFXManager& mgr) : mgr_(mgr) {}

    void reset(const std::string& name, SpriteParticleRenderer& particleRenderer, Vec3 pos);
    /// `source` may be null.
    void reset(const std::string& name, const Template* source, Vec3 pos);
    void destroy();

    const std::string& name() const { return name_; }
    Vec3 pos() const;
    void setPos(Vec3 pos);
    Vec3 dir() const;
    /// An object keeps its facing when `dir` is zero.
    void setDir(Vec3 dir);
    bool show() const { return show_; }
    void setShow(bool show);
    /// Of an object; particles are drawn on the layer of their manager.
    int layer() const;
    void setLayer(int layer);

private:
    void begin(const std::string& name, Vec3 pos);

    VFXManager& mgr_;
    std::string name_;
    SpriteParticleRenderer* parRenderer_ = nullptr;
    int particle_ = -1;
    Ref<Node> gameObject_;
    std::vector<Ref<Renderer>> renderers_;
    /// Kept here so that an effect without asset still has a place for a camera to follow.
    Vec3 pos_{0};
    bool show_ = true;
    bool isLive_ = false;
};

}  // namespace legions::MassiveRender
