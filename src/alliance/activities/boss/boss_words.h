#pragma once

#include "core/refusals/refusal.h"

namespace legions {

// The words of the boss windows' local refusals, by the names of the checks' results. Each family of checks has its
// own prefix.
inline constexpr RefusalWords bossListWords{"ui_alliance_bossList_tips_"};
inline constexpr RefusalWords teamJoinWords{"E_CanTeamJoin_"};
inline constexpr RefusalWords teamCreateWords{"AllianceBossState_"};
/// The start button's words, for the captain's start and for another member's ready alike.
inline constexpr RefusalWords teamStartWords{"E_CanTeamBattleStart_"};
inline constexpr RefusalWords teamConveneWords{"E_CanTeamConvene_"};
inline constexpr RefusalWords teamKickWords{"E_CanTeamKick_"};

}  // namespace legions
