#pragma once

#include "player/items/item_state.h"
#include "tables/rows/battle.h"
#include "tables/rows/treasure.h"
#include "tables/rules/property_map.h"

namespace legions {

/// A jade as an item, with the property that it grants. It is a view for windows and has no count of its own.
class MagicItemState final : public ItemState {
public:
    MagicItemState(PlayerState& player, uint16_t itemId)
        : ItemState(player, itemId),
          stat(g_hero_magic_item_jade_k.at(itemId)),
          propid(g_hero_magic_item_jade_type_k.at(stat.type).prop_type) {}

    uint16_t bonus() const { return stat.prop_value; }
    /// The key of the property's name.
    const std::string& prop() const { return g_battle_prop_k.at(propid).local_text; }
    PropertyMap propertyDict() const { return {{E_g_battle_prop{propid}, static_cast<float>(bonus())}}; }

    const g_hero_magic_item_jade& stat;
    const uint8_t propid;
};

}  // namespace legions
