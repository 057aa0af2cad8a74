#pragma once

#include "protocol/messages/decisive_war.h"

namespace legions {

/// Takes the player to the formation against the rival that his part on a battle field drew. The server fights the
/// battles; the player watches the first and comes back to the world map.
void launchJueZhanBattle(const cs_jueZhan_rival_info& rival, bool isFully);

}  // namespace legions
