/*
 * Draws a reward into a cell: the reward's type picks a function from a map, and that function
 * reads the table rows or global variables and sets icon, rarity, texts and mostly a count. A
 * drawing function that finds no row returns false before it has touched the display. drawReward()
 * then blanks the cell and logs, as it does for a type that is not in the map.
 */
#include "player/cells/item_initializers.h"

#include <map>

#include "base/log.h"
#include "core/text/display_names.h"
#include "player/cells/ui_item_display.h"
#include "player/items/item_hooks.h"
#include "tables/rows.h"
#include "tables/table_util.h"

namespace legions {
namespace {

using Reward = E_g_reward_type;
using Var = E_g_global_var;
using enum UIItemDisplayType;

/// False when the reward has no row.
using Initializer = bool (*)(UIItemDisplay&, const ItemInitData&);

// The icon is a separate parameter because a mount takes it from another table's row. Name and
// description are passed with true here, as they come straight from the row; drawHero() passes
// false with the texts that its helpers have built.
template <class Row>
void drawRow(UIItemDisplay& display, Reward type, const Row& row, const std::string& icon,
             UIItemDisplayType look = Normal) {
    display.SetBaseInfo(type, icon, row.rarity, look, true);
    display.SetName(row.name, true);
    display.SetDesc(row.desc, true);
}

bool drawItem(UIItemDisplay& display, const ItemInitData& data) {
    const g_item* row = g_item_k.find(data.Id);
    if (!row) return false;
    drawRow(display, data.Type, *row, row->icon, row->type == E_g_item_type::hero_piece ? HeroPiece : Normal);
    display.SetCount(data.Count, data.NeedCount);
    display.SetFragment(E_g_item_type{row->type});
    display.SetType(data.Type, row->type, 0);
    return true;
}

// Skill heroes get their text through a hook, monsters and all other heroes from two different
// helpers.
std::string heroDesc(const g_hero& hero) {
    if (hero.type == E_g_hero_type::skill) return ItemHooks::skillHeroDesc(hero.id);
    if (hero.type == E_g_hero_type::monster) return StringUtil::GetHeroDescToLocal(hero.id);
    return StringUtil::GetHeroTipsDesc(hero.id);
}

bool drawHero(UIItemDisplay& display, const ItemInitData& data) {
    const g_hero* row = g_hero_k.find(data.Id);
    if (!row) return false;
    if (row->type == E_g_hero_type::skill) {
        const g_hero_skill* skill = g_hero_skill_k.find(row->passively_skill);
        // A skill hero is drawn with the icon of its passive skill but keeps its own rarity.
        // Without the skill's row it counts as missing, and drawReward() logs the hero's id.
        if (!skill) return false;
        display.SetBaseInfo(data.Type, skill->icon, row->init_rarity, Skill, true);
    } else {
        display.SetBaseInfo(data.Type, row->icon, row->init_rarity, Normal, true);
    }
    display.SetName(StringUtil::GetHeroFullName(data.Id), false);
    // No other drawing function here reads HideCount.
    if (!data.HideCount) display.SetCount(data.Count, data.NeedCount);
    display.SetDesc(heroDesc(*row), false);
    // Without Rwd the hero is no captive.
    display.SetCaptive(data.Rwd && data.Rwd->IsHegemonyCaptive);
    return true;
}

bool drawEquip(UIItemDisplay& display, const ItemInitData& data) {
    const g_hero_equip* row = g_hero_equip_k.find(data.Id);
    if (!row) return false;
    drawRow(display, data.Type, *row, row->icon);
    // Only equipment has an attack type to pass; items and treasures pass 0.
    display.SetType(data.Type, row->type, row->atk_type);
    display.SetCount(data.Count, data.NeedCount);
    return true;
}

bool drawTreasure(UIItemDisplay& display, const ItemInitData& data) {
    const g_hero_magic_weapon* row = g_hero_magic_weapon_k.find(data.Id);
    if (!row) return false;
    drawRow(display, data.Type, *row, row->icon);
    display.SetType(data.Type, row->type, 0);
    display.SetCount(data.Count, data.NeedCount);
    return true;
}

bool drawResource(UIItemDisplay& display, const ItemInitData& data) {
    // The id has to fit into eight bits, as 258 would be looked up as 2.
    const g_res_type* row = g_res_type_k.find(static_cast<uint8_t>(data.Id));
    if (!row) return false;
    drawRow(display, data.Type, *row, row->icon);
    // The need is passed as 0 even when the data names one; drawAmount() does the same.
    display.SetCount(data.Count, 0);
    return true;
}

bool drawMount(UIItemDisplay& display, const ItemInitData& data) {
    const g_mount* row = g_mount_k.find(data.Id);
    // Two lookups in a row: the mount names its piece item, whose icon stands for the mount, while
    // name, rarity and description are the mount's own. If either row is missing the mount cannot
    // be drawn. No count is set.
    const g_item* piece = row ? g_item_k.find(row->piece_item_id) : nullptr;
    if (!piece) return false;
    drawRow(display, data.Type, *row, piece->icon);
    return true;
}

/// A reward without a table of its own, which three global variables describe.
template <Var Icon, Var Name, Var Desc, uint8_t Rarity>
bool drawAmount(UIItemDisplay& display, const ItemInitData& data) {
    // The id plays no part here and there is no row to miss, so this always succeeds.
    display.SetBaseInfo(data.Type, TableUtil::GetGlobalVarString(Icon), Rarity, Normal, true);
    display.SetName(TableUtil::GetGlobalVarString(Name), true);
    display.SetCount(data.Count, 0);
    display.SetDesc(TableUtil::GetGlobalVarString(Desc), true);
    return true;
}

// The variables of drawAmount are template arguments, so that each use is a plain function that
// fits the Initializer pointer. A new reward type needs an entry here, or its cells stay blank
// with a warning.
const std::map<Reward, Initializer> types = {
    {Reward::item, drawItem},
    {Reward::hero, drawHero},
    {Reward::resource, drawResource},
    {Reward::player_exp, drawAmount<Var::player_exp_icon, Var::player_exp_name, Var::player_exp_desc, 2>},
    {Reward::hero_equip, drawEquip},
    {Reward::hero_magic_weapon, drawTreasure},
    {Reward::mount, drawMount},
    {Reward::energy, drawAmount<Var::player_energy_icon, Var::player_energy_name, Var::player_energy_desc, 3>},
    {Reward::amass_exp, drawAmount<Var::amass_exp_icon, Var::amass_exp_name, Var::amass_exp_desc, 5>},
};

}  // namespace

void drawReward(UIItemDisplay& display, const ItemInitData& data) {
    const auto found = types.find(data.Type);
    // The map is tested first, as there is no function to call for an unknown type. An item whose
    // id has no row gets past that test, makes drawItem() return false and goes on to the blank
    // look and the error below.
    if (found != types.end() && found->second(display, data)) return;

    // A recycled cell must not go on showing its last reward.
    display.SetBaseInfo(data.Type, "", 1, Normal, true);
    if (found == types.end()) {
        logWarning("an item cell cannot show a reward of type {}", enumName(data.Type));
    } else {
        logError("itemId {0} not exist", data.Id);
    }
}

// These are the same three types whose drawing functions call SetType().
bool canBeTraced(Reward type) {
    return type == Reward::item || type == Reward::hero_equip || type == Reward::hero_magic_weapon;
}

}  // namespace legions
