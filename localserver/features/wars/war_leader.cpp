// The account that leads the wars: a veteran whose name ends in "_general" presides over an alliance of bots that is
// registered for the cross-server battle, so that every window of both wars can be reached by taps.

#include <string_view>

#include "localserver/feature.h"
#include "localserver/features/alliance/alliance.h"
#include "localserver/world/player.h"

namespace legions::localserver {
namespace {

constexpr std::string_view kGeneral = "_general";

void leadTheWars(Player& veteran) {
    if (!veteran.account().ends_with(kGeneral)) return;
    presideOverAlliance(veteran);
    if (ServerAlliance* alliance = allianceOf(veteran)) alliance->info.is_registered_battle = true;
}

const Feature warLeader("war leader", [](Feature& feature) { feature.seedVeteran(leadTheWars, Feature::Last); });

}  // namespace
}  // namespace legions::localserver
