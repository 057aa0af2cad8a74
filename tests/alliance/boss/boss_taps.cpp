// The alliance's bosses in the random taps: the first opening runs, and the veteran leads a team of two bots; games
// also begin at the bosses' teams while he is in none, at his team's result after it has won, and at the setting of
// the openings, which his team's window would hide.

#include <algorithm>
#include <functional>

#include "localserver/features/alliance/alliance.h"
#include "localserver/features/alliance/alliance_boss.h"
#include "support/game/journey.h"
#include "support/game/random_taps.h"

namespace legions {
namespace {

/// Two minutes into the day's first opening, so that the lists and the team's buttons answer.
void openNow(localserver::World& world, localserver::ServerAlliance& alliance) {
    const uint32_t minuteOfDay = (world.now() + world.timezone * 3600) / 60 % (24 * 60);
    const uint32_t opened = minuteOfDay >= 2 ? minuteOfDay - 2 : 0;
    cs_alliance_boss_open_time_state& time = localserver::bossOpenTimeOf(alliance);
    time.time_hour1 = static_cast<uint8_t>(opened / 60);
    time.time_minute1 = static_cast<uint8_t>(opened % 60);
}

const randomTaps::LeadsFurther leadsATeam("the alliance's boss team", [](Journey& game, int) {
    localserver::Player& veteran = game.server.player();
    localserver::ServerAlliance* alliance = localserver::allianceOf(veteran);
    if (!alliance) return;
    localserver::World& world = game.server.world();
    openNow(world, *alliance);
    localserver::AllianceBosses& bosses = localserver::bossesOf(*alliance);
    cs_alliance_boss_team team{.alliance_id = alliance->info.guid, .team_id = ++bosses.lastTeamId, .boss_type = 1};
    team.members.push_back({.player_id = veteran.id(), .player = veteran.state.player_info});
    for (const localserver::AllianceMembership& member : alliance->members) {
        localserver::Player* bot = world.findPlayerById(member.playerId);
        if (!bot || !bot->isBot() || team.members.size() >= 3) continue;
        team.members.push_back({.player_id = bot->id(), .player = bot->state.player_info, .is_ready = 1});
    }
    bosses.teams.push_back(std::move(team));
});

bool holds(const cs_alliance_boss_team& team, const localserver::Player& player) {
    return std::ranges::any_of(team.members, [&](const auto& member) { return member.player_id == player.id(); });
}

/// Each team that the veteran is in, as the boss teams of his alliance keep it.
void forHisTeams(Journey& game, const std::function<void(std::vector<cs_alliance_boss_team>&)>& change) {
    localserver::ServerAlliance* alliance = localserver::allianceOf(game.server.player());
    if (alliance) change(localserver::bossesOf(*alliance).teams);
}

void inNoTeam(Journey& game) {
    forHisTeams(game, [&](std::vector<cs_alliance_boss_team>& teams) {
        std::erase_if(teams, [&](const auto& team) { return holds(team, game.server.player()); });
    });
}

/// His team has fought and won with every star.
void wonWithHisTeam(Journey& game) {
    forHisTeams(game, [&](std::vector<cs_alliance_boss_team>& teams) {
        for (cs_alliance_boss_team& team : teams) {
            if (!holds(team, game.server.player())) continue;
            team.status = cs_alliance_boss_team_status::final;
            for (auto& member : team.members) member.star = 3;
        }
    });
}

const randomTaps::Places places = {
    {"the alliance's boss teams", randomTaps::byItsButton(E_g_function::alliance_boss), {"boss_1/m_Card"}, inNoTeam},
    {"the alliance's boss won",
     randomTaps::byItsButton(E_g_function::alliance_boss),
     {"m_LookreWardsButton"},
     wonWithHisTeam},
    {"the alliance's boss openings",
     randomTaps::byItsButton(E_g_function::alliance_boss),
     {"m_SettingBtn", "<wait>UI_AllianceBossOpenSetting"},
     inNoTeam},
};

}  // namespace
}  // namespace legions
