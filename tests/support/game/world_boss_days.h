#pragma once

#include <vector>

#include "core/game_mgr.h"
#include "support/session/client_rig.h"
#include "tables/rows.h"

namespace legions {

/// Makes the week's calendar list the world boss on these days (1 for Monday) and nothing else, so that its fight
/// opens on them whatever the sample calendar holds. The client's tables are loaded first, as they would replace it.
inline void holdTheWorldBossOn(ClientRig& client, const std::vector<int>& days = {1, 2, 3, 4, 5, 6, 7}) {
    if (!GameMgr::inst()) client.startManager();
    std::vector<uint16_t> ids;
    for (const g_calendar_activity& row : g_calendar_activity_k) ids.push_back(row.id);
    for (const uint16_t id : ids) g_calendar_activity_k.erase(id);
    g_calendar_activity row{.id = 1, .times = "12:00-14:00"};
    uint8_t* const firstOfDay[] = {&row.num1_value_0, &row.num2_value_0, &row.num3_value_0, &row.num4_value_0,
                                   &row.num5_value_0, &row.num6_value_0, &row.num7_value_0};
    for (const int day : days) *firstOfDay[day - 1] = static_cast<uint8_t>(E_g_function::worldBoss);
    g_calendar_activity_k.put(row);
}

}  // namespace legions
