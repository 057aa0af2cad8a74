#pragma once

#include <functional>
#include <map>
#include <memory>

#include "alliance/state/alliance_state.h"
#include "alliance/state/client_error.h"
#include "base/events/event.h"
#include "player/state/outcome.h"
#include "tables/rows.h"

namespace legions {

/// One of the alliance's buildings. Its level is the server's: an upgrade is checked here, sent, and comes back as the
/// push `alliance_building_update`. The row of a level carries what leaving that level needs.
class AllianceBuilding final {
public:
    AllianceBuilding(AllianceState& alliance, const cs_alliance_building& record);

    E_g_alliance_building_type type() const { return type_; }
    uint8_t level() const { return level_; }
    /// Null, with an error logged, for a type without a row.
    const g_alliance_building_type* gBuilding() const;
    /// The row of the current level; null, with an error logged, when the table has none.
    const g_alliance_building_level* curLvl() const;
    /// Whether the table stops at this level: no row of the next one.
    bool isTop() const;

    /// `none` when the player may upgrade it now.
    client_error CanUpgrade() const;
    /// Refused, calls back with the check's result; otherwise with `serverOK` or `serverError`.
    void Upgarde(Answer answered) const;

    void Update(const cs_alliance_building& record);
    Event<const AllianceBuilding&> eventUpdate;

private:
    bool levelsMet(const g_alliance_building_level& row) const;

    AllianceState& alliance_;
    E_g_alliance_building_type type_;
    uint8_t level_;
};

/// The alliance's buildings, a part of its state.
class AllianceBuildings final {
public:
    using Building = std::shared_ptr<AllianceBuilding>;

    AllianceBuildings(AllianceState& alliance, const cs_alliance& snapshot);

    /// By type, as the snapshot sent them.
    const std::map<E_g_alliance_building_type, Building>& buildings() const { return buildings_; }
    /// Null when the alliance has none of that type.
    Building findBuilding(E_g_alliance_building_type type) const;
    /// The level of that building; 0 when the alliance has none.
    uint8_t levelOf(E_g_alliance_building_type type) const;
    /// `change_value0` of the building's current level; 0 without the building or its row.
    uint32_t getBuildingValue(E_g_alliance_building_type type) const;

    /// The push `alliance_building_update`; a building the alliance does not have is logged and passed over.
    void buildingUpdate(const cs_alliance_building& record);

private:
    std::map<E_g_alliance_building_type, Building> buildings_;
};

}  // namespace legions
