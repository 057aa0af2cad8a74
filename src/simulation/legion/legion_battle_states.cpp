// Buffs and debuffs. A removal callback may add and remove states, so no reference to one is held across it.

#include <algorithm>

#include "simulation/battle_debug.h"
#include "simulation/field/battle_field.h"
#include "simulation/legion/battle_legion.h"
#include "simulation/legion/cluster_effects.h"

namespace legions {

using FP::Number;

namespace {

/// Longer than any battle: the effect is taken off with its state.
constexpr float stateEffectSeconds = 6000.0f;

// Attaching and detaching both resolve the target here, so an effect is taken off the same
// clusters that it was put on.
std::optional<ClusterChoice> effectTarget(const BattleState& state) {
    const auto choice = parseClusterChoice(state.vfx_target);
    if (!choice) BattleDebug::error("BattleError vfx_target error:" + state.vfx_target);
    return choice;
}

// A state without an effect name has nothing to show. An unknown height is reported and the effect
// is still added; an unknown target is reported and nothing is added.
void attachEffect(const BattleLegion& legion, const BattleState& state) {
    if (state.vfx_name.empty()) return;
    ClusterEffect effect{.name = state.vfx_name, .lifeTime = stateEffectSeconds, .fixDir = state.vfx_fixDir};
    if (!effect.placeAt(legion, state.vfx_height))
        BattleDebug::error("BattleError vfx_height error:" + state.vfx_height);
    if (const auto choice = effectTarget(state)) addClusterEffect(legion, *choice, effect);
}

void detachEffect(const BattleLegion& legion, const BattleState& state) {
    if (state.vfx_name.empty()) return;
    if (const auto choice = effectTarget(state)) removeClusterEffect(legion, *choice, state.vfx_name);
}

// A buff and a debuff may share a name, so both the name and the side must match.
bool isNamed(const BattleState& state, const std::string& name, bool isBenefic) {
    return state.name == name && state.isBenefic == isBenefic;
}

}  // namespace

// Adds to the running total and has no memory of who added what. Whoever adds a modifier must
// later add its negative to withdraw it.
void BattleLegion::statModAdd(StatID id, Number mod) {
    if (id == StatID::Max) return;
    stats_.add(id, mod);
    if (id == StatID::move_speed) shown().onMoveSpeedChanged();
}

// Keeps at most one state for each battleStateId. Lower rarity loses only against a state of the
// same side: with a buff of rarity 3 present, a buff of rarity 2 is refused, a buff of rarity 3
// replaces it, and so does a debuff of rarity 1.
bool BattleLegion::addBattleState(BattleState state) {
    const auto present = std::ranges::find(battleStates_, state.battleStateId, &BattleState::battleStateId);
    if (present != battleStates_.end()) {
        if (present->isBenefic == state.isBenefic && state.rarity < present->rarity) return false;
        // The old state goes through the full removal, so its modifier, callback and effect are
        // settled before the new one is added.
        removeBattleStateAt(static_cast<std::size_t>(present - battleStates_.begin()));
    }
    const BattleState& added = battleStates_.emplace_back(std::move(state));
    statModAdd(added.statId, added.statMod);
    battleStateChanged(true, added);
    attachEffect(*this, added);
    return true;
}

// The state is moved out and erased first. When its callback runs, the list no longer holds it and
// its modifier is already withdrawn, so the callback sees the legion as it is without the state.
void BattleLegion::removeBattleStateAt(std::size_t index) {
    const BattleState removed = std::move(battleStates_[index]);
    battleStates_.erase(battleStates_.begin() + static_cast<std::ptrdiff_t>(index));
    statModAdd(removed.statId, -removed.statMod);
    removed.onRemoved.call();
    detachEffect(*this, removed);
    battleStateChanged(false, removed);
}

template <class IsDue>
void BattleLegion::removeBattleStatesIf(IsDue isDue) {
    // The size is read again on each round because a removal may change the list. After a removal
    // the index stays: with A, B, C and B due at 1, C slides to 1 and is looked at next.
    for (std::size_t i = 0; i < battleStates_.size();) {
        if (isDue(battleStates_[i])) {
            removeBattleStateAt(i);
        } else {
            ++i;
        }
    }
}

// The test also advances the timers, so this belongs in the frame update and must not be run as a
// mere query.
void BattleLegion::updateBattleStates() {
    removeBattleStatesIf([](BattleState& state) {
        state.lifeTimer += BattleField::deltaTime();
        return state.lifeTimer >= state.lifeTime;
    });
}

void BattleLegion::removeBattleState(const std::string& name, bool isBenefic) {
    removeBattleStatesIf([&](const BattleState& state) { return isNamed(state, name, isBenefic); });
}

void BattleLegion::removeBattleStates(bool isBenefic) {
    removeBattleStatesIf([&](const BattleState& state) { return state.isBenefic == isBenefic; });
}

void BattleLegion::setBattleStateStatMod(const std::string& name, bool isBenefic, StatID id, Number mod) {
    for (BattleState& state : battleStates_) {
        if (!isNamed(state, name, isBenefic)) continue;
        // The old modifier must be withdrawn while the state still holds it. Changing 10 to 15
        // adds -10 and then 15, a net gain of 5.
        statModAdd(state.statId, -state.statMod);
        state.statId = id;
        state.statMod = mod;
        statModAdd(id, mod);
    }
}

// Starts the life afresh with the new length; time already spent does not count against it.
void BattleLegion::resetBattleStateLifeTime(const std::string& name, bool isBenefic, Number lifeTime) {
    for (BattleState& state : battleStates_) {
        if (!isNamed(state, name, isBenefic)) continue;
        state.lifeTime = lifeTime;
        state.lifeTimer = Number::N0;
    }
}

bool BattleLegion::getBattleStateTag(const std::string& tag) const {
    return std::ranges::find(battleStates_, tag, &BattleState::tag) != battleStates_.end();
}

// States that carry no stat are skipped. The texts are copied into the arguments, and the state is
// looked up anew by index on each round.
void BattleLegion::battleStatesStatModForeach(bool isBenefic, const ScriptFunc& visit) const {
    for (std::size_t i = 0; i < battleStates_.size(); ++i) {
        const BattleState& state = battleStates_[i];
        if (state.isBenefic != isBenefic || state.statId == StatID::Max) continue;
        visit.call({static_cast<int>(state.statId), state.statMod, static_cast<int>(state.battleStateId),
                    std::string(state.textKey), int{state.rarity}, std::string(state.name)});
    }
}

void BattleLegion::battleStateChanged(bool isAdd, const BattleState& state) {
    // Asked first, so that a battle that nothing watches does not copy the text key into the call.
    if (!isWatched()) return;
    // The call holds copies, because in a removal the state is a local of removeBattleStateAt and
    // is gone once that returns.
    presentOnPanel(CacheKind::hudBattleStates,
                   [isAdd, id = state.battleStateId, isBenefic = state.isBenefic, textKey = std::string(state.textKey)](
                       ILegionHud& hud) { hud.changeBattleState(isAdd, id, isBenefic, textKey); });
}

}  // namespace legions
