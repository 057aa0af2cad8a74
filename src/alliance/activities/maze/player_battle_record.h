#pragma once

#include <cstdint>

#include "core/time/server_timer.h"
#include "protocol/messages/alliance_maze.h"

namespace legions {

/// The player's cool-down on one maze point: he may fight it again once the timer has run out.
class PlayerBattleRecord {
public:
    explicit PlayerBattleRecord(const cs_alliance_maze_player_battle& record)
        : index(record.index), timer(record.reset_timer) {}

    void update(const cs_timer& record) { timer = ServerTimer(record); }

    uint32_t index = 0;
    ServerTimer timer;
};

}  // namespace legions
