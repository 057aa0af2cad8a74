/*
 * Collects the makers of child dots that other files register, and builds one child from each when
 * the node is constructed.
 */
#include "player/hints/player_info_hint.h"

#include <map>

#include "ui/hints/hint_mgr.h"

namespace legions {
namespace {

// A function-local static exists from its first use, so registrations from static objects
// elsewhere work in any order of initialisation.
auto& kinds() {
    static std::map<PlayerInfoHint::Entry, std::shared_ptr<HintSystem> (*)()> all;
    return all;
}

/// Among the top-level red dots, as docs/windows.md lists them.
constexpr HintOrder playerInfoPlace{110};
const TopLevelHint<PlayerInfoHint> playerInfoHint(playerInfoPlace);

}  // namespace

void PlayerInfoHint::addKind(Entry entry, Make make) {
    kinds()[entry] = make;
}

PlayerInfoHint::PlayerInfoHint() {
    SetFunction(E_g_function::player_info, true);
    // The map is sorted by Entry, so children follow the enum and not the order of registration.
    for (const auto& [entry, make] : kinds()) AddChildSystems({make()});
}

}  // namespace legions
