// The alliance's bosses: the two hour-long openings of a day, and the teams that members gather in them.

#include "localserver/features/alliance/alliance_boss.h"

#include <algorithm>

#include "localserver/feature.h"
#include "localserver/features/alliance/alliance_economy.h"
#include "localserver/features/player/progress.h"
#include "localserver/world/calendar.h"
#include "tables/rows.h"
#include "tables/table_util.h"

namespace legions::localserver {
namespace {

using Push = cs_s_push_type;
using Request = cs_request_type;

/// What an alliance keeps of its bosses.
struct AllianceBosses {
    /// Until the leaders set them, the openings of a new alliance.
    cs_alliance_boss_open_time_state openTime{.time_hour1 = 12, .time_hour2 = 20};
    std::vector<cs_alliance_boss_team> teams;
    uint32_t lastTeamId = 0;
};

AllianceBosses& bossesOf(ServerAlliance& alliance) {
    return alliance.data<AllianceBosses>();
}

void addToRecord(World&, ServerAlliance& alliance, cs_alliance& record) {
    record.boss_open_time = bossesOf(alliance).openTime;
}
const AllianceRecordPart bossRecord(addToRecord);

/// An opening runs from the minute after it until the hour is out, as the client counts whole minutes.
bool opens(World& world, int hour, int minute) {
    const std::optional<uint32_t> last = lastTime(world, {.hour = hour, .minute = minute}, world.now());
    if (!last) return false;
    const uint32_t minutes = (world.now() - *last) / 60;
    return minutes >= 1 && minutes < 60;
}

bool isOpen(World& world, ServerAlliance& alliance) {
    const cs_alliance_boss_open_time_state& time = bossesOf(alliance).openTime;
    return opens(world, time.time_hour1, time.time_minute1) || opens(world, time.time_hour2, time.time_minute2);
}

cs_alliance_boss_team* teamOf(AllianceBosses& bosses, uint32_t playerId) {
    for (cs_alliance_boss_team& team : bosses.teams) {
        if (std::ranges::any_of(team.members, [&](const auto& member) { return member.player_id == playerId; }))
            return &team;
    }
    return nullptr;
}

cs_alliance_boss_team_member memberOf(const Player& player) {
    return {.player_id = player.id(), .player = player.state.player_info};
}

void pushTeam(World& world, const cs_alliance_boss_team& team) {
    for (const cs_alliance_boss_team_member& member : team.members) {
        if (Player* player = world.findPlayerById(member.player_id); player && player->online())
            player->push<Push::alliance_boss_team_update>(team);
    }
}

/// The first member is the captain. The team comes to him before the answer, so that its window finds it.
void createTeam(Player& player, const cs_uint8& type) {
    ServerAlliance& alliance = requireAlliance(player);
    requireFunds(alliance);
    const g_alliance_boss_type* row = g_alliance_boss_type_k.find(type.value);
    require(row != nullptr);
    require(isOpen(player.world(), alliance), cs_error::function_not_open);
    AllianceBosses& bosses = bossesOf(alliance);
    require(teamOf(bosses, player.id()) == nullptr, cs_error::alliance_boss_team_already_in);
    require(player.state.player_info.level >= row->need_player_level, cs_error::alliance_boss_not_enough_player_level);
    const auto limit = static_cast<uint32_t>(TableUtil::GetGlobalVarInt(E_g_global_var::alliance_boss_max_challenge));
    require(limit == 0 || countersToday(player).alliance_boss_times < limit);
    cs_alliance_boss_team& team = bosses.teams.emplace_back(cs_alliance_boss_team{.alliance_id = alliance.info.guid,
                                                                                  .team_id = ++bosses.lastTeamId,
                                                                                  .boss_type = type.value,
                                                                                  .members = {memberOf(player)}});
    pushTeam(player.world(), team);
}

/// He gets the leave; the others the team without him. A team without members goes.
void escapeTeam(Player& player) {
    ServerAlliance& alliance = requireAlliance(player);
    AllianceBosses& bosses = bossesOf(alliance);
    cs_alliance_boss_team* team = teamOf(bosses, player.id());
    require(team != nullptr, cs_error::alliance_boss_team_not_exist);
    std::erase_if(team->members, [&](const auto& member) { return member.player_id == player.id(); });
    player.push<Push::alliance_boss_team_leave>();
    if (team->members.empty()) {
        std::erase_if(bosses.teams, [&](const auto& held) { return held.team_id == team->team_id; });
    } else {
        pushTeam(player.world(), *team);
    }
}

/// Not while the team fights; every member sees the change.
void declareReady(Player& player, const cs_uint8& ready) {
    ServerAlliance& alliance = requireAlliance(player);
    cs_alliance_boss_team* team = teamOf(bossesOf(alliance), player.id());
    require(team != nullptr, cs_error::alliance_boss_team_not_exist);
    require(team->status != cs_alliance_boss_team_status::battle, cs_error::alliance_boss_battle);
    for (cs_alliance_boss_team_member& member : team->members)
        if (member.player_id == player.id()) member.is_ready = ready.value != 0 ? 1 : 0;
    pushTeam(player.world(), *team);
}

const Feature bosses("alliance bosses", [](Feature& feature) {
    feature.serve<Request::alliance_boss_team_create>(createTeam);
    feature.serve<Request::alliance_boss_team_escape>(escapeTeam);
    feature.serve<Request::alliance_boss_team_ready>(declareReady);
});

}  // namespace

cs_alliance_boss_open_time_state& bossOpenTimeOf(ServerAlliance& alliance) {
    return bossesOf(alliance).openTime;
}

}  // namespace legions::localserver
