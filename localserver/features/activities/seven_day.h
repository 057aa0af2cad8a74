#pragma once

#include <cstdint>

#include "localserver/world/player.h"
#include "tables/rows/season.h"

namespace legions::localserver {

/// The kinds of seven-day task whose value the server counts, rather than the client.
bool isCountedByTheServer(E_g_sevenDay_activity_type type);

/// A player's count of that kind of task; 0 before anything was counted.
uint32_t sevenDayCount(const Player& player, E_g_sevenDay_activity_type type);

/// Sets, or adds to, the count while the player's seven days are on, and tells the player; nothing afterwards. The
/// features whose actions the tasks count call these.
void setSevenDayCount(Player& player, E_g_sevenDay_activity_type type, uint32_t count);
void addToSevenDayCount(Player& player, E_g_sevenDay_activity_type type, uint32_t amount);

}  // namespace legions::localserver
