#pragma once

#include <optional>
#include <vector>

#include "localserver/features/alliance/alliance.h"
#include "protocol/messages/alliance_boss.h"

namespace legions::localserver {

/// The most members a team holds, as the client shows them.
inline constexpr size_t kBossTeamMax = 5;

/// What an alliance keeps of its bosses.
struct AllianceBosses {
    /// Until the leaders set them, the openings of a new alliance.
    cs_alliance_boss_open_time_state openTime{.time_hour1 = 12, .time_hour2 = 20};
    std::vector<cs_alliance_boss_team> teams;
    uint32_t lastTeamId = 0;
};

AllianceBosses& bossesOf(ServerAlliance& alliance);

/// The alliance's two daily boss openings, as its leaders set them.
cs_alliance_boss_open_time_state& bossOpenTimeOf(ServerAlliance& alliance);

/// An opening of the alliance runs for the hour from its first second.
bool isBossOpen(World& world, ServerAlliance& alliance);

/// The player's team, or null.
cs_alliance_boss_team* bossTeamOf(AllianceBosses& bosses, uint32_t playerId);
/// Null for a team that has gone.
cs_alliance_boss_team* findBossTeam(AllianceBosses& bosses, uint32_t teamId);
cs_alliance_boss_team_member* memberOf(cs_alliance_boss_team& team, uint32_t playerId);
/// Why the team's captain may not start it yet: too few members, or one of the others not ready.
std::optional<cs_error> startRefusal(const cs_alliance_boss_team& team);

/// Tells every member online of the team as it is now.
void pushBossTeam(World& world, const cs_alliance_boss_team& team);
/// The member is out of the team, told by the leave push; a team without members goes.
void leaveBossTeam(World& world, AllianceBosses& bosses, uint32_t teamId, uint32_t playerId);

/// A line in the alliance's channel with a link that joins the team.
void callToArms(World& world, ServerAlliance& alliance, const cs_alliance_boss_team& team, const Player& captain);

/// Adds the member to a gathering team and tells them all.
void joinBossTeam(World& world, cs_alliance_boss_team& team, const Player& member);

/// The captain has started: the team turns `ready`, and its battles begin a few seconds later.
void startBossBattles(World& world, ServerAlliance& alliance, uint32_t teamId);

/// A new team of the player's bots gathers: bots of the alliance in no team join it, ready themselves, and fight
/// beside him once it starts.
void gatherBotsFor(World& world, ServerAlliance& alliance, uint32_t teamId);

/// Teams of bots alone that wait for the boss type in an opening, so that the list has some to show.
void keepBotTeams(World& world, ServerAlliance& alliance, uint8_t bossType);

/// A bot who captains the team starts it a moment after a member's Ready leaves it able to start, as a player would.
void startIfABotLeads(World& world, ServerAlliance& alliance, uint32_t teamId);

}  // namespace legions::localserver
