#pragma once

#include <cstdint>
#include <memory>

#include "base/events/hook.h"
#include "hegemony/model/hegemony_team.h"
#include "heroes/heroes_fwd.h"
#include "protocol/messages/battle_setup.h"

namespace legions {

class HegemonyCityCell;
class Node;

/// What a normal attack's formation and battle need: the cell attacked and the team sent.
struct HegemonyLaunch {
    std::shared_ptr<HegemonyCityCell> cell;
    uint8_t teamId = 0;
    /// The cell's holder, with what his legions have left.
    cs_battle_player_info defender;
    /// The team that the server names in its answer to the result.
    uint8_t resultTeamId = 0;
};

/// Whether the formation of the war's battles may send the hero with the team: he has health left in the war, and
/// stands in no other team.
bool maySendWith(uint8_t teamId, const HeroPtr& hero);

/// Opens the formation of a normal attack on the cell against its defender, with the team's heroes that can fight.
void launchHegemonyAttack(const std::shared_ptr<HegemonyCityCell>& cell, uint8_t teamId,
                          const cs_battle_player_info& defender);

}  // namespace legions

namespace legions::hegemonyHooks {

/// Builds, under `place`, the view of a team that only shows it.
LEGIONS_HOOK(showTeam, void(Node& place, const HegemonyTeamPtr& team));

}  // namespace legions::hegemonyHooks
