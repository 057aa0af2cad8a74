#pragma once

#include <cstdint>
#include <map>
#include <optional>

#include "base/events/event.h"
#include "base/text/enum_names.h"

namespace legions {

/// How a soldier type's button looks in the row of a hero's types.
LEGIONS_ENUM(SoldierButtonListState, int, Choose, Select, Lock, Unlock, WaitUnlock);

/// One of the four places for a type's gear: empty, fillable from the bag, fillable by a compound, or filled.
LEGIONS_ENUM(SoldierEquipWear, int, NoWear, CanWear, CanCompound, Worn);

/// What the soldiers tab and its gear panel share about the types on show. The tab owns it and fills the row's
/// states; the panel records its places, and asks the tab by the events to redraw after a step.
struct TroopsModel {
    LEGIONS_MEMBER_ENUM(SoldierState, int, Unlock, Lock);

    /// A type to come back to on the next redraw, set before a request that redraws the tab; 0 for none.
    uint8_t PrevSoldierType = 0;
    /// Unlock or Lock for every type that has a button.
    std::map<uint8_t, SoldierState> SoldierTypeDic;
    /// The state of each type's button in the latest row.
    std::map<uint8_t, SoldierButtonListState> ButtonStates;
    /// The places of every type shown so far, by type and place 1 to 4 (`wearKey`).
    std::map<uint64_t, SoldierEquipWear> SoldierEquipWearState;

    /// The soldiers of a type took a step: the tab shows that type anew.
    Event<uint8_t> eventTrained;
    /// The step's animation has reached the level, which the tab lets bounce.
    Event<> eventLevelReached;

    /// Nothing when the type has no button in the row.
    std::optional<SoldierButtonListState> buttonStateOf(uint8_t type) const {
        const auto found = ButtonStates.find(type);
        return found == ButtonStates.end() ? std::nullopt : std::optional(found->second);
    }
    SoldierState soldierStateOf(uint8_t type) const {
        const auto found = SoldierTypeDic.find(type);
        return found == SoldierTypeDic.end() ? SoldierState::Unlock : found->second;
    }
};

}  // namespace legions
