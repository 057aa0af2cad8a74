// The bots of an alliance at its bosses: teams of bots alone wait in every opening, and bots who are in no team join
// a player's new team one after another, each ready a moment after he joins.

#include <algorithm>

#include "localserver/features/alliance/alliance_boss.h"
#include "tables/table_util.h"

namespace legions::localserver {
namespace {

using Status = cs_alliance_boss_team_status;

/// Seconds between one bot's joining and the next.
constexpr double kJoinSeconds = 2;
constexpr double kReadySeconds = 1;
/// The members of the teams of bots that wait in the list.
constexpr std::array<size_t, 2> kWaitingTeams = {2, 3};

/// Bots of the alliance in no team, in the order of its members.
std::vector<Player*> freeBots(World& world, ServerAlliance& alliance) {
    std::vector<Player*> bots;
    AllianceBosses& bosses = bossesOf(alliance);
    for (const AllianceMembership& member : alliance.members) {
        Player* player = world.findPlayerById(member.playerId);
        if (player && player->isBot() && !bossTeamOf(bosses, member.playerId)) bots.push_back(player);
    }
    return bots;
}

void readyLater(World& world, uint32_t allianceId, uint32_t teamId, uint32_t botId) {
    world.after(kReadySeconds, [&world, allianceId, teamId, botId] {
        ServerAlliance* alliance = findAlliance(world, allianceId);
        cs_alliance_boss_team* team = alliance ? findBossTeam(bossesOf(*alliance), teamId) : nullptr;
        cs_alliance_boss_team_member* member = team ? memberOf(*team, botId) : nullptr;
        if (!member || team->status != Status::wait) return;
        member->is_ready = 1;
        pushBossTeam(world, *team);
    });
}

/// The next free bot joins while the team still gathers and lacks members to start.
void joinNext(World& world, uint32_t allianceId, uint32_t teamId) {
    ServerAlliance* alliance = findAlliance(world, allianceId);
    cs_alliance_boss_team* team = alliance ? findBossTeam(bossesOf(*alliance), teamId) : nullptr;
    if (!team || team->status != Status::wait) return;
    const auto needed =
        static_cast<size_t>(TableUtil::GetGlobalVarInt(E_g_global_var::alliance_boss_start_need_member_cnt));
    const size_t wanted = std::min(needed, kBossTeamMax);
    const std::vector<Player*> bots = freeBots(world, *alliance);
    if (team->members.size() >= wanted || bots.empty()) return;
    joinBossTeam(world, *team, *bots.front());
    readyLater(world, allianceId, teamId, bots.front()->id());
    // Once the team could start, no more come, nor do they come back for one whom the captain has put out.
    if (team->members.size() < wanted)
        world.after(kJoinSeconds, [&world, allianceId, teamId] { joinNext(world, allianceId, teamId); });
}

/// A bot captain's start comes a moment after the Ready that allows it, as a player's would.
constexpr double kStartSeconds = 1;

}  // namespace

void gatherBotsFor(World& world, ServerAlliance& alliance, uint32_t teamId) {
    world.after(kJoinSeconds,
                [&world, allianceId = alliance.info.guid, teamId] { joinNext(world, allianceId, teamId); });
}

void keepBotTeams(World& world, ServerAlliance& alliance, uint8_t bossType) {
    AllianceBosses& bosses = bossesOf(alliance);
    const bool waiting = std::ranges::any_of(bosses.teams, [&](const cs_alliance_boss_team& team) {
        return team.boss_type == bossType && team.status == Status::wait;
    });
    if (waiting) return;
    for (const size_t size : kWaitingTeams) {
        const std::vector<Player*> bots = freeBots(world, alliance);
        if (bots.size() < size) return;
        cs_alliance_boss_team& team = bosses.teams.emplace_back(cs_alliance_boss_team{
            .alliance_id = alliance.info.guid, .team_id = ++bosses.lastTeamId, .boss_type = bossType});
        for (size_t i = 0; i < size; ++i) {
            team.members.push_back({.player_id = bots[i]->id(),
                                    .player = bots[i]->state.player_info,
                                    .is_ready = static_cast<uint8_t>(i == 0 ? 0 : 1)});
        }
    }
}

void startIfABotLeads(World& world, ServerAlliance& alliance, uint32_t teamId) {
    world.after(kStartSeconds, [&world, allianceId = alliance.info.guid, teamId] {
        ServerAlliance* still = findAlliance(world, allianceId);
        cs_alliance_boss_team* team = still ? findBossTeam(bossesOf(*still), teamId) : nullptr;
        if (!team || team->status != Status::wait || startRefusal(*team)) return;
        const Player* captain = world.findPlayerById(team->members.front().player_id);
        if (captain && captain->isBot()) startBossBattles(world, *still, teamId);
    });
}

}  // namespace legions::localserver
