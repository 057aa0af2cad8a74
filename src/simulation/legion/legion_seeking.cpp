// Whom a legion goes for: in its lane while it marches, and anywhere on the field once it seeks.

#include <algorithm>
#include <ranges>
#include <utility>

#include "script/fixed/math.h"
#include "simulation/battle_debug.h"
#include "simulation/field/battle_field.h"
#include "simulation/field/battle_player.h"
#include "simulation/legion/battle_legion.h"

namespace legions {

using FP::Number;
using FP::Vector2;

namespace {

/// The depth within which a marching ranged legion walks straight at its target instead of up its own column.
constexpr int ZThreshold = 15;
/// The depth from which a seeking rider first rides up the flank.
constexpr int ZThreshold_riderNeighbouringAttack = 50;
constexpr int medicFollowCheckInterval = 2;

/// How many melee attackers a legion can have before others prefer another target.
int maxMeleeAttackersCount(const BattleLegion& legion) {
    // Infantry can hold two attackers, the other professions one. A legion that is none of these
    // gives 0 and so can never pass the test below.
    if (legion.isInfantry()) return 2;
    return legion.isMelee() || legion.isRanged() || legion.isMedic() ? 1 : 0;
}

// Dead interceptors may still be listed, so the living are counted. An infantry legion with one
// living and one dead attacker still has room.
bool targetCondition_canBeAttackedByMeleeLegion(const BattleLegion& legion) {
    const auto isAlive = [](const BattleLegion* interceptor) { return !interceptor->isDead(); };
    return std::ranges::count_if(legion.interceptors(), isAlive) < maxMeleeAttackersCount(legion);
}

bool targetCondition_profIs_rangedOrMedic(const BattleLegion& legion) {
    return legion.isRanged() || legion.isMedic();
}

bool targetCondition_profIs_rider(const BattleLegion& legion) {
    return legion.isRider();
}

/// Of two candidates at one distance the earlier wins. `Candidates` is a range of legions.
template <class Candidates, class Condition>
BattleLegion* findNearest(const BattleLegion& seeker, const Candidates& candidates, Condition isWanted) {
    BattleLegion* nearest = nullptr;
    Number nearestDistance = Number::MaxValue;
    for (BattleLegion* candidate : candidates) {
        if (!isWanted(*candidate)) continue;
        const Number distance = Vector2::sqrDistance(seeker.pos2D(), candidate->pos2D());
        // The equal case keeps the earlier candidate, so the result follows from the order of the
        // range alone.
        if (distance >= nearestDistance) continue;
        nearest = candidate;
        nearestDistance = distance;
    }
    return nearest;
}

// An enemy in ambush is never found. Further conditions must all hold; with none given, any valid
// enemy will do.
template <class Candidates, class... Conditions>
BattleLegion* findNearestEnemy(const BattleLegion& seeker, const Candidates& candidates, Conditions... conditions) {
    return findNearest(seeker, candidates, [&](const BattleLegion& other) {
        return seeker.isValidEnemy(other) && !other.ambushing() && (conditions(other) && ...);
    });
}

template <class Condition>
BattleLegion* findNearestEnemy_otherwiseNearest(const BattleLegion& seeker, const BattleLegion::List& candidates,
                                                Condition condition) {
    // The condition outweighs nearness: an enemy that meets it at distance 40 is taken before one
    // that fails it at 10. Only when none meets it does the second search drop it.
    BattleLegion* preferred = findNearestEnemy(seeker, candidates, condition);
    return preferred ? preferred : findNearestEnemy(seeker, candidates);
}

/// Never the seeker itself.
template <class Condition>
BattleLegion* findNearestFriend(const BattleLegion& seeker, Condition condition) {
    return findNearest(seeker, seeker.bf().legions(), [&](const BattleLegion& other) {
        return &other != &seeker && seeker.isValidFriend(other) && condition(other);
    });
}

}  // namespace

// Medics have no march of their own, so one that gets here is reported and stays where it is.
void BattleLegion::updateMarch() {
    if (isMelee()) {
        updateMarch_melee();
    } else if (isRanged()) {
        updateMarch_ranged();
    } else if (isMedic()) {
        BattleDebug::error("updateMarch_medic");
    }
}

// Looks at the enemies in its own lane alone and at those with room for another attacker. When
// none is left it seeks over the whole field, even if crowded enemies remain in the lane.
void BattleLegion::updateMarch_melee() {
    const List& enemies = line_->getLegions(!player_.isOffensive());
    BattleLegion* target = findNearestEnemy(*this, enemies, targetCondition_canBeAttackedByMeleeLegion);
    if (!target) {
        switchState(SwitchState_Seek{});
    } else if (isInAtkRange(*target)) {
        switchState(SwitchState_Attack{target, false});
    } else {
        moveTo(*target);
    }
}

// Enemies in its own and the neighbouring lanes decide whether the march goes on, but it fires at
// the nearest enemy of the whole field.
void BattleLegion::updateMarch_ranged() {
    const auto lanes = line_->getLegions_thisAndNeighbour(!player_.isOffensive());
    const BattleLegion* ahead = findNearestEnemy(*this, std::views::join(lanes));
    if (!ahead) {
        switchState(SwitchState_Seek{});
    } else if (BattleLegion* nearest = findNearestEnemy(*this, bf().legions()); nearest && isInAtkRange(*nearest)) {
        // The target here is the nearest one and may differ from the legion that leads the march.
        switchState(SwitchState_Attack{nearest, false});
    } else if (FP::Math::abs(ahead->pos_.y - pos_.y) <= Number::fromInt(ZThreshold)) {
        moveTo(ahead->pos_);
    } else {
        moveTo(Vector2(pos_.x, ahead->pos_.y));
    }
}

// A legion without a profession does nothing. The choice is made anew on each call, so a better
// target replaces the old one on the way.
void BattleLegion::updateSeek() {
    if (!legionProfession_) return;
    if (isMedic()) return updateSeek_medic();
    BattleLegion* target = chooseEnemy();
    if (!target) {
        wait();
    } else if (isInAtkRange(*target)) {
        switchState(SwitchState_Attack{target, false});
    } else if (isRider()) {
        // Riders must be handled before the general case, which would send them straight at the
        // target and skip the flank.
        rideAt(*target);
    } else {
        moveTo(*target);
        if (isMelee()) lineToTarget(*target);
    }
}

// Ranged legions take the nearest enemy, crowded or not. Riders first want ranged legions or
// medics, and lancers want riders, in both cases with room for another attacker; failing that,
// they choose as other melee legions do.
BattleLegion* BattleLegion::chooseEnemy() const {
    const List& everyone = bf().legions();
    if (isRanged()) return findNearestEnemy(*this, everyone);
    const auto engageable = targetCondition_canBeAttackedByMeleeLegion;
    BattleLegion* prey = nullptr;
    if (isRider()) prey = findNearestEnemy(*this, everyone, engageable, targetCondition_profIs_rangedOrMedic);
    if (isLancer()) prey = findNearestEnemy(*this, everyone, engageable, targetCondition_profIs_rider);
    return prey ? prey : findNearestEnemy_otherwiseNearest(*this, everyone, engageable);
}

// With a gap of 60 the rider keeps its x and rides to the target's depth. Once the gap is below 50
// it turns straight in and stays on that course for this target, even if the gap grows to 55
// again.
void BattleLegion::rideAt(BattleLegion& target) {
    // A new target starts the flank ride afresh.
    if (std::exchange(seekTarget_, &target) != &target) needFlankAttack_ = true;
    const Number depth = FP::Math::abs(pos_.y - target.pos_.y);
    if (needFlankAttack_ && depth >= Number::fromInt(ZThreshold_riderNeighbouringAttack)) {
        moveTo(Vector2(pos_.x, target.pos_.y));
        return lineToTarget_turn(target);
    }
    moveTo(target);
    lineToTarget(target);
    needFlankAttack_ = false;
}

void BattleLegion::updateSeek_medic() {
    // Counted down on each call, whether the medic walks or not, so the pause runs on while it
    // waits.
    medicFollowCheckTimer_ -= BattleField::deltaTime();
    BattleLegion* patient = findNearestFriend(*this, [](const BattleLegion& other) { return other.isWounded(); });
    // The medic looks after itself only when no friend is wounded.
    if (!patient && isWounded()) patient = this;
    if (patient) {
        // Once in range the heal begins at once; the pause in medicMoveTo holds back walking
        // orders, not healing.
        if (!isInAtkRange(*patient)) return medicMoveTo(*patient);
        switchState(SwitchState_Heal{patient});
        return;
    }
    // Without a patient it keeps close to the nearest friend that is no medic, so that medics do
    // not trail one another.
    BattleLegion* escort = findNearestFriend(*this, [](const BattleLegion& other) { return !other.isMedic(); });
    if (!escort || isInAtkRange(*escort)) return wait();
    medicMoveTo(*escort);
}

// Limits how often the course is set. After an order the timer stands at 2; with frames of 0.5 the
// next order passes on the fourth call, and until then the legion keeps its earlier destination.
void BattleLegion::medicMoveTo(BattleLegion& target) {
    if (medicFollowCheckTimer_ > Number::N0) return;
    // Passes the position and not the legion, so the medic takes no slot around its friend.
    moveTo(target.pos_);
    medicFollowCheckTimer_ = Number::fromInt(medicFollowCheckInterval);
}

}  // namespace legions
