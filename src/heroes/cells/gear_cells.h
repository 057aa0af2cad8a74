#pragma once

#include "heroes/heroes_fwd.h"

namespace legions {

class UIItem;

/// Item cells that show the player's own equipment or treasure, with its wearer's mark, its level and its stage, and
/// follow its changes.
namespace GearCells {

void showEquip(UIItem& cell, const EquipPtr& state);
void showTreasure(UIItem& cell, const TreasurePtr& state);

}  // namespace GearCells
}  // namespace legions
