#pragma once

#include <memory>

#include "protocol/messages/decisive_war.h"

namespace legions {

class EmbattleInfo;

/// The launch record of a battle against the rival that a part drew: a computer's battle, or a player's or a mirror's
/// army; none for a rival of another kind.
std::shared_ptr<EmbattleInfo> GetRivalInfo(const cs_jueZhan_rival_info& rival, bool isFully);

/// Takes the player to the formation against the rival that his part on a battle field drew. The server fights the
/// battles; the player watches the first and comes back to the world map.
void launchDecisiveWarBattle(const cs_jueZhan_rival_info& rival, bool isFully);

}  // namespace legions
