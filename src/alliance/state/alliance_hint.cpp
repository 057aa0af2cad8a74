/*
 * Lights the alliance button's dot through one child dot for each registered tab. The static Tab
 * objects put their makers into the table behind kinds(), and each alliance that AllianceHome
 * announces runs all of those makers on the new AllianceState. A child keeps the state it was made
 * for, so a new alliance means new children, not a change to the old ones.
 */
#include "alliance/state/alliance_hint.h"

#include "alliance/state/alliance_home.h"
#include "alliance/state/alliance_member.h"
#include "player/state/player_state.h"
#include "ui/hints/hint_mgr.h"

namespace legions {
namespace {

/// Among the top-level red dots, as docs/windows.md lists them.
constexpr HintOrder alliancePlace{200};
const TopLevelHint<AllianceHint> allianceHint(alliancePlace);

const AllianceHint::Tab<InfoHint> infoTab(E_g_function::alliance_info);
const AllianceHint::Tab<BuildHint> buildingTab(E_g_function::alliance_building);

AllianceHome& home() {
    return PlayerState::current().feature<AllianceHome>();
}

}  // namespace

// A static inside the function is built at first use, so Tab objects in different source files can
// register in whatever order their statics are initialised.
std::map<E_g_function, AllianceHint::Make>& AllianceHint::kinds() {
    static std::map<E_g_function, Make> kinds;
    return kinds;
}

AllianceHint::AllianceHint() : HintSystem(CheckMode::WhenReceiveNetworkMsg) {
    SetFunction(E_g_function::alliance, true);
    // An alliance that came before this object raised its event unheard, so it is taken up here;
    // null returns at once.
    EventAllianceInit(home().allianceState());
    home().eventAllianceInit.subscribe(this, &AllianceHint::EventAllianceInit);
    home().eventAllianceDestroy.subscribe(this, &AllianceHint::EventAllianceDestroy);
}

bool AllianceHint::ShouldCheck() {
    return HintSystem::ShouldCheck() && home().allianceState() != nullptr;
}

std::shared_ptr<HintSystem> AllianceHint::tab(E_g_function function) const {
    const auto found = tabHints_.find(function);
    return found == tabHints_.end() ? nullptr : found->second;
}

void AllianceHint::EventAllianceInit(std::shared_ptr<AllianceState> alliance) {
    if (!alliance) return;
    DisposeChilds();
    tabHints_.clear();
    std::vector<std::shared_ptr<HintSystem>> tabs;
    for (const auto& [function, make] : kinds()) tabs.push_back(tabHints_[function] = make(alliance));
    AddChildSystems(tabs);
    SetDirty();
}

// The dot goes out with the alliance: nothing is left to claim.
void AllianceHint::EventAllianceDestroy() {
    DisposeChilds();
    tabHints_.clear();
    TryTriggerChangeEvent(false);
}

std::optional<bool> InfoHint::Check() {
    const AllianceState::Member& mine = allianceState->mine();
    const bool officer = mine && mine->rank() != static_cast<uint8_t>(E_g_alliance_rank::member);
    return officer && !allianceState->requests().empty();
}

}  // namespace legions
