/*
 * Holds the alliance's buildings, answers questions about their levels and values, and checks and
 * sends upgrades. An upgrade runs from Upgarde through CanUpgrade to the request and changes
 * nothing here; the stored level moves when the server's push reaches buildingUpdate, which hands
 * the record to that building's Update. Table rows are looked up by type and level at each call,
 * so a new level counts at once. A building reaches the others through the AllianceState it refers
 * to, which must therefore outlive it.
 */
#include "alliance/economy/alliance_buildings.h"

#include "alliance/economy/economy_words.h"
#include "alliance/state/alliance_member.h"
#include "alliance/state/alliance_push.h"
#include "base/log.h"
#include "player/state/operation.h"

namespace legions {
namespace {

const AlliancePart<AllianceBuildings> buildingsPart;
const AlliancePush<cs_s_push_type::alliance_building_update> handle_alliance_building_update(
    &AllianceBuildings::buildingUpdate);

}  // namespace

AllianceBuilding::AllianceBuilding(AllianceState& alliance, const cs_alliance_building& record)
    : alliance_(alliance), type_(E_g_alliance_building_type(record.building_id)), level_(record.level) {}

const g_alliance_building_type* AllianceBuilding::gBuilding() const {
    const g_alliance_building_type* row = g_alliance_building_type_k.find(type_);
    if (!row) logError("g_alliance_building_type not find : {}", static_cast<int>(type_));
    return row;
}

const g_alliance_building_level* AllianceBuilding::curLvl() const {
    const g_alliance_building_level* row = g_alliance_building_level_k.find(type_, level_);
    if (!row) logError("g_alliance_building_level not find type: {}  level: {}", static_cast<int>(type_), level_);
    return row;
}

// Looks for the row one level up: at level 4 it asks for row 5. The first level missing from the
// table ends the climb, even if higher rows exist.
bool AllianceBuilding::isTop() const {
    return g_alliance_building_level_k.find(type_, static_cast<uint8_t>(level_ + 1)) == nullptr;
}

// The row asks either for one named building or, with need_building_type 0, for every open one.
// With a need of level 3 and open buildings at 3 and 2, the second refuses. The loop meets this
// building too, and passes over types that are not open or have no row.
bool AllianceBuilding::levelsMet(const g_alliance_building_level& row) const {
    const AllianceBuildings& all = alliance_.part<AllianceBuildings>();
    if (row.need_building_type != 0)
        return all.levelOf(E_g_alliance_building_type(row.need_building_type)) >= row.need_building_level;
    for (const auto& [type, building] : all.buildings()) {
        const g_alliance_building_type* kind = g_alliance_building_type_k.find(type);
        if (kind && kind->is_open == 1 && building->level() < row.need_building_level) return false;
    }
    return true;
}

// The first failing check decides the answer, so the order sets which reason the player sees:
// rank, top level, funds, then other buildings. A player without a member record is refused as
// lacking rank.
client_error AllianceBuilding::CanUpgrade() const {
    const auto& mine = alliance_.mine();
    if (!mine || mine->gRank().upgrade_building == 0) return client_error::allianceRankNotEnough;
    // A top building has a row of its own for its values but none to rise to.
    if (isTop()) return client_error::buildingLevelMax;
    const g_alliance_building_level* row = curLvl();
    if (!row) return client_error::clientError;
    // Compared as signed numbers, so a debt stays negative: funds of -50 fall short of a need of
    // 100.
    if (alliance_.funds() < static_cast<int64_t>(row->need_funds)) return client_error::notEnoughResource;
    if (!levelsMet(*row)) return client_error::notEnoughBuildingLvl;
    return client_error::none;
}

// Sends the type alone, not the level aimed at.
void AllianceBuilding::Upgarde(Answer answered) const {
    requestIf<cs_request_type::alliance_building_upgrade>(clientVerdict(CanUpgrade(), allianceBuildingWords),
                                                          {static_cast<uint8_t>(type_)}, std::move(answered),
                                                          allianceBuildingWords);
}

// The level is stored before the event, so listeners already read the new one.
void AllianceBuilding::Update(const cs_alliance_building& record) {
    level_ = record.level;
    eventUpdate.raise(*this);
}

// If two records share a building_id, the later one replaces the earlier.
AllianceBuildings::AllianceBuildings(AllianceState& alliance, const cs_alliance& snapshot) {
    for (const cs_alliance_building& record : snapshot.buildings)
        buildings_[E_g_alliance_building_type(record.building_id)] =
            std::make_shared<AllianceBuilding>(alliance, record);
}

AllianceBuildings::Building AllianceBuildings::findBuilding(E_g_alliance_building_type type) const {
    const auto found = buildings_.find(type);
    return found == buildings_.end() ? nullptr : found->second;
}

uint8_t AllianceBuildings::levelOf(E_g_alliance_building_type type) const {
    const Building building = findBuilding(type);
    return building ? building->level() : 0;
}

// Asks the table directly instead of through curLvl, so a missing row gives 0 without an error in
// the log.
uint32_t AllianceBuildings::getBuildingValue(E_g_alliance_building_type type) const {
    const Building building = findBuilding(type);
    const g_alliance_building_level* row =
        building ? g_alliance_building_level_k.find(type, building->level()) : nullptr;
    return row ? row->change_value0 : 0;
}

// Never adds a building: those from the snapshot are the only ones a push can change.
void AllianceBuildings::buildingUpdate(const cs_alliance_building& record) {
    const Building building = findBuilding(E_g_alliance_building_type(record.building_id));
    if (!building) return logWarning("The alliance has no building {} to update", record.building_id);
    building->Update(record);
}

}  // namespace legions
