/*
 * Shows the selected equipment, treasure or jade. When the showGearDetails hook is filled, the
 * display is left to it; otherwise the built-in summary fills the item cell and lists the thing's
 * properties, one cell for each value that is not zero.
 */
#include "goods/backpack/backpack_hooks.h"
#include "goods/backpack/windows/backpack_details.h"
#include "heroes/cells/gear_cells.h"
#include "heroes/gear/hero_gear.h"
#include "heroes/gear/magic_item_state.h"
#include "heroes/model/hero_util.h"
#include "player/cells/item_se_rs_list.h"
#include "player/cells/ui_item.h"
#include "ui/text/ui_text.h"
#include "ui/widgets/lists/cells.h"

namespace legions {

LEGIONS_COMPONENT(UI_Backpack_EquipDetails);

namespace {

/// Fills the cell, and gives the thing's properties.
PropertyMap showGear(UIItem& cell, const ItemSeRSData& entry) {
    if (const EquipPtr equip = entry.as<HeroEquipState>()) {
        GearCells::showEquip(cell, equip);
        return equip->propertyDict();
    }
    if (const TreasurePtr treasure = entry.as<HeroMagicWeaponState>()) {
        GearCells::showTreasure(cell, treasure);
        return treasure->propertyDict();
    }
    // An entry that is neither equipment nor a treasure must hold an item, since it is
    // dereferenced here. Its properties come from a MagicItemState made on the spot from the
    // item's id.
    const ItemPtr jade = entry.as<ItemState>();
    cell.InitByItem(*jade);
    return MagicItemState(PlayerState::current(), jade->id()).propertyDict();
}

}  // namespace

void UI_Backpack_EquipDetails::describe(Fields& f) {
    f.field("summary", summary_);
    f.field("info", info_);
    f.field("properties", properties_);
    f.field("property", property_);
}

void UI_Backpack_EquipDetails::Initialize(const ItemSeRSData& entry) {
    // Set on every call and before the branch, so the built-in summary is hidden whenever the hook
    // draws.
    summary_->setActive(!BackpackHooks::showGearDetails);
    if (BackpackHooks::showGearDetails) return BackpackHooks::showGearDetails(node(), entry.State);

    // The panel is reused between selections, and the property cells of the previous thing would
    // otherwise remain.
    clearCells(*properties_, *property_);
    for (const auto& [type, value] : showGear(*info_, entry)) {
        if (value == 0) continue;
        const g_battle_prop& row = g_battle_prop_k.at(type);
        // The cell needs at least two texts: the first takes the property's name, the second its
        // value.
        const auto texts = addCell(*properties_, *property_).findAllDown<UIText>(Among::All);
        texts.at(0)->setText(row.local_text);
        texts.at(1)->setText("+" + HeroUtil::GetProperty(value, row.is_percent));
    }
}

}  // namespace legions
