// Item cells that show one of the player's own heroes, equipment, treasures or mounts.
#include "heroes/cells/gear_cells.h"

#include "core/text/string_util.h"
#include "heroes/gear/hero_gear.h"
#include "heroes/heroes_targets.h"
#include "heroes/model/hero_state.h"
#include "heroes/mounts/mounts.h"
#include "player/cells/item_se_rs_list.h"
#include "player/cells/ui_item.h"

namespace legions {
namespace {

// Zero writes no label: level 5 with stage 0 sets "+5" and leaves the stage alone. The mark for
// being worn is set either way.
void showWear(UIItemDisplay& display, bool worn, uint8_t level, uint8_t stage) {
    display.SetEquiped(worn);
    if (level != 0) display.SetLevel(fmt::format("+{}", level));
    if (stage != 0) display.SetStage(StringUtil::ToLocal("ui_itemcell_hero_equip_inlayDesc"), stage);
}

// Casting pointers gives null on a mismatch, so the types are tried in turn. Whatever matches none
// becomes Empty, which showInCell leaves undrawn.
ItemSeRSType kindOf(const IComItemInfo& thing) {
    if (dynamic_cast<const HeroEquipState*>(&thing)) return ItemSeRSType::HeroEquip;
    if (dynamic_cast<const HeroMagicWeaponState*>(&thing)) return ItemSeRSType::HeroTreasure;
    if (dynamic_cast<const HeroState*>(&thing)) return ItemSeRSType::Hero;
    return dynamic_cast<const MountState*>(&thing) ? ItemSeRSType::Mount : ItemSeRSType::Empty;
}

void showInCell(UI_ItemCell& cell, const ItemSeRSData& data) {
    UIItem& item = cell.ItemCell();
    switch (data.Type) {
        case ItemSeRSType::HeroEquip:
            // Only equipment renames its node, to a name that forceGuide builds from the item's
            // id.
            cell.node().setName(forceGuide::getName_HeroEquipWearCell(data.as<HeroEquipState>()->id()));
            return GearCells::showEquip(item, data.as<HeroEquipState>());
        case ItemSeRSType::HeroTreasure: return GearCells::showTreasure(item, data.as<HeroMagicWeaponState>());
        case ItemSeRSType::Hero: return item.InitByHero(data.as<HeroState>()->hero_id());
        case ItemSeRSType::Mount: return item.InitByMount(data.as<MountState>()->Stat().id);
        // Props and empty entries leave the cell as it is.
        case ItemSeRSType::Prop:
        case ItemSeRSType::Empty: return;
    }
}

// Both hooks are filled as the program loads, and they work as a pair: the first picks the type on
// which the second switches. A new kind of thing needs a case in each.
const auto kind = ItemSeRSData::kindOf.fill(kindOf);
const auto shown = UI_ItemCell::showThingOfFeature.fill(showInCell);

}  // namespace

namespace GearCells {

void showEquip(UIItem& cell, const EquipPtr& state) {
    // The state is captured by copy, since the reference passed in need not outlast this call,
    // while the callback is handed on with the update event. The cell is captured by reference and
    // must outlive the following.
    const auto showMarks = [&cell, state] {
        showWear(cell.Display(), state->isOnHero(), state->level(), state->inlayLevel());
        // Stars need both a value above zero and the feature to be open for this piece.
        if (state->starValue() != 0 && state->IsOpenAddStar()) cell.Display().SetStar(state->starValue());
    };
    cell.followThing(E_g_reward_type::hero_equip, state->id(), state->eventUpdate, showMarks);
}

// The treasure's stage goes where equipment puts its inlay level, and there are no stars.
void showTreasure(UIItem& cell, const TreasurePtr& state) {
    cell.followThing(E_g_reward_type::hero_magic_weapon, state->id(), state->eventUpdate,
                     [&cell, state] { showWear(cell.Display(), state->isOnHero(), state->level(), state->stage()); });
}

}  // namespace GearCells
}  // namespace legions
