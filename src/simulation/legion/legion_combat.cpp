// Striking, fury, tenacity, damage, healing and death. The amounts come from the scripts.

#include <algorithm>
#include <string>
#include <utility>

#include "simulation/field/battle_field.h"
#include "simulation/field/battle_player.h"
#include "simulation/legion/battle_legion.h"

namespace legions {

using FP::Number;

namespace {

// Made with the program: the longer name is past the length that a string keeps within itself.
const std::string deathOfMine = "battle_die_Mine";
const std::string deathOfEnemy = "battle_die_Enemy";

// The clamp matters after a killing blow: 5 health less 8 leaves -3, which the bar shows as 0.
float barFraction(Number value, Number maximum) {
    return std::clamp((value / maximum).toFloat(), 0.0f, 1.0f);
}

/// A scratch is shown as 1, never as 0.
std::string amountText(Number amount) {
    if (amount > Number::N0 && amount < Number::N1) return "1";
    // Drops the fraction, so 7.9 reads as 7.
    return std::to_string(amount.raw() >> Number::FRACTIONAL_BITS);
}

}  // namespace

// Attack speed scales the time gathered, not the interval. At speed 2, a frame of 0.1 counts as
// 0.2. At most one strike falls in a call.
void BattleLegion::updateNormalAttack(BattleLegion& target) {
    face(target);
    attackTimer_ += BattleField::deltaTime() * getStat(StatID::atk_speed);
    const Number atkInterval = Number::fromRaw(info_.fp_atk_interval);
    if (attackTimer_ < atkInterval) return;
    // Subtracting instead of zeroing keeps the surplus: at an interval of 1, a timer of 1.05 goes
    // on from 0.05, so the rate does not depend on the frame length.
    attackTimer_ -= atkInterval;
    triggerEvent(BattleEventType::NormalAttack, this, &target);
    // The event's scripts may have killed the target, and a dead one gets no strike.
    if (!target.isDead()) normalAttackDamageFunc_.call({this, &target});
}

float BattleLegion::getCurrentHpPercent() const {
    return barFraction(hp_, getStat(StatID::hp_max));
}

float BattleLegion::getCurrentFuryPercent() const {
    return barFraction(currentFury_, maxFury());
}

float BattleLegion::getCurrentTenacityPercent() const {
    return barFraction(tenacity_, getStat(StatID::tenacity_max));
}

// Takes a change, not a new value; a negative amount drains the bar. The earlier state is kept so
// that the hero speaks on the step from not full to full, and not again on later gains.
void BattleLegion::updateFury(Number amount) {
    const bool wasFull = currentFury_ >= maxFury();
    currentFury_ = Number::clamp(currentFury_ + amount, Number::N0, maxFury());
    refreshFury();
    // A full bar readies the active skill, which the hero announces.
    if (!wasFull && activeSkill() && currentFury_ >= maxFury()) speak(BattleSpeech::prepareSkill);
}

void BattleLegion::normalAttackAddFury() {
    updateFury(Number::fromRaw(info_.fp_hero_fury_up_per_atk) * getStat(StatID::atk_fury));
}

void BattleLegion::refreshFury() {
    // Fury changes every frame; nobody would see the bar that is read for it.
    if (!bf().showCache().isWatched()) return;
    // The fraction is read now and carried along, so a call that is held back shows the fury of
    // this moment.
    bf().showCache().present(CacheKind::hudFurys,
                             [this, fraction = getCurrentFuryPercent()] { headUp().updateFury(fraction); });
}

// The initial amount is added to what is there and limited by tenacity_max.
void BattleLegion::tenacity_unlock(Number initial, Number perSecond) {
    tenacity_isUnlocked_ = true;
    updateTenacity(initial);
    tenacity_up_per_second_ = perSecond;
}

void BattleLegion::updateTenacity(Number amount) {
    tenacity_ = Number::clamp(tenacity_ + amount, Number::N0, getStat(StatID::tenacity_max));
    refreshTenacity();
}

void BattleLegion::refreshTenacity() {
    if (!bf().showCache().isWatched()) return;
    bf().showCache().present(CacheKind::hudTenacitys,
                             [this, fraction = getCurrentTenacityPercent()] { headUp().updateTenacity(fraction); });
}

// Health falls before any listener is told, so scripts see the new value. Death is handled before
// the damage text is presented.
void BattleLegion::takeDamage(BattleObject& attacker, Number amount, bool isCritical, DamageType textType) {
    if (isDead() || amount <= Number::N0) return;
    hp_ -= amount;
    // The gain is a fixed amount for each hit, however large the damage.
    updateFury(Number::fromRaw(info_.fp_hero_fury_up_per_damaged));
    triggerEvent(BattleEventType::Damage, this, &attacker, amount);
    bf().onDamageEvent(attacker, *this, amount);
    bf().addBattleEvent_damage(*this, amount);
    if (isDead()) onKilledBy(attacker);
    showLayerTakeDamage(textType, amount, isCritical);
}

// First half of dying: it marks the death as pending and tells everyone, while the legion's
// callbacks, show and display still exist. checkDie completes it later.
void BattleLegion::onKilledBy(BattleObject& attacker) {
    dieDelaying_ = true;
    // A dance cut short by death still owes its script the end callback.
    if (state_ == State::Dance) triggerDanceEndCB();
    triggerEvent(BattleEventType::Death, this, &attacker);
    attacker.triggerEvent(BattleEventType::Kill, &attacker, this);
    bf().onKillEvent(attacker, *this);
    bf().addBattleEvent_death(*this);
    bf().showCache().present(CacheKind::hudJoins, [this] { hudMgr().legionDie(*this); });
    // The attacker need not be a legion, and one that has died itself stays silent.
    if (BattleLegion* killer = attacker.asLegion(); killer && !killer->isDead()) killer->speak(BattleSpeech::kill);
    speak(BattleSpeech::killed);
}

void BattleLegion::showLayerTakeDamage(DamageType type, Number amount, bool isCritical) {
    // Nobody would see the bars that are read for it.
    if (!bf().showCache().isWatched()) return;
    // Both fractions are taken at the time of the hit, since health may have changed again by the
    // time the call runs.
    const float own = getCurrentHpPercent();
    const float army = player_.getHpPercent();
    bf().showCache().present(CacheKind::damages, [=, this] {
        hudMgr().createText(type, amountText(amount), *this, isCritical);
        headUp().onDamage();
        refreshHpBar(own, army);
    });
}

// Does nothing for a legion that is not wounded. Health stops at the maximum while the text, event
// and records carry the full amount: 90 of 100 healed by 25 gives 100 and shows 25.
void BattleLegion::takeHeal(BattleLegion& source, Number amount, DamageType textType, bool isCritical) {
    if (!isWounded()) return;
    hp_ = std::min(hp_ + amount, getStat(StatID::hp_max));
    showLayerTakeHeal(textType, amount, isCritical);
    triggerEvent(BattleEventType::Heal, this, amount);
    bf().onHealEvent(source, amount);
    bf().addBattleEvent_heal(*this, amount);
}

void BattleLegion::showLayerTakeHeal(DamageType type, Number amount, bool isCritical) {
    if (!bf().showCache().isWatched()) return;
    const float own = getCurrentHpPercent();
    const float army = player_.getHpPercent();
    bf().showCache().present(CacheKind::heals, [=, this] {
        // A heal of type None refreshes the bars without a number.
        if (type != DamageType::None) hudMgr().createText(type, amountText(amount), *this, isCritical);
        refreshHpBar(own, army);
    });
}

void BattleLegion::refreshHpBar(float legionFraction, float armyFraction) {
    headUp().updateHP(legionFraction);
    bf().listeners().panel_top->refreshPersonBar(player_.isOffensive(), armyFraction);
}

void BattleLegion::evadeDamage(BattleObject* attacker) {
    bf().showCache().present(CacheKind::hudEvades, [this] { hudMgr().CreateCanvasEvade(*this); });
    triggerEvent(BattleEventType::EvadeDamag, this, attacker);
}

// Second half of dying. The mark is cleared before doDie runs, so a nested call finds nothing
// pending and the legion is taken down once.
void BattleLegion::checkDie() {
    // A script that ends a dialogue while the legion is dying comes back here.
    if (std::exchange(dieDelaying_, false) && !isDestroyed()) doDie();
}

// Script callbacks are released first, without being called; the states' removal callbacks do not
// run for a dead legion. Show and display go last because the steps before still use them.
void BattleLegion::doDie() {
    normalAttackDamageFunc_.unref();
    for (BattleState& state : battleStates_) state.onRemoved.unref();
    ambushCB_.unref();
    danceEndCB_.unref();
    activeSkillShowLayerFunc_.unref();
    stopFighting();
    destroy();

    bf().listeners().audMgr->play2D(player_.isLocal() ? deathOfMine : deathOfEnemy);
    shown().startDie();
    headUp().destroy();
    shown().destroy();
    // From here on headUp() and shown() return their shared silent objects, so later calls still
    // have something to land on.
    hud_.reset();
    show_.reset();
}

}  // namespace legions
