// Walking, the formation slots around a legion, reach, engagement and the ambush.

#include <fmt/format.h>

#include <algorithm>
#include <bitset>
#include <utility>

#include "script/fixed/math.h"
#include "simulation/battle_debug.h"
#include "simulation/field/battle_field.h"
#include "simulation/field/battle_player.h"
#include "simulation/legion/battle_legion.h"
#include "simulation/view/display_math.h"

namespace legions {

using FP::Number;
using FP::Vector2;

namespace {

constexpr const char* ambushIcon = "fb";
constexpr int slotCount = BattleLegion::SlotNum;

// The angle that one slot covers; the slots together make up the full circle.
Number slotSector() {
    return FP::Math::PI2 / Number::fromInt(slotCount);
}

/// The angle at which `legion` is seen from `origin`, from 0 up to a full turn.
Number getRadian(const BattleLegion& legion, const BattleLegion& origin) {
    const Vector2 offset = legion.pos2D() - origin.pos2D();
    const Number angle = FP::Math::atan2(offset.y, offset.x);
    return angle < Number::N0 ? angle + FP::Math::PI2 : angle;
}

/// Slot i is centred on the angle of i + 1 sectors.
int getSlotId(Number radians) {
    const Number sector = slotSector();
    // The half sector moves the borders midway between the slot centres. Measured in sectors, 1.2
    // becomes 0.7 and falls in slot 0, while 0.2 becomes -0.3, wraps round and falls in the last
    // slot.
    Number angle = radians - sector / Number::N2;
    if (angle < Number::N0) angle += FP::Math::PI2;
    for (int slot = 0; slot < slotCount; ++slot) {
        if (sector * Number::fromInt(slot) <= angle && angle < sector * Number::fromInt(slot + 1)) return slot;
    }
    BattleDebug::error(fmt::format("Can not find index, radians is {0}", radians.ToString()));
    return slotCount - 1;
}

}  // namespace

// A legion's facing follows from its walking and fighting through changeDir, so setting it from
// outside is refused with an error.
void BattleLegion::setDir2D(Vector2) {
    BattleDebug::error("BattleLegion set dir!!!");
}

void BattleLegion::changeDir(Vector2 dir) {
    // A fighting legion faces its target every frame, mostly as it did; its show took the facing that it started with.
    if (dir == dir_) return;
    dir_ = dir;
    shown().onDirChanged(toPlanePoint(dir));
}

// Two legions on one spot give no direction, so the facing stays. The last way is remembered with
// its direction, which saves normalising again while neither moves.
void BattleLegion::face(const BattleLegion& other) {
    if (other.pos_ == pos_) return;
    const Vector2 way = other.pos_ - pos_;
    if (way != facedWay_) {
        facedWay_ = way;
        facedDir_ = way.normalized();
    }
    changeDir(facedDir_);
}

// Also ends a wait. A plain point has no legion to surround, so any earlier moveTarget_ is
// dropped.
void BattleLegion::moveTo(Vector2 point) {
    if (std::exchange(isWaiting_, false)) shown().startMove();
    targetPos_ = point;
    moveTarget_ = nullptr;
    shown().onTargetPosChanged(toPlanePoint(point));
}

void BattleLegion::moveTo(BattleLegion& target) {
    moveTo(target.pos_);
    // Must follow the call above, which clears moveTarget_. Melee legions alone keep the target,
    // for the slots around it.
    if (isMelee()) moveTarget_ = &target;
}

// The idle show starts on the first call; further calls change nothing until moveTo ends the wait.
void BattleLegion::wait() {
    if (!std::exchange(isWaiting_, true)) shown().startIdle();
}

void BattleLegion::move() {
    if (targetPos_ == pos_) return;
    Vector2 way = targetPos_ - pos_;
    const Number step = getStat(StatID::move_speed) * BattleField::deltaTime();
    // Compares squares to spare a root. With a step of 2 and a distance of 5, 4 is below 25 and
    // the legion walks; at a distance of 1.5, 4 is not below 2.25 and it lands exactly on the
    // point instead of overshooting.
    if (step * step < Vector2::sqrDistance(pos_, targetPos_)) {
        way.normalize();
        pos_ = pos_ + way * step;
    } else {
        pos_ = targetPos_;
    }
    // Normalising a second time can change the last digit, and the verifying server does it too.
    changeDir(way.normalized());
}

// Needs a moveTarget_. The destination is worked out anew on each call, so it follows a target
// that moves and slots that fill up.
void BattleLegion::moveToTarget() {
    BattleLegion& target = *moveTarget_;
    if (target.isDead()) return;
    // Prefers the slot on the side from which the legion is already coming, so that it need not
    // walk round the target.
    const int slot = target.findEmptySlotId(getSlotId(getRadian(*this, target)));
    const Number angle = Number::fromInt(slot + 1) * slotSector();
    // Taking off N01 puts the destination slightly inside the striking distance rather than on its
    // very edge.
    const Number distance = target.radius_ + radius_ + Number::fromRaw(info_.fp_atk_dist) - Number::N01;
    targetPos_ = target.pos_ + Vector2(FP::Math::cos(angle), FP::Math::sin(angle)) * distance;
    move();
    if (isInAtkRange(target)) target.beCaughtUp_ = true;
}

// Interceptors that are no longer valid enemies hold no slot. The rest are placed by where they
// stand now, not by a slot that was once given out.
int BattleLegion::findEmptySlotId(int preferred) const {
    std::bitset<slotCount> occupied;
    for (const BattleLegion* interceptor : interceptors_) {
        if (isValidEnemy(*interceptor))
            occupied.set(static_cast<std::size_t>(getSlotId(getRadian(*interceptor, *this))));
    }
    // Searches outwards to both sides in turn: from slot 3 it tries 3, 4, 2, 5, 1 and so on.
    for (const int offset : {0, 1, -1, 2, -2, 3, -3, 4}) {
        // Adding slotCount keeps the remainder from going negative: slot 0 with offset -1 gives
        // the last slot.
        const int slot = (preferred + offset + slotCount) % slotCount;
        if (!occupied.test(static_cast<std::size_t>(slot))) return slot;
    }
    BattleDebug::log("Can not find one empty slot, preferedSlotId is {0}", preferred);
    return 0;
}

// Measured from rim to rim, the border included: radii 2 and 3, attack distance 4 and extra 1 give
// a reach of 10, compared as a square of 100.
bool BattleLegion::isWithinReach(const BattleLegion& other, Number extra) const {
    const Number reach = radius_ + attackDist_ + extra + other.radius_;
    return Vector2::sqrDistance(pos_, other.pos_) <= reach * reach;
}

void BattleLegion::setAttackTarget(BattleLegion& target) {
    attackTarget_ = &target;
    hudMgr().attack(*this, target);
}

// Needs an attackTarget_. The attacker is entered with the target first, so it is already listed
// when the target turns to fight.
void BattleLegion::intercept() {
    BattleLegion& target = *attackTarget_;
    target.onIntercepted(*this);
    const State state = target.state_;
    const bool isBusy =
        state == State::Attack || state == State::Dance || state == State::Stun || state == State::Victory;
    // A target that is busy, provoked or a medic is not made to strike back.
    if (!isBusy && !target.provoker_ && !target.isMedic()) target.switchState(SwitchState_Attack{this, true});
    // Asked again because the target's change of state may have ended this attack.
    if (attackTarget_) headUp().setInterceptInfo(*attackTarget_, false);
}

// Entered at most once, so that the single erase in cancelAttackTarget leaves no trace of the
// attacker.
void BattleLegion::onIntercepted(BattleLegion& interceptor) {
    if (std::ranges::find(interceptors_, &interceptor) == interceptors_.end()) interceptors_.push_back(&interceptor);
    headUp().setInterceptedInfo(interceptor);
}

// The order is that in which they joined, not nearness; those that are no longer valid enemies are
// passed over.
BattleLegion* BattleLegion::getFirstInterceptor() const {
    for (BattleLegion* interceptor : interceptors_) {
        if (isValidEnemy(*interceptor)) return interceptor;
    }
    return nullptr;
}

void BattleLegion::cancelAttackTarget() {
    BattleLegion* target = attackTarget_;
    if (!target) return;
    // Melee legions alone are expected in the target's interceptors, so for others there is
    // nothing to take out.
    if (isMelee()) {
        if (std::erase(target->interceptors_, this) == 0)
            BattleDebug::error("BattleLegion.cancelAttackTarget() error!!!");
        if (!isDead() && !target->isDead()) {
            bf().showCache().present(CacheKind::hudJoins, [this, target] { hudMgr().cancelAttack(*this, *target); });
            target->headUp().setInterceptInfo(*this, true);
        }
    }
    if (!target->isDead()) target->triggerEvent(BattleEventType::AttackedCancle, target, this);
    if (!isDead()) triggerEvent(BattleEventType::NormalAttackCancel, this, target);
    // Cleared last, so the scripts told of the cancelling can still find the target.
    attackTarget_ = nullptr;
}

// False means that nothing was changed and the callback was not kept. Having been seen through
// counts only during the battle cry stage; being dead, fighting, healing or already in ambush
// refuses at any time.
bool BattleLegion::ambush_enter(Number time, ScriptFunc onSprung) {
    const bool isSeenThrough =
        line_ && (player_.isOffensive() ? line_->isOffensiveSawThrough() : line_->isDefensiveSawThrough());
    if (isDead() || (bf().isBattleCryStage() && isSeenThrough) || ambushing_ || attackTarget_ || isHealing())
        return false;
    ambushing_ = true;
    ambushTimer_ = time;
    ambushCB_ = std::move(onSprung);
    shown().ambush_enter();
    addIcon(ambushIcon);
    return true;
}

void BattleLegion::ambush_trigger(BattleLegion& enemy) {
    if (ambushCB_) {
        ambushCB_.call({&enemy});
        if (!ambushCB_) return BattleDebug::error(fmt::format("ambushCB_ is null! templateId is{}", info_.template_id));
        // Released after its one call, so a later ambush cannot set it off again.
        ambushCB_.unref();
    }
    ambush_end();
}

// Ends the ambush without calling the callback, which is for ambush_trigger to do.
void BattleLegion::ambush_end() {
    ambushing_ = false;
    ambushTimer_ = Number::N0;
    shown().ambush_end();
    removeIcon(ambushIcon);
}

}  // namespace legions
