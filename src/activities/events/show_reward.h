#pragma once

#include "protocol/messages/rewards.h"
#include "tables/enums.h"

namespace legions {

/// The rewards that a lottery previews: the open box's row of index 1, the luck round's rows merged into one bundle.
cs_rewards show_reward(E_g_show_rewards_type lottery);

}  // namespace legions
