#pragma once

#include <vector>

#include "engine/math/vectors.h"
#include "simulation/view/legion_listeners.h"

namespace legions {

class MotionControllerMgr;
namespace MassiveRender {
class VFX;
class VFXManager;
}  // namespace MassiveRender

/// A light moving point that carries effects. The stage makes them: `RN_create` for one that it also updates and
/// releases, `makeNode` for one whose owner calls `update` and `destroy`.
class RenderNode final : public IObjectNode {
public:
    struct Attachment {
        MassiveRender::VFX* vfx = nullptr;
        /// Seconds left; 0 for until it is removed.
        float lifetime = 0;
        float offect_y = 0;
        /// It keeps the direction that it had when it was attached.
        bool fixDir = false;
    };

    /// A `lifeTime` of 0 is no limit.
    RenderNode(MassiveRender::VFXManager& vfxMgr, MotionControllerMgr& mcMgr, Vec3 pos, Vec3 dir, float lifeTime);

    void reuse(Vec3 pos, Vec3 dir, float lifeTime);
    /// Destroys the effects and ends the flight; `release` also makes the node ready for `reuse`.
    void destroy() override;
    void release();

    Vec3 pos() const { return pos_; }
    void teleport(Vec3 pos) { pos_ = pos; }
    Vec3 dir() const { return dir_; }
    void setDir(Vec3 dir) override { dir_ = dir; }
    bool show() const { return show_; }
    void setShow(bool show) { show_ = show; }

    void moveTo(Vec3 target, float speed, float gravity, bool isUpdateDir);
    void moveTo(Vec3 target, float speed, float gravity) override { moveTo(target, speed, gravity, true); }
    /// False without a flight.
    bool isReached() const;
    bool isExpire() const { return lifeTime_ != 0 && lifeTimer_ >= lifeTime_; }
    /// Advances by this frame's game time, whatever the argument.
    void update(float deltaScale = 0) override;

    Vec3 getAttachmentPos(float offect_y) const { return pos_ + Vec3(0, offect_y, 0); }
    void addVFX(MassiveRender::VFX& vfx, float t, float offect_y, bool fixDir);
    void addVFX(const std::string& name, float t, float offect_y, bool fixDir) override;
    void addAttachment(const Attachment& attachment);
    void removeVFX(const std::string& name) override;
    /// Takes the first effect of that name off without destroying it; the result has no effect when there is none.
    Attachment separateVFX(const std::string& name);

private:
    void endFlight();
    /// False when its time is up.
    bool updateAttachment(Attachment& attachment) const;

    MassiveRender::VFXManager& vfxMgr_;
    MotionControllerMgr& mcMgr_;
    Vec3 pos_;
    Vec3 dir_;
    bool show_ = true;
    float lifeTime_;
    float lifeTimer_ = 0;
    int mc_ = -1;
    std::vector<Attachment> attachments_;
};

}  // namespace legions
