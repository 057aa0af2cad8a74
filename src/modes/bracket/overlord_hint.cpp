#include "modes/bracket/overlord_hint.h"

#include "modes/bracket/bracket_state.h"
#include "modes/hints/battle_hint.h"

namespace legions {
namespace {

/// Among the top-level red dots, as docs/windows.md lists them.
constexpr HintOrder overlordPlace{80};
const TopLevelHint<OverlordHint> overlordHint(overlordPlace);
const auto joinBattleHint = BattleHint::addModes.fill([](BattleHint& hint) { hint.addChild<OverlordHint>(); });

}  // namespace

// The hour changes without a message, so it is checked on every pass.
OverlordHint::OverlordHint() : HintSystem(CheckMode::Anyway) {
    SetFunction(E_g_function::overlord, true);
}

std::optional<bool> OverlordHint::Check() {
    const RichManPKState& state = RichManPKState::current();
    if (state.richcurcircle() == 1 || !state.richiscanbetontime()) return false;
    if (!state.richisexistandcurcircle()) return true;
    return !state.richManPKBetInfoL().empty() && state.isEnoughBetTimes();
}

}  // namespace legions
