#include "alliance/activities/boss/alliance_boss_state.h"
#include "alliance/activities/boss/windows/boss_team_list_data.h"
#include "localserver/features/alliance/alliance.h"
#include "localserver/features/alliance/alliance_boss.h"
#include "support/game/gallery.h"
#include "support/game/shown_state.h"

namespace legions {
namespace {

using Status = cs_alliance_boss_team_status;
using Battle = cs_alliance_boss_team_member_battle_status;

AllianceBossState& boss(Gallery& g) {
    return g.player().feature<AllianceBossState>();
}

localserver::AllianceBosses& serverBosses(Gallery& g) {
    return localserver::bossesOf(*localserver::allianceOf(g.server.player()));
}

/// The veteran's own team on the server, which a client that has shown other windows before may not have made.
cs_alliance_boss_team& ownTeam(Gallery& g) {
    return presentOf(localserver::bossTeamOf(serverBosses(g), g.server.player().id()), "boss team of the veteran");
}

/// The veteran presides over an alliance of bots, logged in two minutes into its first opening.
void duringTheOpening(Gallery& g) {
    localserver::presideOverAlliance(g.server.player());
    localserver::World& world = g.server.world();
    const uint32_t opens = (world.now() / 60 + 1) * 60;
    const uint32_t minuteOfDay = (opens + world.timezone * 3600) / 60 % (24 * 60);
    cs_alliance_boss_open_time_state& time = localserver::bossOpenTimeOf(*localserver::allianceOf(g.server.player()));
    time.time_hour1 = static_cast<uint8_t>(minuteOfDay / 60);
    time.time_minute1 = static_cast<uint8_t>(minuteOfDay % 60);
    world.advanceTo(opens + 120);
    g.logIn();
}

void showBosses(Gallery& g) {
    duringTheOpening(g);
    g.open("UI_AllianceBoss");
    g.settle();
    g.picture();
    g.tap("boss_1/m_RewardBtn");
    g.settle();
    g.picture("rewards");
}

void showTeamList(Gallery& g) {
    duringTheOpening(g);
    std::optional<cs_alliance_boss_team_list> teams;
    boss(g).teamList(1, [&](const Verdict&, const cs_alliance_boss_team_list& list) { teams = list; });
    g.settle();
    UI_AllianceBossTeamListData data;
    data.t = &g_alliance_boss_type_k.at(1);
    data.l = teams.value_or(cs_alliance_boss_team_list{});
    g.open("UI_AllianceBossTeamList", data);
    g.settle();
    g.picture();
    // Joined to a bot's team: the member's own view of it, the captain's mark on the captain's row.
    g.tapText("Join");
    g.waitFor("UI_AllianceBossTeam");
    g.settle();
    g.picture("joined");
}

/// His own team, which the bots have filled and readied.
void gatherATeam(Gallery& g) {
    duringTheOpening(g);
    boss(g).teamCreate(1, [](const Verdict&) {});
    g.wait(2.0f * AllianceBossState::startBattleNeedMemberCnt() + 1);
}

/// The battles are over: the veteran and one bot won stars, the other went offline.
void endTheBattles(Gallery& g) {
    cs_alliance_boss_team& team = ownTeam(g);
    team.status = Status::final;
    const std::vector<uint8_t> stars{3, 2, 0};
    for (size_t i = 0; i < team.members.size() && i < stars.size(); ++i) team.members[i].star = stars[i];
    lastOf(team.members, "member of the boss team").battle_status = Battle::offline;
    localserver::pushBossTeam(g.server.world(), team);
    g.settle();
}

void showTeam(Gallery& g) {
    gatherATeam(g);
    g.open("UI_AllianceBossTeam");
    g.picture();
    // Called to arms: the button greys while it counts down to the next call.
    g.tapText("Call to arms");
    g.settle();
    g.wait(2);
    g.picture("called");
    endTheBattles(g);
    g.picture("final");
}

void showTeamRewards(Gallery& g) {
    gatherATeam(g);
    cs_alliance_boss_team& team = ownTeam(g);
    team.rewards.resources = {{static_cast<uint8_t>(E_g_res_type::alliance_coin), 200},
                              {static_cast<uint8_t>(E_g_res_type::money), 20000}};
    endTheBattles(g);
    g.open("UI_AllianceBossreWards");
}

void showOpenSetting(Gallery& g) {
    duringTheOpening(g);
    g.open("UI_AllianceBossOpenSetting");
    g.settle();
}

const GalleryEntry windows[] = {
    {"UI_AllianceBossOpenSetting", showOpenSetting}, {"UI_AllianceBoss", showBosses},
    {"UI_AllianceBossTeamList", showTeamList},       {"UI_AllianceBossTeam", showTeam},
    {"UI_AllianceBossreWards", showTeamRewards},
};

}  // namespace
}  // namespace legions
