#pragma once

#include "protocol/messages/rewards.h"
#include "tables/enums.h"

namespace legions {

/// The rewards that a lottery previews, its rows of `g_show_rewards` merged into one bundle.
cs_rewards show_reward(E_g_show_rewards_type lottery);

}  // namespace legions
