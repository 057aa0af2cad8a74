#pragma once

#include <cstdint>
#include <string>

#include "protocol/messages/decisive_war.h"

namespace legions {

/// Watches a battle of the war again, with the computer or a mirror shown under the name the player saw; back on the
/// world map afterwards. A battle without a replay is told so.
void watchDecisiveWarReplay(uint64_t replayId, cs_juezhan_rival_type rivalType, const std::string& rivalName,
                            uint32_t battleId);

/// How a rival is named in the reports: a player by his name, the computer and a mirror by their camp's, or by the
/// other camp's that the client knows when the report names none.
std::string decisiveWarRivalName(cs_juezhan_rival_type type, const std::string& playerName, uint8_t rivalCampId);

}  // namespace legions
