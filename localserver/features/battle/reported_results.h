#pragma once

#include <cstdint>
#include <optional>

#include "protocol/messages/battle_result.h"
#include "protocol/messages/battle_setup.h"

namespace legions::localserver {

/// The fastest that the client plays a battle: twice its own time.
inline constexpr uint64_t kFastestBattleSpeed = 2;

/// A battle's result as the client reports it, which the server does not replay, held to what the battle that the
/// server made allows: the events of each side only those of its own legions within its length. None when its length
/// is one that the battle cannot have had: longer than the battle's time, or than the time since the server started
/// it allows at the fastest speed. What no record of the server can tell (which legions fell, how often a skill was
/// cast) stays as reported.
std::optional<cs_battle_result> boundedResult(const cs_battle_field_info& battle, cs_battle_result result,
                                              uint64_t millisecondsSinceStart);

}  // namespace legions::localserver
