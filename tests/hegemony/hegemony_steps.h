#pragma once

// The veteran's places in the hegemony war, made on the server before he logs in.

#include <algorithm>
#include <stdexcept>

#include "core/config/setting_util.h"
#include "localserver/features/hegemony/hegemony_war.h"
#include "localserver/world/world.h"
#include "support/server/test_server.h"
#include "tables/rows.h"

namespace legions {

inline constexpr uint8_t kWei = 1;
inline constexpr uint8_t kLuoyang = 1;   // Wei's main city
inline constexpr uint8_t kXuchang = 4;   // Wei's, next to Shu's Hanzhong
inline constexpr uint8_t kHanzhong = 5;  // Shu's, next to Xuchang

/// The device has shown the map's and the city's guides before, so that nothing comes between the taps.
inline void haveSeenTheGuides() {
    SettingUtil::SetBool("hegemony_map_ui_opened", true);
    SettingUtil::SetBool("hegemony_block_ui_opened", true);
}

/// The first two heroes of the veteran's line-up, in their places.
inline std::vector<uint64_t> firstTwoHeroes(TestServer& server) {
    std::vector<uint64_t> heroes(15);
    int placed = 0;
    for (const cs_ba& ba : server.player().state.bas) {
        if (ba.type != cs_ba_type::offensive) continue;
        for (size_t place = 0; place < ba.heros.size() && placed < 2; ++place) {
            if (ba.heros[place] != 0) heroes[place] = ba.heros[place], ++placed;
        }
    }
    return heroes;
}

/// A hero of a bot's held by the veteran, and the veteran's first hero held by that bot, for an hour.
inline void holdCaptivesBothWays(TestServer& server) {
    using namespace localserver;
    Player& veteran = server.player();
    Player& bot = *server.world().bots().front();
    const uint32_t until = server.world().now() + 3600;
    const std::vector<uint64_t> heroes = firstTwoHeroes(server);
    const uint64_t own = *std::ranges::find_if(heroes, [](uint64_t guid) { return guid != 0; });
    const auto ownId = std::ranges::find(veteran.state.heros, own, &cs_hero::guid)->id;
    memberOf(veteran).captures.push_back(
        {.guid = 901, .target_player_id = bot.state.player_info, .hero_id = 54001, .faction_id = 2, .ts = until});
    memberOf(veteran).captured.push_back({.guid = 902,
                                          .target_player_id = bot.state.player_info,
                                          .hero_guid = own,
                                          .hero_id = ownId,
                                          .faction_id = 2,
                                          .ts = until});
}

/// The war runs in seasons with days between them (from Friday noon to Sunday in the tests' week): at a clock between
/// two the server moves on to the next season's opening, as a player would wait for it. Before the login, which
/// tells the client the new time.
inline void inASeason(TestServer& server) {
    if (localserver::seasonIsOpen(server.world())) return;
    server.moveTo(localserver::kHegemonySchedule, "open");
    if (!localserver::seasonIsOpen(server.world()))
        throw std::runtime_error("no season of the war comes after this clock");
}

/// A member of Wei whose first team has the first two heroes of his line-up, in a season of the war.
inline void joinWei(TestServer& server) {
    using namespace localserver;
    inASeason(server);
    Player& veteran = server.player();
    const uint8_t season = warOf(server.world()).season;
    veteran.state.hegemony_info = {.season_id = season, .faction_id = kWei, .current_season_id = season};
    veteran.state.hegemony_bas = {{.season_id = season, .team_id = 1, .heros = firstTwoHeroes(server)}};
    teamOf(veteran, 1).brief = briefOf(veteran, 1);
}

/// Heroes of the veteran's of kinds that his first team lacks, one of each kind.
inline std::vector<cs_hero> newKinds(TestServer& server, size_t count) {
    const localserver::Player& veteran = server.player();
    const auto kindOf = [&](uint64_t guid) {
        return g_hero_k.at(std::ranges::find(veteran.state.heros, guid, &cs_hero::guid)->id).unique_id;
    };
    std::vector<uint64_t> taken = firstTwoHeroes(server);
    std::vector<cs_hero> chosen;
    for (const cs_hero& hero : veteran.state.heros) {
        const auto sameKind = [&](uint64_t guid) { return guid != 0 && kindOf(guid) == kindOf(hero.guid); };
        if (chosen.size() == count || std::ranges::any_of(taken, sameKind)) continue;
        chosen.push_back(hero);
        taken.push_back(hero.guid);
    }
    if (chosen.size() != count) throw std::runtime_error("the veteran has too few kinds of hero");
    return chosen;
}

/// The hero stands alone in the veteran's second team of the season.
inline void sendToASecondTeam(TestServer& server, uint64_t guid) {
    using namespace localserver;
    Player& veteran = server.player();
    std::vector<uint64_t> secondTeam(15);
    secondTeam[0] = guid;
    veteran.state.hegemony_bas.push_back(
        {.season_id = veteran.state.hegemony_info.season_id, .team_id = 2, .heros = secondTeam});
    teamOf(veteran, 2).brief = briefOf(veteran, 2);
}

/// The hero has fallen in the war, and has no health left.
inline void spend(TestServer& server, const cs_hero& hero) {
    localserver::memberOf(server.player()).remain[hero.guid] = {
        .guid = hero.guid, .fp_hp_current = 0, .fp_hp_max = 4096};
}

/// The first cell of the city that nobody holds and no guard keeps.
inline uint8_t freeCellOf(TestServer& server, uint8_t cityId) {
    using namespace localserver;
    for (const HegemonyCell& cell : cityOf(server.world(), cityId).cells) {
        if (!isBoss(cityId, cell.record.cell_id) && cell.record.status == idOf(E_g_hegemony_city_cell_status::none))
            return cell.record.cell_id;
    }
    return 0;
}

/// The cell of the city where the veteran's first team stands in garrison, sent there if it stands nowhere yet.
inline uint8_t garrisonTeamOne(TestServer& server, uint8_t cityId) {
    using namespace localserver;
    const cs_hegemony_team& team = teamOf(server.player(), 1);
    if (team.cell_id != 0) return team.cell_id;
    const uint8_t cell = freeCellOf(server, cityId);
    if (cell != 0) holdCell(server.player(), 1, cityId, cell, E_g_hegemony_city_cell_status::garrison, 7200);
    return cell;
}

}  // namespace legions
