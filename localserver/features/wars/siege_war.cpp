#include "localserver/features/wars/siege_war.h"

#include <algorithm>

#include "localserver/feature.h"
#include "localserver/features/alliance/alliance.h"
#include "localserver/features/alliance/alliance_economy.h"
#include "tables/rows.h"

namespace legions::localserver {
namespace {

using Push = cs_s_push_type;
using Request = cs_request_type;

void foundCities(World& world) {
    SiegeWar& war = siegeWarOf(world);
    for (const g_alliance_battle_city& row : g_alliance_battle_city_k) war.cities[row.id] = {.city_id = row.id};
}

/// No war is scheduled yet, so both phases have ended when they are asked for.
cs_alliance_battle_info info(Player& player) {
    requireAlliance(player);
    cs_alliance_battle_info answer{.bid_timer = player.timer(0), .prepare_timer = player.timer(0)};
    for (const auto& [id, city] : siegeWarOf(player.world()).cities) answer.city_l.push_back(city);
    return answer;
}

void tellAtLogin(Player& player) {
    player.push<Push::alliance_battle_init>(siegeInitFor(player));
}

const Feature siege("siege war", [](Feature& feature) {
    feature.atStart(foundCities);
    feature.afterLogin(tellAtLogin);
    feature.serve<Request::alliance_battle_info>(info);
});

}  // namespace

SiegeWar& siegeWarOf(World& world) {
    return world.data<SiegeWar>();
}

cs_alliance_battle_init siegeInitFor(Player& player) {
    cs_alliance_battle_init init;
    const ServerAlliance* alliance = allianceOf(player);
    if (!alliance) return init;
    const std::vector<uint32_t> ours = alliance->memberIds();
    for (const auto& [city, members] : siegeWarOf(player.world()).joined)
        for (const cs_alliance_battle_team_mb& member : members)
            if (std::ranges::find(ours, member.player_id.id) != ours.end()) init.mbs.push_back(member);
    return init;
}

}  // namespace legions::localserver
