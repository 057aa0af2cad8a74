/*
 * Answers questions about one boss team from a copy of the server's record. Sums and verdicts are
 * worked out anew at each call, so none can lag behind a record that updateMember has replaced.
 * The boss's id and the win also need the boss type's table row, and fall back to 0 and false
 * without it.
 */
#include "alliance/activities/boss/alliance_boss_team.h"

#include <algorithm>

namespace legions {

AllianceBossTeam::AllianceBossTeam(const cs_alliance_boss_team& record) {
    updateMember(record);
}

void AllianceBossTeam::updateMember(const cs_alliance_boss_team& record) {
    s_ = record;
    timer_ = ServerTimer(record.timer);
}

uint32_t AllianceBossTeam::captainPlayerId() const {
    return s_.members.empty() ? 0 : s_.members.front().player_id;
}

uint32_t AllianceBossTeam::power() const {
    uint32_t sum = 0;
    for (const cs_alliance_boss_team_member& member : s_.members) sum += member.player.power;
    return sum;
}

uint32_t AllianceBossTeam::star() const {
    uint32_t sum = 0;
    for (const cs_alliance_boss_team_member& member : s_.members) sum += member.star;
    return sum;
}

const g_alliance_boss_type* AllianceBossTeam::typeStat() const {
    return g_alliance_boss_type_k.find(s_.boss_type);
}

uint16_t AllianceBossTeam::bossId() const {
    const g_alliance_boss_type* row = typeStat();
    return row ? row->boss_hero_id : 0;
}

bool AllianceBossTeam::isWin() const {
    const g_alliance_boss_type* row = typeStat();
    // With 7 stars needed, members at 3, 0 and 4 win, even if the one at 0 is still fighting.
    return row && star() >= row->win_need_star;
}

bool AllianceBossTeam::isFinish() const {
    // True for a team without members too, since none_of holds on an empty list.
    return std::ranges::none_of(s_.members, &AllianceBossTeam::inBattle);
}

bool AllianceBossTeam::Exist(uint32_t playerId) const {
    return std::ranges::any_of(s_.members, [playerId](const auto& member) { return member.player_id == playerId; });
}

bool AllianceBossTeam::inBattle(const cs_alliance_boss_team_member& member) {
    return member.battle_status == cs_alliance_boss_team_member_battle_status::normal && member.star == 0;
}

}  // namespace legions
