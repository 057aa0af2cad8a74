#pragma once

#include <functional>

#include "heroes/heroes_fwd.h"
#include "ui/windows/open_data.h"

namespace legions::UI_SoldierEquipDetails {

/// Opens "UI_SoldierEquipDetails" on the piece that a place of a type's gear asks for.
struct Data : OpenData {
    Data() = default;
    Data(HeroPtr hero, uint16_t equipId, uint8_t type, uint8_t slot, std::function<void(uint8_t slot)> equipped)
        : HeroState(std::move(hero)),
          SoldierEquipId(equipId),
          SoldierType(type),
          SoldierEquipIndex(slot),
          EquipItemCB(std::move(equipped)) {}

    HeroPtr HeroState;
    uint16_t SoldierEquipId = 0;
    uint8_t SoldierType = 0;
    /// From 1 to 4.
    uint8_t SoldierEquipIndex = 0;
    /// The wear animation of the place; the window leaves it to the panel.
    std::function<void(uint8_t slot)> EquipItemCB;
};

}  // namespace legions::UI_SoldierEquipDetails
