/*
 * Keeps one member's maze score and daily counts as the server last sent them. The reset timer is
 * consulted at each read, so the counts fall back without any push, and the stored numbers stay as
 * they were.
 */
#include "alliance/activities/maze/maze_player_state.h"

#include "alliance/state/alliance_home.h"
#include "alliance/state/alliance_member.h"
#include "tables/table_util.h"

namespace legions {

MazePlayerState::MazePlayerState(const cs_alliance_maze_player& record, PlayerState& player)
    : ps_(player),
      player_id_(record.player_id),
      reset_timer_(record.reset_timer),
      score_(record.score),
      battleTimes_(record.battletimes),
      times_(record.times) {}

uint32_t MazePlayerState::Times() const {
    // A stored count of 0 reads as the full daily allowance from the moment the timer runs out.
    if (reset_timer_.isTimeout())
        return static_cast<uint32_t>(TableUtil::GetGlobalVarInt(E_g_global_var::alliance_maze_times));
    return times_;
}

uint32_t MazePlayerState::battleTimes() const {
    return reset_timer_.isTimeout() ? 0 : battleTimes_;
}

E_g_alliance_rank MazePlayerState::Rank() const {
    const auto alliance = allianceOf(ps_);
    const auto member = alliance ? alliance->findMember(player_id_.id) : nullptr;
    return member ? E_g_alliance_rank(member->rank()) : E_g_alliance_rank::member;
}

void MazePlayerState::update_times_player(const cs_alliance_maze_player& record) {
    player_id_ = record.player_id;
    times_ = record.times;
    battleTimes_ = record.battletimes;
    // The timer must be renewed with the counts; one that has run out would hide the new numbers.
    reset_timer_ = ServerTimer(record.reset_timer);
}

void MazePlayerState::update_score_player(const cs_alliance_maze_player& record) {
    player_id_ = record.player_id;
    // The counts and their timer are left alone here.
    score_ = record.score;
}

}  // namespace legions
