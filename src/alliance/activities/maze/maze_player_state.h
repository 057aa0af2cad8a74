#pragma once

#include <cstdint>

#include "core/time/server_timer.h"
#include "protocol/messages/alliance_maze.h"
#include "tables/rows.h"

namespace legions {

class PlayerState;

/// One member taking part in the maze: his score this round, and his attempts and battles of the day, which fall back
/// to the day's defaults once his reset timer has run out.
class MazePlayerState {
public:
    MazePlayerState(const cs_alliance_maze_player& record, PlayerState& player);

    const cs_player_id& player_id() const { return player_id_; }
    const ServerTimer& reset_timer() const { return reset_timer_; }
    uint32_t score() const { return score_; }
    uint32_t Times() const;
    uint32_t battleTimes() const;
    /// The member's post in the alliance; a plain member once he is no longer among them.
    E_g_alliance_rank Rank() const;

    void update_times_player(const cs_alliance_maze_player& record);
    void update_score_player(const cs_alliance_maze_player& record);
    void resetScore() { score_ = 0; }

private:
    PlayerState& ps_;
    cs_player_id player_id_;
    ServerTimer reset_timer_;
    uint32_t score_ = 0;
    uint32_t battleTimes_ = 0;
    uint32_t times_ = 0;
};

}  // namespace legions
