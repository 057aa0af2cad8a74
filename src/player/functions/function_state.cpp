/*
 * Decides which functions are open for a player and remembers it. The constructor stores a flag
 * for each row of g_function without announcing anything; UpdateLockState later tests the locked
 * ones again, then tells the hook and the event about those that opened. Both go through
 * CheckFuncUnlocked, which reads the stored flags, the tables, the player's level and VIP, and two
 * hooks for guide position and payment. Flags change only from false to true.
 */
#include "player/functions/function_state.h"

#include "base/containers/sort.h"
#include "base/failure.h"
#include "player/functions/func_util.h"
#include "player/identity/player_info.h"
#include "player/state/player_feature.h"
#include "tables/rows/function.h"

namespace legions {
namespace {

const PlayerFeature<FunctionState> functions;

// The level and VIP conditions read the player, so a replaced identity may open more functions.
const auto afterIdentity =
    IdentityHooks::replaced.fill([](PlayerState& player) { player.feature<FunctionState>().UpdateLockState(); });

// The guide must lie behind the player, not be the present one. For a condition of 2,3 the
// position 2,3 fails, while 2,4 and 3,1 pass. No position means the line is finished, which passes
// every guide.
bool hasPassedGuide(const PlayerState& player, const g_function_unlock& unlock) {
    if (unlock.unlock_guide_stage == 0) return false;
    const auto position = FunctionHooks::guidePosition(player);
    return !position || *position > std::pair<uint8_t, uint16_t>(unlock.unlock_guide_stage, unlock.unlock_guide_index);
}

/// The functions in the order of their ids: their rows stand in the folders of the features that own them, whose
/// order says nothing.
std::vector<E_g_function> functionsByIds() {
    std::vector<E_g_function> all;
    for (const g_function& row : g_function_k) all.push_back(E_g_function{row.id});
    stableSort(all);
    return all;
}

// Functions without an unlock row are left out; the rest come in the order of their ids.
template <class Test>
std::vector<E_g_function> functionsUnlockedBy(Test names) {
    std::vector<E_g_function> found;
    for (const E_g_function function : functionsByIds()) {
        const g_function_unlock* unlock = g_function_unlock_k.find(function);
        if (unlock && names(*unlock)) found.push_back(function);
    }
    return found;
}

}  // namespace

// The map is still filling while the rule runs, so a parent with a higher id has no flag yet and
// is worked out by recursion. The features that the rule reads must be built before this one,
// which `place` declares.
FunctionState::FunctionState(PlayerState& player, const cs_player_state&) : ps_(player) {
    for (const E_g_function function : functionsByIds()) funcStates_.emplace(function, CheckFuncUnlocked(function));
}

bool FunctionState::GetFuncUnlocked(E_g_function function) const {
    const auto found = funcStates_.find(function);
    if (found == funcStates_.end()) fail("g_function has no row {}", enumName(function));
    return found->second;
}

bool FunctionState::CheckFuncUnlocked(E_g_function function) const {
    // An open flag settles the answer, so a function stays open even if its condition no longer
    // holds.
    if (const auto stored = funcStates_.find(function); stored != funcStates_.end() && stored->second) return true;
    const uint8_t parent = g_function_k.at(function).parent;
    // Tested before the function's own conditions: even one that is open by default stays locked
    // under a locked parent.
    if (parent != 0 && !CheckFuncUnlocked(E_g_function{parent})) return false;
    const g_function_unlock* unlock = g_function_unlock_k.find(function);
    if (!unlock) return false;
    if (FuncUtil::IsDefaultUnlock(*unlock)) return true;
    // Payment stands in for the level only, so it has no effect on a function without a level
    // condition.
    if (unlock->unlock_player_level != 0 &&
        (ps_.level() >= unlock->unlock_player_level || FunctionHooks::openedByPayment(ps_, function)))
        return true;
    // The test for 0 matters: without it every VIP level would satisfy a row that names none.
    return (unlock->unlock_vip != 0 && ps_.vip() >= unlock->unlock_vip) || hasPassedGuide(ps_, *unlock);
}

void FunctionState::UpdateLockState() {
    for (auto entry = funcStates_.begin(); entry != funcStates_.end(); ++entry) {
        if (entry->second || !CheckFuncUnlocked(entry->first)) continue;
        // Set before the announcements, so that listeners who ask already find the function open.
        entry.value() = true;
        FunctionHooks::functionUnlocked(entry->first);
        EventUpdate.raise(entry->first);
    }
}

std::vector<E_g_function> FunctionState::GetGuideRwdFuncs(uint8_t stage, uint16_t index) {
    return functionsUnlockedBy([=](const g_function_unlock& row) {
        return row.unlock_guide_stage == stage && row.unlock_guide_index == index;
    });
}

// Matches exactly: level 10 gives what opens at 10, not below. Level 0 would give the functions
// without a level condition.
std::vector<E_g_function> FunctionState::GetPlayerLevelRwdFuncs(uint8_t level) {
    return functionsUnlockedBy([=](const g_function_unlock& row) { return row.unlock_player_level == level; });
}

std::vector<E_g_function> FunctionState::GetPlayerVIPRwdFuncs(uint8_t vip) {
    return functionsUnlockedBy([=](const g_function_unlock& row) { return row.unlock_vip == vip; });
}

// Direct children only, not deeper descendants. Sorting needs a display row for each of them.
std::vector<E_g_function> FunctionState::GetUnlockedChildFuncs(E_g_function function) const {
    std::vector<E_g_function> children;
    for (const auto& [child, unlocked] : funcStates_) {
        if (unlocked && E_g_function{g_function_k.at(child).parent} == function) children.push_back(child);
    }
    stableSort(children, [](E_g_function a, E_g_function b) {
        return g_function_display_k.at(a).order < g_function_display_k.at(b).order;
    });
    return children;
}

}  // namespace legions
