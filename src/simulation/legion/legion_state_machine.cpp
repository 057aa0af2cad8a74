// The legion's frame update and the guarded switch through which alone its state changes.

#include <fmt/format.h>

#include "simulation/battle_debug.h"
#include "simulation/field/battle_field.h"
#include "simulation/field/battle_player.h"
#include "simulation/legion/battle_legion.h"

namespace legions {

using FP::Number;

namespace {

/// Scripts that answer every switch with another are cut off after this many.
constexpr std::size_t maxDeferredRequests = 50;

/// Raises a flag and opens its list of deferred requests for as long as it lives.
class DeferralScope {
public:
    // Both references are kept, so the flag and the list must outlive the scope.
    DeferralScope(bool& flag, std::vector<SwitchState>& requests) : flag_(flag), requests_(requests) {
        flag_ = true;
        requests_.clear();
    }
    // Runs on each way out, early returns included, so the flag can't stay raised. Requests not
    // yet carried out are dropped with it.
    ~DeferralScope() {
        flag_ = false;
        requests_.clear();
    }

private:
    bool& flag_;
    std::vector<SwitchState>& requests_;
};

}  // namespace

// Each step may kill the legion, so death is checked again before the next one runs.
void BattleLegion::updateFrame() {
    if (isDead()) {
        // Killed earlier in this frame, it still strikes: the order of the updates favours nobody.
        if (state_ == State::Attack) updateAttackState();
        return;
    }
    updateBattleStates();
    if (isDead()) return;
    stats_.age(BattleField::deltaTime());
    BattleObject::updateFrame();
    if (isDead()) return;
    // Read after the ageing, so the reach no longer counts a modifier that ended in this frame.
    attackDist_ = getStat(StatID::atk_dist);
    updateTimers();
    if (isDead()) return;

    // Opened before the state's update and emptied first, so only requests made during this update
    // are carried out below, once the update has returned.
    const DeferralScope updating(isUpdatingState_, switchStateCacheStack_updating_);
    updateState();
    // Most frames ask for no switch.
    if (!switchStateCacheStack_updating_.empty()) {
        drainSwitchRequests(switchStateCacheStack_updating_, "switchStateCacheStack_updating");
    }
}

void BattleLegion::updateTimers() {
    const Number delta = BattleField::deltaTime();
    if (ambushing_) {
        ambushTimer_ -= delta;
        if (ambushTimer_ <= Number::N0) ambush_end();
    }
    // LegionStats bounds this scale to -2 to 2, so a modifier can make fury fall: a base of 1 with
    // -1.5 added gives -0.5.
    updateFury(delta * Number::fromRaw(info_.fp_hero_fury_up_per_timer) * getStat(StatID::fury_up_per_second_scale));
    if (tenacity_isUnlocked_) {
        updateTenacity(delta * tenacity_up_per_second_ * getStat(StatID::tenacity_up_per_second_scale));
    }
    if (activeSkillClosedTimer_ > Number::N0) {
        // Cut off at zero so that the exact comparison below holds: with 0.1 left and a delta of
        // 0.25 the timer becomes 0, and the closure is lifted once.
        activeSkillClosedTimer_ = std::max(activeSkillClosedTimer_ - delta, Number::N0);
        if (activeSkillClosedTimer_ == Number::N0) removeActiveSkillClosedTimer();
    }
}

// Runs one state per call. A state entered during the update gets its own first update in the next
// frame.
void BattleLegion::updateState() {
    switch (state_) {
        case State::March: return updateMarch();
        case State::Attack: return updateAttackState();
        case State::Heal: return updateHeal();
        case State::Seek: return updateSeek();
        case State::Dance: return updateDance();
        case State::Provoked: return updateProvoked();
        case State::Stun: return updateStun();
        case State::Victory: return;
    }
}

// While a switch is under way, a further request is queued unchecked and answered with false.
// Otherwise it is carried out here, followed by the requests it gave rise to.
bool BattleLegion::switchState(SwitchState request) {
    if (isSwitching_) {
        switchStateCacheStack_switching_.push_back(std::move(request));
        return false;
    }
    if (!switchState_canEnter(request)) return false;

    const State target = targetState(request);
    const DeferralScope switching(isSwitching_, switchStateCacheStack_switching_);
    switchState_(std::move(request));
    drainSwitchRequests(switchStateCacheStack_switching_, "switchStateCacheStack_switching_");
    // Compares where the legion stands after the queued requests too. A march that a script at
    // once turns into a stun gives false.
    return state_ == target;
}

void BattleLegion::drainSwitchRequests(std::vector<SwitchState>& requests, const char* listName) {
    // Carrying out a request may append more.
    for (std::size_t i = 0; i < requests.size(); ++i) {
        if (i == maxDeferredRequests) {
            std::string taken;
            // A moved-from variant keeps its index, so requests already carried out can still be
            // named here.
            for (std::size_t j = 0; j < i; ++j) taken += fmt::format(",{}", enumName(targetState(requests[j])));
            return BattleDebug::error(fmt::format("BattleLegion {} stack overflow, legionId({}), stack({})", listName,
                                                  info_.template_id, taken));
        }
        // A deferred dance is dropped. The check comes before switchState_ because that ends a
        // running dance and springs an ambush before making its own check.
        if (targetState(requests[i]) != State::Dance && switchState_canEnter(requests[i])) {
            // The request is moved into the callee's own parameter, so it survives when the list
            // grows and reallocates during the switch.
            switchState_(std::move(requests[i]));
        }
    }
}

bool BattleLegion::switchState_canEnter(const SwitchState& request) const {
    switch (targetState(request)) {
        case State::Dance:
            return !isDead() && state_ != State::Provoked && state_ != State::Stun && state_ != State::Victory;
        case State::Provoked: {
            const auto& [provoker, time] = std::get<SwitchState_Provoked>(request);
            return time > Number::N0 && !isDead() && !provoker->isDead() && !isMedic() && state_ != State::Victory;
        }
        case State::Stun:
            // Only a stun longer than what is left gets in: with 3 seconds to go, one of 2 is
            // refused and one of 5 replaces it.
            return !isDead() && std::get<SwitchState_Stun>(request).stunTime > stunTimer_ && state_ != State::Victory;
        case State::Victory: return true;
        // March, attack, heal and seek ask only for a living legion, whatever its present state.
        // enterNextState relies on this to lead out of a stun or a provocation.
        default: return !isDead();
    }
}

// Ends what the old state leaves open, then starts the new one. The check is repeated in between
// because the scripts may have undone the caller's.
void BattleLegion::switchState_(SwitchState request) {
    // Both of these run scripts, which may kill either legion or change what is allowed.
    if (state_ == State::Dance) {
        triggerDanceEndCB();
        if (isDead()) return;
    }
    if (const auto* attack = std::get_if<SwitchState_Attack>(&request); attack && ambushing_) {
        ambush_trigger(*attack->targetEnemyLegion);
        if (isDead()) return;
        // The ambush killed its target, so there is nobody left to attack and the legion chooses
        // afresh.
        if (attack->targetEnemyLegion->isDead()) return enterNextState();
    }
    if (!switchState_canEnter(request)) return;

    switch (targetState(request)) {
        case State::March: return startMarch(std::get<SwitchState_March>(request));
        case State::Attack: return startAttack(std::get<SwitchState_Attack>(request));
        case State::Heal: return startHeal(std::get<SwitchState_Heal>(request));
        case State::Seek: return startSeek();
        case State::Dance: return startDance(std::get<SwitchState_Dance>(std::move(request)));
        case State::Provoked: return startProvoked(std::get<SwitchState_Provoked>(request));
        case State::Stun: return startStun(std::get<SwitchState_Stun>(request));
        case State::Victory: return startVictory();
    }
}

// Chooses what follows a finished state: first whoever intercepts the legion, unless it is a
// medic, then seeking if it has left its line, else marching. It only asks through switchState, so
// during a switch the choice waits in the queue.
void BattleLegion::enterNextState() {
    if (BattleLegion* interceptor = isMedic() ? nullptr : getFirstInterceptor()) {
        switchState(SwitchState_Attack{interceptor, false});
    } else if (seeked_) {
        switchState(SwitchState_Seek{});
    } else {
        switchState(SwitchState_March{false});
    }
}

}  // namespace legions
