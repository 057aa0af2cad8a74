#pragma once

#include <cstdint>
#include <memory>

#include "protocol/messages/battle_setup.h"

namespace legions {

class HegemonyCityCell;

/// What a normal attack's formation and battle need: the cell attacked and the team sent.
struct HegemonyLaunch {
    std::shared_ptr<HegemonyCityCell> cell;
    uint8_t teamId = 0;
};

/// Opens the formation of a normal attack on the cell against its defender, with the team's heroes that can fight.
void launchHegemonyAttack(const std::shared_ptr<HegemonyCityCell>& cell, uint8_t teamId,
                          const cs_battle_player_info& defender);

}  // namespace legions
