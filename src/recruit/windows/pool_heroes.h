#pragma once

#include "tables/enums.h"

namespace legions {

class CardSet;

/// Opens "UI_DrawCardShow" with the heroes the pool holds, told as a royal pool's or not, under the pool kind `type`.
void openPoolHeroes(const CardSet& pool, bool isDiamondReal, E_g_card_set type);

}  // namespace legions
