/*
 * Decides when the two regain dots light by asking the player's current RewardRegain: the climb
 * first, then energy for the page's dot alone, then the trials. Both checks share one trial test,
 * which the page's dot makes stricter.
 */
#include "modes/regain/regain_hints.h"

#include "modes/regain/reward_regain.h"
#include "ui/hints/hint_mgr.h"

namespace legions {
namespace {

using Kind = E_g_find_resource;

/// Among the top-level red dots, as docs/windows.md lists them.
constexpr HintOrder regainPlace{130};
const TopLevelHint<Reward_ReGain_Hint> regainHint(regainPlace);

/// In the order in which the dots ask.
constexpr Kind trialKinds[] = {Kind::exp, Kind::hero, Kind::money};

// A type without a record lights nothing. With needsItems at least one stored attempt is required
// too, so a type with none can light only the top-level dot.
bool trialMayBeRegained(RewardRegain& regain, Kind kind, bool needsItems) {
    const TrialRecord* record = regain.trials().record(TrialFindResoure::trail_type(kind));
    return record && record->Is_get() == TrialRecord::can_get::ok && (!needsItems || record->TrialRecordCount() != 0);
}

}  // namespace

Reward_ReGain_Hint::Reward_ReGain_Hint() {
    SetFunction(E_g_function::activity_routine, true);
}

std::optional<bool> Reward_ReGain_Hint::Check() {
    RewardRegain& regain = RewardRegain::current();
    if (regain.climb().is_can_find()) return true;
    return std::ranges::any_of(trialKinds, [&](Kind kind) { return trialMayBeRegained(regain, kind, false); });
}

std::optional<bool> Reward_ReGain::Check() {
    RewardRegain& regain = RewardRegain::current();
    if (regain.climb().is_can_find()) return true;
    if (regain.energy().Is_Energy_can_find() == EnergyFindResource::Energy_can_find::ok) return true;
    return std::ranges::any_of(trialKinds, [&](Kind kind) { return trialMayBeRegained(regain, kind, true); });
}

}  // namespace legions
