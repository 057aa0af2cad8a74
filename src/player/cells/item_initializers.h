#pragma once

#include "player/items/item_init_data.h"

namespace legions {

class UIItemDisplay;

/// Gives the display what the tables say of the reward. A missing row, or a type that cells cannot show, is logged.
void drawReward(UIItemDisplay& display, const ItemInitData& data);

/// Whether a need of this type brings up the button that tells where to get more.
bool canBeTraced(E_g_reward_type type);

}  // namespace legions
