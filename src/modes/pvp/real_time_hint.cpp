/*
 * Places the duels' hint twice, at the top level and under the battle hint, and decides whether it
 * is lit. The boxes are gathered once, but their readiness is asked anew at each check.
 */
#include "modes/pvp/real_time_hint.h"

#include <algorithm>

#include "modes/hints/battle_hint.h"
#include "modes/pvp/pvp_state_new.h"
#include "modes/pvp/rts_pvp_win_box_state.h"

namespace legions {
namespace {

/// Among the top-level red dots, as docs/windows.md lists them.
constexpr HintOrder realTimePlace{120};
const TopLevelHint<RealTimeHint> realTimeHint(realTimePlace);
const auto joinBattleHint = BattleHint::addModes.fill([](BattleHint& hint) { hint.addChild<RealTimeHint>(); });

}  // namespace

RealTimeHint::RealTimeHint() {
    SetFunction(E_g_function::pvp, true);
    // The pointers hold for as long as the state does, since the nodes of a std::map do not move.
    for (auto& [id, box] : PlayerState::current().feature<RtsPvpWinBoxState>().ALLBOX()) Box.push_back(&box);
}

std::optional<bool> RealTimeHint::Check() {
    const auto ready = [](const WinBoxState* box) { return box->can_get() == WinBoxState::can_get_win_box::ok; };
    if (std::ranges::any_of(Box, ready)) return true;
    const PVPStateNew& pvp = PlayerState::current().feature<PVPStateNew>();
    return pvp.dailyRewardsTimes() == 0 || pvp.heroPool().empty();
}

}  // namespace legions
