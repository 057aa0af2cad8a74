#pragma once

#include <functional>

#include "protocol/messages/battle_result.h"

namespace legions::localserver {

/// Runs `fight` with the script loader pointed at the server's own scripts, and gives it back as it was: a client in
/// the same process may have pointed it elsewhere.
void withServerScripts(const std::function<void()>& fight);

/// A battle that the server fights to its end, with the attacker casting as soon as his legions can.
struct FoughtBattle {
    cs_battle_result result;
    cs_battle_replay_info replay;

    bool attackerWon() const { return result.type == cs_battle_result_type::off_win; }
};
FoughtBattle fightOut(const cs_battle_field_info& record);

}  // namespace legions::localserver
