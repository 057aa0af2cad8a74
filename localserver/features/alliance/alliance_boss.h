#pragma once

#include "localserver/features/alliance/alliance.h"

namespace legions::localserver {

/// The alliance's two daily boss openings, as its leaders set them.
cs_alliance_boss_open_time_state& bossOpenTimeOf(ServerAlliance& alliance);

}  // namespace legions::localserver
