#include "tasks/routine/routine_hint.h"

#include <map>

#include "player/state/player_state.h"
#include "tasks/routine/routine_list_state.h"
#include "ui/hints/hint_mgr.h"

namespace legions {
namespace {

auto& kinds() {
    static std::map<RoutineHint::Entry, std::shared_ptr<HintSystem> (*)()> all;
    return all;
}

/// Among the top-level red dots, as docs/windows.md lists them.
constexpr HintOrder routinesPlace{140};
const TopLevelHint<RoutineHint> routineHint(routinesPlace);
const RoutineHint::Child<Routin> routin(RoutineHint::Entry::routin);

}  // namespace

void RoutineHint::addKind(Entry entry, Make make) {
    kinds()[entry] = make;
}

RoutineHint::RoutineHint() {
    SetFunction(E_g_function::activity_routine, false);
    for (const auto& [entry, make] : kinds()) {
        children_[entry] = make();
        AddChildSystems({children_[entry]});
    }
}

std::shared_ptr<HintSystem> RoutineHint::child(Entry entry) const {
    const auto found = children_.find(entry);
    return found == children_.end() ? nullptr : found->second;
}

// Checked on every pass: the day's end clears it without a message.
Routin::Routin() : HintSystem(CheckMode::Anyway) {}

std::optional<bool> Routin::Check() {
    return PlayerState::current().feature<RoutineListState>().CanGetRwd();
}

}  // namespace legions
