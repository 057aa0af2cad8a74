#pragma once

#include <cstdint>
#include <optional>

#include "protocol/messages/alliance_siege.h"
#include "ui/windows/open_data.h"

namespace legions {

class AllianceBattleCity;

/// Opens "UI_DeclareWar" on a city in its bid phase; "UI_DeclareWar_AddCapital" shares it and reads its bids.
struct DeclareWarData : OpenData {
    DeclareWarData() = default;
    explicit DeclareWarData(AllianceBattleCity& city) : CityState(&city) {}

    AllianceBattleCity* CityState = nullptr;
    /// Highest first, once the declare-war window has the list.
    std::optional<cs_alliance_battle_bid_l> BidList;
};

/// Opens "UI_AllianceWar_Prepare" or "UI_AllianceWar_Fighting" on a city.
struct SiegeCityData : OpenData {
    SiegeCityData() = default;
    explicit SiegeCityData(uint8_t cityId) : CityId(cityId) {}

    uint8_t CityId = 0;
};

/// Opens "UI_AllianceOver" on a city whose war is over, with its battle field as the war left it.
struct DeclareWarOverOpenData : OpenData {
    DeclareWarOverOpenData() = default;
    explicit DeclareWarOverOpenData(AllianceBattleCity& city) : CityState(&city) {}

    AllianceBattleCity* CityState = nullptr;
};

}  // namespace legions
