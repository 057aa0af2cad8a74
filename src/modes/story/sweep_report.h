#pragma once

#include "base/events/hook.h"
#include "protocol/messages/rewards.h"

namespace legions {

/// The experience of all the sweeps, with the levels before the first and after the last. Blank without sweeps.
cs_rewards levelReportOf(const cs_rewards_sweep& sweeps);

/// Tells of the mystic merchant, if a fight has just brought him to town.
LEGIONS_HOOK(offerMysticShop, void());

inline void CheckAndOpenMysticStore() {
    offerMysticShop();
}

}  // namespace legions
