#pragma once

#include <cstdint>
#include <vector>

#include "core/time/server_timer.h"
#include "protocol/messages/alliance_boss.h"
#include "tables/rows.h"

namespace legions {

/// The player's team against one of the alliance's bosses: at most five members, the captain first. The server
/// replaces the record whole at each change.
class AllianceBossTeam final {
public:
    /// Fixed by the client: the windows show five places.
    static constexpr size_t maxMembers = 5;

    explicit AllianceBossTeam(const cs_alliance_boss_team& record);

    void updateMember(const cs_alliance_boss_team& record);

    const std::vector<cs_alliance_boss_team_member>& members() const { return s_.members; }
    cs_alliance_boss_team_status status() const { return s_.status; }
    uint32_t teamId() const { return s_.team_id; }
    const cs_rewards& teamRewards() const { return s_.rewards; }
    /// The time left in the team's present phase.
    const ServerTimer& timer() const { return timer_; }
    /// 0 for a team without members.
    uint32_t captainPlayerId() const;
    uint32_t power() const;
    uint32_t star() const;
    /// Null for a boss type the tables do not know.
    const g_alliance_boss_type* typeStat() const;
    uint16_t bossId() const;
    bool isWin() const;
    /// No member is still fighting.
    bool isFinish() const;

    bool Exist(uint32_t playerId) const;
    /// Fighting until he has stars or has dropped out.
    static bool inBattle(const cs_alliance_boss_team_member& member);

private:
    cs_alliance_boss_team s_;
    ServerTimer timer_;
};

}  // namespace legions
