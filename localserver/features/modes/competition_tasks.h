#pragma once

#include "protocol/messages/battle_result.h"
#include "protocol/messages/battle_setup.h"
#include "tables/rows/competition.h"

namespace legions::localserver {

/// Whether a won battle met the match's task: by what the battle's result tells of it (its length, and the skills
/// and deaths of its log), which the caller holds to what the battle allows (`boundedResult`), and by the attackers
/// that the server's own record of the battle fielded.
bool competitionTaskMet(const g_competition_task& task, const cs_battle_field_info& battle,
                        const cs_battle_result& result);

}  // namespace legions::localserver
