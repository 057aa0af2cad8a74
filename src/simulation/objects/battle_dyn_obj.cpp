/*
 * Moves a free object along a straight line on logic frames, mirrors the move to its render node,
 * and destroys it when its lifetime runs out.
 */
#include "simulation/objects/battle_dyn_obj.h"

#include "simulation/battle_debug.h"
#include "simulation/field/battle_field.h"
#include "simulation/headless/state_digest.h"
#include "simulation/view/display_math.h"

namespace legions {

using FP::Number;
using FP::Vector2;

BattleDynObj::BattleDynObj(BattleField& field, Vector2 pos, Number offect_y, Vector2 dir, Number lifeTime)
    : BattleObject(field), pos_(pos), lifeTime_(lifeTime) {
    // The direction must be set first, as `createRenderNode` reads it; the node does not exist
    // yet, hence the null test in `setDir2D`.
    setDir2D(dir);
    createRenderNode(offect_y.toFloat());
}

void BattleDynObj::setDir2D(Vector2 dir) {
    dir_ = dir == Vector2::zero ? Vector2::up : dir.normalized();
    if (renderNode()) renderNode()->setDir(toWorldPoint(dir_));
}

void BattleDynObj::moveTo(Vector2 dest, Number offect_y, Number speed, Number gravity) {
    if (pos_ == dest) return;
    if (speed == Number::N0) return BattleDebug::error("BattleDynObj.moveTo: speed is zero!!!");
    const Vector2 way = dest - pos_;
    const Number distance = way.magnitude();
    isMoving_ = true;
    src_ = pos_;
    dest_ = dest;
    dir_ = way / distance;
    curTime_ = Number::N0;
    time_ = distance / speed;
    if (renderNode()) renderNode()->moveTo(toWorldPoint(dest, offect_y.toFloat()), speed.toFloat(), gravity.toFloat());
}

void BattleDynObj::updateFrame() {
    if (isMoving_) updateMove();
    // A `Reach` listener may have destroyed the object.
    if (isDestroyed()) return;
    BattleObject::updateFrame();
    if (lifeTime_ == Number::N0) return;
    currentLifeTime_ += BattleField::deltaTime();
    if (currentLifeTime_ >= lifeTime_) destroy();
}

void BattleDynObj::updateMove() {
    curTime_ += BattleField::deltaTime();
    if (curTime_ < time_) {
        // Taken from the start point, not added up, so rounding does not build up: a move with a
        // time of 2 is a quarter done at 0.5.
        pos_ = src_ + (dest_ - src_) * (curTime_ / time_);
        return;
    }
    pos_ = dest_;
    // Cleared before the event, so that a listener can start the next move.
    isMoving_ = false;
    triggerEvent(BattleEventType::Reach, this);
}

void BattleDynObj::digest(StateDigest& digest) const {
    BattleObject::digest(digest);
    digest.add(lifeTime_, currentLifeTime_, isMoving_, curTime_, time_, src_, dest_);
}

}  // namespace legions
