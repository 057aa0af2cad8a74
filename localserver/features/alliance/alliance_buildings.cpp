// The alliance's buildings: an officer spends the alliance's funds to raise one, once the others have caught up.
#include <algorithm>

#include "localserver/feature.h"
#include "localserver/features/alliance/alliance_economy.h"
#include "tables/rows.h"

namespace legions::localserver {
namespace {

using Building = E_g_alliance_building_type;

// A row sets its condition in one of two ways: need_building_type names the one building that must
// have reached need_building_level, or it is 0 and the level is asked of the alliance's buildings
// together.
bool levelsMet(World& world, ServerAlliance& alliance, const g_alliance_building_level& row) {
    if (row.need_building_type != 0)
        return buildingLevel(world, alliance, Building(row.need_building_type)) >= row.need_building_level;
    // Buildings that have no table row, or whose row is not open, do not hold the others back. The
    // building being raised is itself among those checked.
    return std::ranges::all_of(economyOf(alliance).buildings, [&](const cs_alliance_building& other) {
        const g_alliance_building_type* kind = g_alliance_building_type_k.find(Building(other.building_id));
        return !kind || kind->is_open != 1 || other.level >= row.need_building_level;
    });
}

// All the checks come before the level changes, so a refused request leaves both the building and
// the funds as they were.
void upgrade(Player& player, const cs_uint8& type) {
    World& world = player.world();
    ServerAlliance& alliance = requireAlliance(player);
    const AllianceMembership* own = alliance.membership(player.id());
    require(own && g_alliance_rank_k.at(E_g_alliance_rank(own->rank)).upgrade_building != 0,
            cs_error::alliance_rank_not_enough);
    std::vector<cs_alliance_building>& all = economyOf(alliance).buildings;
    const auto building = std::ranges::find(all, type.value, &cs_alliance_building::building_id);
    require(building != all.end());
    const g_alliance_building_level* row = g_alliance_building_level_k.find(Building(type.value), building->level);
    // The row of the current level holds the price and the condition, while the next level's row
    // only has to exist. Going from 3 to 4 pays by row 3, and at the top level the missing next
    // row refuses the request.
    require(row && g_alliance_building_level_k.contains(Building(type.value), building->level + 1));
    // Comparing as signed 64-bit numbers keeps an alliance in debt below the price.
    require(alliance.info.funds >= static_cast<int64_t>(row->need_funds), cs_error::alliance_battle_funds_not_enough);
    require(levelsMet(world, alliance, *row));
    // The level rises first, since the push and the log entry below both read it from this record.
    ++building->level;
    pushToMembers<cs_s_push_type::alliance_building_update>(world, alliance, *building);
    changeFunds(world, alliance, -static_cast<int64_t>(row->need_funds));
    addAllianceLog(world, alliance, E_g_alliance_log_type::building,
                   {std::to_string(type.value), std::to_string(building->level)});
}

const Feature buildings("alliance buildings", [](Feature& feature) {
    feature.serve<cs_request_type::alliance_building_upgrade>(upgrade, E_g_function::alliance);
});

}  // namespace
}  // namespace legions::localserver
