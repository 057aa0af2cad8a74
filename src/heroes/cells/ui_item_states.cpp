// Item cells that show one of the player's own heroes, equipment, treasures or mounts.
#include "core/text/string_util.h"
#include "heroes/gear/hero_gear.h"
#include "heroes/model/hero_state.h"
#include "heroes/mounts/mounts.h"
#include "player/cells/item_se_rs_list.h"
#include "player/cells/ui_item.h"
#include "ui/windows/target_names.h"

namespace legions {
namespace {

// Zero stands for no mark: level 7 is written as "+7", while level 0 or stage 0 makes no call. The
// uint8_t is formatted as a number, not as a character.
void showWear(UIItemDisplay& display, bool worn, uint8_t level, uint8_t stage) {
    display.SetEquiped(worn);
    if (level != 0) display.SetLevel(fmt::format("+{}", level));
    if (stage != 0) display.SetStage(StringUtil::ToLocal("ui_itemcell_hero_equip_inlayDesc"), stage);
}

// Tells the kind by the object's dynamic type. Whatever is none of the four becomes Empty, for
// which showInCell draws nothing.
ItemSeRSType kindOf(const IComItemInfo& thing) {
    if (dynamic_cast<const HeroEquipState*>(&thing)) return ItemSeRSType::HeroEquip;
    if (dynamic_cast<const HeroMagicWeaponState*>(&thing)) return ItemSeRSType::HeroTreasure;
    if (dynamic_cast<const HeroState*>(&thing)) return ItemSeRSType::Hero;
    return dynamic_cast<const MountState*>(&thing) ? ItemSeRSType::Mount : ItemSeRSType::Empty;
}

// Each branch reads the data as the state class that kindOf pairs with that type, so a new kind
// has to be added to both functions.
void showInCell(UI_ItemCell& cell, const ItemSeRSData& data) {
    UIItem& item = cell.ItemCell();
    switch (data.Type) {
        case ItemSeRSType::HeroEquip:
            // The node's name is derived from the piece's id and is set before the item is filled.
            // The other kinds leave it alone.
            cell.node().setName(forceGuide::getName_HeroEquipWearCell(data.as<HeroEquipState>()->id()));
            return item.InitByHeroEquip(data.as<HeroEquipState>());
        case ItemSeRSType::HeroTreasure: return item.InitByHeroTreasure(data.as<HeroMagicWeaponState>());
        // Only the id is handed over here, unlike the HeroState overload below, which passes on
        // level and stage too.
        case ItemSeRSType::Hero: return item.InitByHero(data.as<HeroState>()->hero_id());
        case ItemSeRSType::Mount: return item.InitByMount(*data.as<MountState>());
        case ItemSeRSType::Prop:
        case ItemSeRSType::Empty: return;
    }
}

// Both hooks are filled by the initialisation of these constants; nothing here calls the two
// functions directly.
const auto kind = ItemSeRSData::kindOf.fill(kindOf);
const auto shown = UI_ItemCell::showThingOfFeature.fill(showInCell);

}  // namespace

void UIItem::InitByHero(const HeroState& state, bool hideCount) {
    InitByHero(state.hero_id(), state.level(), state.stage(), hideCount);
}

void UIItem::InitByMount(const MountState& state) {
    InitByMount(state.Stat().id);
}

// The closure copies the pointer and reads the piece anew at each run, so one function serves the
// first display and each later change.
void UIItem::InitByHeroEquip(const EquipPtr& state) {
    const auto showMarks = [this, state] {
        showWear(Display(), state->isOnHero(), state->level(), state->inlayLevel());
        if (state->starValue() != 0 && state->IsOpenAddStar()) Display().SetStar(state->starValue());
    };
    followGear(E_g_reward_type::hero_equip, state->id(), state->eventUpdate, showMarks);
}

// A guid without a piece leaves the cell as it was.
void UIItem::InitByHeroEquipGuid(uint64_t guid) {
    if (const EquipPtr state = PlayerState::current().feature<HeroGear>().findEquip(guid)) InitByHeroEquip(state);
}

// A treasure passes its stage where equipment passes its inlay level, and it has no star mark.
void UIItem::InitByHeroTreasure(const TreasurePtr& state) {
    followGear(E_g_reward_type::hero_magic_weapon, state->id(), state->eventUpdate,
               [this, state] { showWear(Display(), state->isOnHero(), state->level(), state->stage()); });
}

// The marks are set inside the callback given to fill, and only then does the cell begin to
// listen. The event is captured by reference and must outlive that callback; both callers pass the
// event of the very piece whose pointer showMarks carries.
void UIItem::followGear(E_g_reward_type type, uint16_t id, Event<>& changed, const std::function<void()>& showMarks) {
    Setting().Listen = true;
    fill({.Type = type, .Id = id}, [this, &changed, showMarks] {
        showMarks();
        listen(changed, showMarks);
    });
}

}  // namespace legions
