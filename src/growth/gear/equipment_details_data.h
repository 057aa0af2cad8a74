#pragma once

#include "heroes/heroes_fwd.h"
#include "ui/windows/open_data.h"

/// The open records of "UI_HeroEquipmentDetails": one piece of equipment or one treasure, the player's own or a copy.
namespace legions::UI_HeroEquipmentDetails {

struct EquipData : OpenData {
    EquipData() = default;
    EquipData(EquipPtr equip, bool showTrace) : EquipState(std::move(equip)), TipsShowTrace(showTrace) {}

    EquipPtr EquipState;
    bool TipsShowTrace = false;
};

struct TreasureData : OpenData {
    TreasureData() = default;
    TreasureData(TreasurePtr treasure, bool showTrace) : TreasureState(std::move(treasure)), TipsShowTrace(showTrace) {}

    TreasurePtr TreasureState;
    bool TipsShowTrace = false;
};

}  // namespace legions::UI_HeroEquipmentDetails
