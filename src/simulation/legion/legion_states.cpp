// How each state of a legion starts and, marching and seeking apart, what the legion does in it.

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "simulation/battle_debug.h"
#include "simulation/field/battle_field.h"
#include "simulation/field/battle_player.h"
#include "simulation/legion/battle_legion.h"
#include "simulation/legion/cluster_effects.h"

namespace legions {

using FP::Number;

namespace {

// The key that enterProvoked adds and provokedEnd removes; both must use the same one.
constexpr const char* provokedIcon = "tx";
constexpr const char* stunnedIcon = "xy";

}  // namespace

// The state is set before resetCourse, which fires SeekEnemy, so whatever answers the event finds
// the legion already marching.
void BattleLegion::startMarch(const SwitchState_March& request) {
    state_ = State::March;
    resetCourse();
    if (!request.isConstructorContex) startMarch_showLayer();
}

void BattleLegion::startSeek() {
    state_ = State::Seek;
    leaveLine();
    seekTarget_ = nullptr;
    needFlankAttack_ = false;
    resetCourse();
    showMoving();
}

// Forgets the old destination. With targetPos_ at its own position, the legion has nowhere to go
// until a new target is chosen.
void BattleLegion::resetCourse() {
    moveTarget_ = nullptr;
    targetPos_ = pos_;
    isWaiting_ = false;
    medicFollowCheckTimer_ = Number::N0;
    triggerEvent(BattleEventType::SeekEnemy, this);
}

void BattleLegion::leaveLine() {
    // line_ is emptied before the line is told, so a second call leaves nothing twice.
    if (BattleLine* left = std::exchange(line_, nullptr)) left->leave(*this);
    // From here on enterNextState sends the legion seeking instead of marching, even if it had no
    // line to leave.
    seeked_ = true;
}

// Clears both kinds of target, since a medic and a fighter can be stunned or made to dance alike.
void BattleLegion::stopFighting() {
    healTarget_ = nullptr;
    cancelAttackTarget();
}

// A medic is turned away before anything changes. For others, target and state are set before
// engage, whose events run scripts.
void BattleLegion::startAttack(const SwitchState_Attack& request) {
    if (isMedic()) return BattleDebug::error("Medic can not attack!");
    setAttackTarget(*request.targetEnemyLegion);
    state_ = State::Attack;
    // An attack begun by interception skips its first update and strikes from the second on.
    enterAttackStateByIntercept_ = request.attackByIntercept;
    engage("startAttack");
}

// Shared by startAttack and attackProvoker, which must set attackTarget_ first.
void BattleLegion::engage(const char* occasion) {
    face(*attackTarget_);
    if (isMelee()) intercept();
    // The scripts of the intercepted legion have run, and may have broken off the attack.
    if (!attackTarget_) {
        return BattleDebug::error(fmt::format("After intercept() by {}, attackTarget_ is null, isMelee: {}", occasion,
                                              isMelee() ? "True" : "False"));
    }
    keepFormation_ = false;
    shown().startAttack();
    // Kept in a local because the events below may clear attackTarget_. Both legions are checked
    // before each event, as the first may kill either.
    BattleLegion* target = attackTarget_;
    const auto bothLive = [&] { return !isDead() && !target->isDead(); };
    if (bothLive()) target->triggerEvent(BattleEventType::Attacked, target, this);
    if (bothLive()) triggerEvent(BattleEventType::NormalAttackStart, this, target);
}

void BattleLegion::updateAttackState() {
    if (!std::exchange(enterAttackStateByIntercept_, false)) updateAttack();
}

void BattleLegion::updateAttack() {
    BattleLegion* target = attackTarget_;
    const bool canStrike =
        target && isValidEnemy(*target) && isInAtkRange_whenAttacking(*target) && !target->ambushing_;
    // A ranged legion intercepted by others than its target must turn on them. An archer shooting
    // at A while only B intercepts it drops A, and enterNextState then picks an interceptor.
    const bool mustDefendItself =
        isRanged() && getFirstInterceptor() && std::ranges::find(interceptors_, target) == interceptors_.end();
    if (canStrike && !mustDefendItself) return updateNormalAttack(*target);
    // updateFrame lets a legion killed in this frame come this far. It may strike, but it no
    // longer chooses a new state.
    if (isDead()) return;
    cancelAttackTarget();
    enterNextState();
}

void BattleLegion::startHeal(const SwitchState_Heal& request) {
    if (!isMedic()) return BattleDebug::error("Only Medic can heal!");
    state_ = State::Heal;
    healTarget_ = request.target;
    face(*healTarget_);
    keepFormation_ = false;
    shown().startAttack();
}

// Healing goes through updateNormalAttack like a strike, and stops once the friend is out of
// reach, no longer valid or no longer wounded.
void BattleLegion::updateHeal() {
    BattleLegion* target = healTarget_;
    if (target && isValidFriend(*target) && isInAtkRange_whenAttacking(*target) && target->isWounded()) {
        return updateNormalAttack(*target);
    }
    healTarget_ = nullptr;
    enterNextState();
}

void BattleLegion::startDance(SwitchState_Dance request) {
    danceTimer_ = request.time;
    // Overwrites no pending callback: switchState_ has already called that of an earlier dance.
    danceEndCB_ = std::move(request.endCB);
    state_ = State::Dance;
    stopFighting();
    shown().startDance();
}

void BattleLegion::updateDance() {
    danceTimer_ -= BattleField::deltaTime();
    // The end callback isn't called here but in switchState_, as the legion leaves the dance.
    if (danceTimer_ <= Number::N0) enterNextState();
}

void BattleLegion::triggerDanceEndCB() {
    // Taken out first: a callback that kills the dancer would otherwise be called again for the death.
    std::exchange(danceEndCB_, {}).call();
}

void BattleLegion::startProvoked(const SwitchState_Provoked& request) {
    // A stunned legion only notes the provocation and stays stunned, so switchState returns false
    // for it. recoverFromStun takes it up later.
    if (state_ != State::Stun) return enterProvoked(*request.provoker, request.time);
    provoker_ = request.provoker;
    provokedTimer_ = request.time;
}

void BattleLegion::enterProvoked(BattleLegion& provoker, Number time) {
    state_ = State::Provoked;
    provoker_ = &provoker;
    provokedTimer_ = time;
    cancelAttackTarget();
    // Leaving the line also means that the legion goes seeking, not marching, once the provocation
    // is over.
    leaveLine();
    chaseProvoker(provoker);
    addIcon(provokedIcon);
}

void BattleLegion::chaseProvoker(const BattleLegion& provoker) {
    targetPos_ = provoker.pos_;
    triggerEvent(BattleEventType::SeekEnemy, this);
    showMoving();
}

void BattleLegion::updateProvoked() {
    provokedTimer_ -= BattleField::deltaTime();
    if (!provoker_ || provoker_->isDead() || provokedTimer_ <= Number::N0 || provoker_->ambushing_) {
        cancelAttackTarget();
        provokedEnd();
        return enterNextState();
    }
    // Taken before moving and striking, so the rest of the update doesn't depend on provoker_
    // staying set.
    BattleLegion& provoker = *provoker_;
    // An attack target means the fight has begun, and the range for a running attack applies.
    // Without one the legion closes in until it can start.
    if (attackTarget_) {
        if (isInAtkRange_whenAttacking(provoker)) return updateNormalAttack(provoker);
        cancelAttackTarget();
        chaseProvoker(provoker);
    } else if (isInAtkRange(provoker)) {
        attackProvoker(provoker);
    } else {
        moveTo(provoker);
        lineToTarget(provoker);
    }
}

// The state stays Provoked during the fight, so this goes to engage directly and not through
// startAttack.
void BattleLegion::attackProvoker(BattleLegion& provoker) {
    if (ambushing_) ambush_trigger(provoker);
    // Springing the ambush may have killed either side.
    if (isDead() || provoker.isDead()) return;
    setAttackTarget(provoker);
    engage("provoked");
}

// Leaves state_ alone, because a provocation can also run out beneath a stun.
void BattleLegion::provokedEnd() {
    provoker_ = nullptr;
    removeIcon(provokedIcon);
}

void BattleLegion::startStun(const SwitchState_Stun& request) {
    state_ = State::Stun;
    // Replaces the time left and doesn't add to it. A provocation under way keeps its provoker_
    // and timer, which updateStun goes on counting.
    stunTimer_ = request.stunTime;
    stopFighting();
    shown().startStun();
    if (request.show_ui_state_icon) addIcon(stunnedIcon);

    const float top = height_.toFloat();
    // Only the effect gets floats; the stun itself is timed in Number. For a height of 2 the two
    // values are 2.5 and 2.25.
    ClusterEffect effect{request.heroVfx, request.stunTime.toFloat(), top + 0.5f, top + 0.25f, true};
    addClusterEffect(*this, ClusterChoice::Hero, effect);
    effect.name = request.clustersVfx;
    addClusterEffect(*this, ClusterChoice::Soldiers, effect);
    triggerEvent(BattleEventType::StartStun, this, request.stunTime);
}

// A provocation ages along with the stun: with 4 seconds of it left at the start of a 3 second
// stun, 1 remains on recovery.
void BattleLegion::updateStun() {
    if (provoker_) {
        provokedTimer_ -= BattleField::deltaTime();
        if (provokedTimer_ <= Number::N0 || provoker_->isDead()) provokedEnd();
    }
    stunTimer_ -= BattleField::deltaTime();
    if (stunTimer_ <= Number::N0) recoverFromStun();
}

void BattleLegion::recoverFromStun() {
    removeIcon(stunnedIcon);
    triggerEvent(BattleEventType::StopStun, this);
    if (provoker_) {
        if (switchState_canEnter(SwitchState_Provoked{provoker_, provokedTimer_})) {
            // Entered directly, because the state is still Stun and startProvoked would merely
            // note the provocation again.
            return enterProvoked(*provoker_, provokedTimer_);
        }
        provokedEnd();
    }
    enterNextState();
}

// The dead are let in too, and updateState does nothing here, so the legion never leaves this
// state by its own update.
void BattleLegion::startVictory() {
    state_ = State::Victory;
    shown().startIdle();
}

}  // namespace legions
