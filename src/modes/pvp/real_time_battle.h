#pragma once

#include "protocol/messages/battle_setup.h"

namespace legions {

/// Starts the lock-step battle of a duel on the battle scene from the record that the server sends when the duel
/// begins: any open message box goes, and the battle reports to the launch record's result callback. Without a
/// battle scene to start it in, it says so and starts nothing; true when the battle began.
bool startRealTimeBattle(const cs_battle_rtspvp_info& info);

}  // namespace legions
