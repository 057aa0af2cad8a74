#pragma once

#include <cstdint>

#include "player/state/daily_counters.h"
#include "player/state/outcome.h"
#include "player/state/player_state.h"
#include "protocol/messages/arena.h"
#include "tables/enums.h"

namespace legions {

/// The leaderboards' requests, and the players whom the player has worshipped today on each board.
class RankWorships {
public:
    static constexpr StatePlace place = after<DailyCounters>();
    RankWorships(PlayerState& player, const cs_player_state& snapshot);

    /// Whether the player has worshipped this player today, on any board.
    bool look_worship_player(uint32_t playerId) const;
    int worshipsLeft() const;
    static int worshipsPerDay();

    /// A page of a board, counted from 1.
    static void show_rank_req(E_g_ranks_type type, uint8_t page, VerdictWith<cs_rank_list> answered);
    /// A page of the alliances, with the player's own alliance.
    static void rank_alliance_pape(uint32_t allianceGuid, uint32_t page, VerdictWith<cs_rank_alliance_list> answered);
    /// Whether the player may worship this player now: another player, not yet today, with worships left.
    Verdict canWorship(uint32_t playerId) const;
    void rank_worship(E_g_ranks_type type, uint32_t playerId, Answer answered) const;

    void update(const cs_rank_worship_list& record);

    /// After the list of worships was replaced.
    Event<> eventRankWorshipUpdate;

private:
    PlayerState& ps_;
    cs_rank_worship_list worships_;
};

}  // namespace legions
