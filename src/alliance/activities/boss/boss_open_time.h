#pragma once

#include <functional>

#include "alliance/state/alliance_state.h"
#include "base/text/enum_names.h"
#include "player/state/outcome.h"
#include "protocol/messages/alliance_boss.h"

namespace legions {

/// Where a request to set the alliance's two boss openings stands; here the allowed answer comes last.
LEGIONS_ENUM(can_update_open_boss_time, int, permission_denied, illegal_time, equal_time, already_setting, ok);

/// The push of new opening times: replaces them and their cool-down, and tells the windows.
void updateBossTime(AllianceState& alliance, const cs_alliance_boss_open_time_state& record);

/// Only a post with the right sets them, once in the cool-down, to hours up to 22 and at least an hour apart, so
/// that each opening ends by midnight and the two never overlap.
can_update_open_boss_time CanUpdataOpenBossTime(const AllianceState& alliance, const cs_alliance_boss_open_time& time);
/// Sent without a check: the setting window checks first.
void UpdataOpenBossTime(const cs_alliance_boss_open_time& time, Answer answered);

}  // namespace legions
