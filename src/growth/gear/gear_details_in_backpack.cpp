// The backpack's details of equipment, treasures and jades.
#include "engine/assets/assets.h"
#include "engine/templates/template.h"
#include "goods/backpack/backpack_hooks.h"
#include "growth/gear/ui_hero_equip_details.h"
#include "growth/gear/ui_hero_equipment_info.h"
#include "growth/jades/ui_hero_magic_item_details.h"
#include "growth/treasures/ui_hero_treasure_details.h"
#include "heroes/gear/hero_equip_state.h"
#include "heroes/gear/hero_magic_weapon_state.h"
#include "player/items/item_state.h"
#include "player/state/player_state.h"

namespace legions {
namespace {

// Names both the prefab to load and the node made from it.
constexpr const char* kPanel = "GearDetailsPanel";

/// The panel's details, made on the first use.
Node& detailsUnder(Node& panel) {
    // Looks among the direct children for the details made by an earlier call.
    for (Node* child : panel.children()) {
        if (child->name() == kPanel) return *child;
    }
    Node& made = Assets::load<Template>(std::string("UI/Prefabs/Gear/") + kPanel)->instantiate(&panel);
    // This name is what the search above finds next time; without it every call would add another
    // copy to the panel.
    made.setName(kPanel);
    return made;
}

void showGearDetails(Node& panel, const std::shared_ptr<IComItemInfo>& thing) {
    Node& details = detailsUnder(panel);
    auto& equip = *details.findDown<UI_HeroEquipDetails>(Among::All);
    auto& treasure = *details.findDown<UI_HeroTreasureDetails>(Among::All);
    auto& jade = *details.findDown<UI_HeroMagicItemDetails>(Among::All);
    // The same three views serve whatever is shown next, so events and visibility left by the
    // previous thing are cleared before one view is turned on.
    equip.ClearEvent();
    treasure.ClearEvent();
    equip.node().setActive(false);
    treasure.node().setActive(false);
    jade.node().setActive(false);
    // The view is chosen by the real type behind the interface: equipment first, then treasure,
    // and what is neither goes to the jade view.
    if (const auto piece = std::dynamic_pointer_cast<HeroEquipState>(thing)) {
        equip.node().setActive(true);
        return equip.Initialize(piece, true, false, true);
    }
    if (const auto held = std::dynamic_pointer_cast<HeroMagicWeaponState>(thing)) {
        treasure.node().setActive(true);
        return treasure.Initialize(held, true);
    }
    // A jade is an item: its own view adds the ways to compound and to find more.
    const auto item = std::dynamic_pointer_cast<ItemState>(thing);
    jade.node().setActive(true);
    jade.Initialize(*item, nullptr);
}

// Its initializer runs with the other static objects and hands the function to the backpack's
// hook, so nothing here has to call it.
const auto gearDetails = BackpackHooks::showGearDetails.fill(showGearDetails);

}  // namespace
}  // namespace legions
