/*
 * Carries a set of effects along with one point, which stands still or follows a flight held by
 * the motion manager. Each update first reads the flight's position and direction, then passes
 * them to the effects and drops those whose time is up. The node owns both its flight and its
 * attached effects until they are ended or separated.
 */
#include "battle/presentation/motion/render_node.h"

#include <algorithm>

#include "battle/presentation/effects/vfx_manager.h"
#include "battle/presentation/motion/motion_controller_mgr.h"
#include "engine/runtime/time.h"

namespace legions {

RenderNode::RenderNode(MassiveRender::VFXManager& vfxMgr, MotionControllerMgr& mcMgr, Vec3 pos, Vec3 dir,
                       float lifeTime)
    : vfxMgr_(vfxMgr), mcMgr_(mcMgr), pos_(pos), dir_(dir), lifeTime_(lifeTime) {}

// The life timer and visibility are not reset here, so `release` has to come first.
void RenderNode::reuse(Vec3 pos, Vec3 dir, float lifeTime) {
    pos_ = pos;
    dir_ = dir;
    lifeTime_ = lifeTime;
}

void RenderNode::destroy() {
    for (const Attachment& attachment : attachments_) attachment.vfx->destroy();
    attachments_.clear();
    endFlight();
}

void RenderNode::release() {
    destroy();
    lifeTimer_ = 0;
    show_ = true;
}

void RenderNode::endFlight() {
    // The id is cleared as it is given back, so a second call does nothing and cannot free the
    // slot twice.
    if (mc_ >= 0) mcMgr_.destroy(std::exchange(mc_, -1));
}

void RenderNode::moveTo(Vec3 target, float speed, float gravity, bool isUpdateDir) {
    endFlight();
    mc_ = mcMgr_.create1(pos_, target, speed, gravity, isUpdateDir);
}

bool RenderNode::isReached() const {
    return mc_ >= 0 && mcMgr_.isReached(mc_);
}

void RenderNode::update(float) {
    if (lifeTime_ > 0) lifeTimer_ += Time::delta();
    // A finished flight stays in force until it is replaced or ended, so it overwrites a teleport
    // at the next update.
    if (mc_ >= 0) {
        pos_ = mcMgr_.getPos(mc_);
        dir_ = mcMgr_.getDir(mc_);
    }
    for (auto at = attachments_.begin(); at != attachments_.end();) {
        at = updateAttachment(*at) ? at + 1 : attachments_.erase(at);
    }
}

bool RenderNode::updateAttachment(Attachment& attachment) const {
    // The first test keeps a lifetime of 0 from being counted down, as that means no limit. With
    // 0.05 s left, a frame of 0.1 s ends the effect.
    if (attachment.lifetime > 0 && (attachment.lifetime -= Time::delta()) <= 0) {
        attachment.vfx->destroy();
        return false;
    }
    attachment.vfx->setPos(getAttachmentPos(attachment.offect_y));
    if (!attachment.fixDir && dir_ != Vec3(0)) attachment.vfx->setDir(dir_);
    attachment.vfx->setShow(show_);
    return true;
}

void RenderNode::addVFX(MassiveRender::VFX& vfx, float t, float offect_y, bool fixDir) {
    addAttachment({&vfx, t, offect_y, fixDir});
}

void RenderNode::addVFX(const std::string& name, float t, float offect_y, bool fixDir) {
    addVFX(vfxMgr_.create(name, getAttachmentPos(offect_y)), t, offect_y, fixDir);
}

void RenderNode::addAttachment(const Attachment& attachment) {
    attachment.vfx->setPos(getAttachmentPos(attachment.offect_y));
    // Even an effect with a fixed direction takes the node's once, here; later updates leave it
    // alone.
    if (dir_ != Vec3(0)) attachment.vfx->setDir(dir_);
    attachments_.push_back(attachment);
}

void RenderNode::removeVFX(const std::string& name) {
    if (MassiveRender::VFX* vfx = separateVFX(name).vfx) vfx->destroy();
}

RenderNode::Attachment RenderNode::separateVFX(const std::string& name) {
    const auto found = std::ranges::find_if(attachments_, [&](const Attachment& a) { return a.vfx->name() == name; });
    if (found == attachments_.end()) return {};
    // Copied before the erase, which makes the iterator invalid. Whoever receives it now has to
    // destroy the effect or attach it elsewhere.
    const Attachment separated = *found;
    attachments_.erase(found);
    return separated;
}

}  // namespace legions
