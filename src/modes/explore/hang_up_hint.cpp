#include "modes/explore/hang_up_hint.h"

#include <algorithm>

#include "modes/explore/explore_state.h"
#include "modes/hints/battle_hint.h"
#include "ui/hints/hint_mgr.h"

namespace legions {
namespace {

/// Among the top-level red dots, as docs/windows.md lists them.
constexpr HintOrder idlingPlace{50};
const TopLevelHint<HangUpHint> hangUpHint(idlingPlace);
const auto joinBattleHint = BattleHint::addModes.fill([](BattleHint& hint) { hint.addChild<HangUpHint>(); });

}  // namespace

HangUpHint::HangUpHint() {
    // Looked at again when a message comes: an exploration that ends by its clock lights the dot with the next one.
    SetFunction(E_g_function::hangup, true);
}

std::optional<bool> HangUpHint::Check() {
    const auto& queues = ExploreState::current().AllQueue();
    return std::ranges::any_of(queues, [](const auto& entry) {
        const auto type = E_g_explore_queue_type(entry.first);
        return type >= E_g_explore_queue_type::queue_01 && type <= E_g_explore_queue_type::queue_03 &&
               entry.second->IsEnd();
    });
}

}  // namespace legions
