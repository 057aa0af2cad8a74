// Item cells that show one of the player's own heroes, equipment, treasures or mounts.
#include "core/text/string_util.h"
#include "heroes/gear/hero_gear.h"
#include "heroes/model/hero_state.h"
#include "heroes/mounts/mounts.h"
#include "player/cells/ui_item.h"

namespace legions {
namespace {

// A level or stage of 0 means there is nothing to mark, so that setter is not called and the mark
// stays as the cell already has it.
void showWear(UIItemDisplay& display, bool worn, uint8_t level, uint8_t stage) {
    display.SetEquiped(worn);
    if (level != 0) display.SetLevel(fmt::format("+{}", level));
    if (stage != 0) display.SetStage(StringUtil::ToLocal("ui_itemcell_hero_equip_inlayDesc"), stage);
}

}  // namespace

void UIItem::InitByHero(const HeroState& state, bool hideCount) {
    InitByHero(state.hero_id(), state.level(), state.stage(), hideCount);
}

// Passes on the id from the mount's Stat, so a mount that the player owns is drawn by the id
// overload.
void UIItem::InitByMount(const MountState& state) {
    InitByMount(state.Stat().id);
}

void UIItem::InitByHeroEquip(const EquipPtr& state) {
    // The lambda copies the pointer because it runs after this call returns, once the cell is
    // filled and again on each update.
    const auto showMarks = [this, state] {
        showWear(Display(), state->isOnHero(), state->level(), state->inlayLevel());
        if (state->starValue() != 0 && state->IsOpenAddStar()) Display().SetStar(state->starValue());
    };
    followGear(E_g_reward_type::hero_equip, state->id(), state->eventUpdate, showMarks);
}

void UIItem::InitByHeroEquipGuid(uint64_t guid) {
    // A guid that matches no equipment leaves the cell as it was.
    if (const EquipPtr state = PlayerState::current().feature<HeroGear>().findEquip(guid)) InitByHeroEquip(state);
}

void UIItem::InitByHeroTreasure(const TreasurePtr& state) {
    followGear(E_g_reward_type::hero_magic_weapon, state->id(), state->eventUpdate,
               [this, state] { showWear(Display(), state->isOnHero(), state->level(), state->stage()); });
}

// Fills the cell by type and id, then draws the marks in the callback and subscribes the same
// function to the gear's event, so later changes redraw them. The event is captured by reference
// and must still exist when the callback runs.
void UIItem::followGear(E_g_reward_type type, uint16_t id, Event<>& changed, const std::function<void()>& showMarks) {
    Setting().Listen = true;
    fill({.Type = type, .Id = id}, [this, &changed, showMarks] {
        showMarks();
        listen(changed, showMarks);
    });
}

}  // namespace legions
