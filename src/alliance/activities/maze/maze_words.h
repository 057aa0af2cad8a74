#pragma once

#include "core/refusals/refusal.h"

namespace legions {

/// The maze's refusals: "ui_failTips_maze_notEnoughTimes", and the server's codes in the server's words.
inline constexpr RefusalWords mazeWords{"ui_failTips_maze_"};
/// Buying maze entries: "ui_failTips_maze_buy_no_times".
inline constexpr RefusalWords mazeBuyWords{"ui_failTips_maze_buy_", "ui_failTips_maze_buy_refused"};
/// Why the player may not fight on a point: "UI_Alliance_Maze_dont_battle".
inline constexpr RefusalWords mazeBattleWords{"UI_Alliance_Maze_"};
/// A round's box that cannot be opened: "ui_failTips_HistoryItem_Get_Error_not_score".
inline constexpr RefusalWords mazeBoxWords{"ui_failTips_HistoryItem_Get_Error_", "ui_failTips_HistoryItem_Get_Error"};
/// A boss's reward that cannot be taken: "ui_failTips_mazeBoss_not_get" before the boss is beaten.
inline constexpr RefusalWords mazeBossWords{"ui_failTips_mazeBoss_"};

}  // namespace legions
