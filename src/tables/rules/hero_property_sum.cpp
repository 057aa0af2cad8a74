/*
 * Builds a hero's battle properties by turning records and table rows into a PropertyMap for each
 * source and merging these in a fixed order. The sum for worn gear is itself layered: the pieces
 * first, then suits, bonds and mastery. Global buffs take a path of their own, from the functions
 * that collect buff ids through globalBuffProperties into OwnerBonuses, and so must be ready
 * before the sum is asked for. The passive slot functions at the end pick the skills that count
 * for power beside the sum. No state is kept between calls.
 */
#include "tables/rules/hero_property_sum.h"

#include <algorithm>
#include <functional>
#include <map>

#include "base/failure.h"
#include "protocol/messages/hero.h"
#include "protocol/messages/shared.h"
#include "tables/rows.h"
#include "tables/rules/hero_rules.h"
#include "tables/table_util.h"

namespace legions {
namespace {

using Prop = E_g_battle_prop;
using Mastery = E_g_hero_mastery_type;

// The index is the position less 1, and each run of four is a page: page 1, counted from 0, takes
// indices 4 to 7, which are slots 4, 5, 6 and 11.
constexpr std::array<std::uint8_t, kPassiveSlots> kSlotsByPosition = {1, 2, 3, 10, 4, 5, 6, 11, 7, 8, 9, 12};
// Mastery compares the number of worn pieces with this and the next constant for equality, so both
// must match the slots that callers pass in.
constexpr int kEquipmentSlots = 4;
constexpr int kTreasureSlots = 2;

// Merges in the order of the slots and skips the null entries that stand for empty ones.
template <class Piece>
PropertyMap sumOfWorn(std::span<const Piece* const> worn, PropertyMap (*propertiesOf)(const Piece&)) {
    PropertyMap sum;
    for (const Piece* piece : worn) {
        if (piece) sum.merge(propertiesOf(*piece));
    }
    return sum;
}

// The result has no gaps, so an index in it no longer names a slot; it serves to look up whether
// an id is present.
template <class Piece>
std::vector<std::uint16_t> idsOfWorn(std::span<const Piece* const> worn) {
    std::vector<std::uint16_t> ids;
    for (const Piece* piece : worn) {
        if (piece) ids.push_back(piece->id);
    }
    return ids;
}

/// An empty slot counts as level 0.
template <class Piece, class Level>
std::uint8_t masteryOfWorn(Mastery type, std::span<const Piece* const> worn, int complete, Level levelOf) {
    int filled = 0;
    // Starts at the top so that the first slot sets it. For an empty span it would stay at 255,
    // which is why the return below puts 0 in its place when nothing is worn.
    std::uint8_t lowest = UINT8_MAX;
    for (const Piece* piece : worn) {
        filled += piece != nullptr;
        // levelOf is a pointer to a data member, which std::invoke reads from the piece. The type
        // is spelled out for std::min because the conditional with 0 is no longer a uint8_t.
        lowest = std::min<std::uint8_t>(lowest, piece ? std::invoke(levelOf, *piece) : 0);
    }
    // Levels 5, 3, 8 and 4 in four slots pass on 3 as the lowest. With one of the four empty,
    // three are filled, and the result is 0 whatever the other levels are.
    return masteryLevel(type, filled == complete, filled == 0 ? 0 : lowest);
}

// Level 0 stands for no mastery reached and is stopped here, so masteryProperties is asked just
// for levels that masteryLevel found in the table.
PropertyMap masteryPropertiesOfWorn(Mastery type, std::uint8_t level) {
    return level == 0 ? PropertyMap{} : masteryProperties(type, level);
}

// Level rows are shared by all equipment of the same rarity and type, not kept for each id. Null
// when none matches, which equipProperties turns into a failure.
const g_hero_equip_levelup* equipLevelRow(const g_hero_equip& row, int level) {
    return g_hero_equip_levelup_k.findIf([&](const g_hero_equip_levelup& levelup) {
        return levelup.level == level && levelup.rarity == row.rarity && levelup.type == row.type;
    });
}

bool belongsTo(std::uint16_t equipId, const g_hero_equip_suits& suit) {
    return equipId == suit.hero_equip0_id || equipId == suit.hero_equip1_id || equipId == suit.hero_equip2_id ||
           equipId == suit.hero_equip3_id;
}

// One bonus of a suit; `pieces` is the least number of its pieces that must be worn for it.
struct SuitBonus {
    std::uint8_t pieces;
    std::uint8_t type;
    float value;
};

// The thresholds add up: three worn pieces bring both bonuses for two and both for three, and four
// pieces bring all six.
std::array<SuitBonus, 6> bonusesOf(const g_hero_equip_suits& suit) {
    return {{{2, suit.two_prop0_type, suit.two_prop0_value},
             {2, suit.two_prop1_type, suit.two_prop1_value},
             {3, suit.three_prop0_type, suit.three_prop0_value},
             {3, suit.three_prop1_type, suit.three_prop1_value},
             {4, suit.four_prop0_type, suit.four_prop0_value},
             {4, suit.four_prop1_type, suit.four_prop1_value}}};
}

// What one slot of a promotion level gives. The item id is read just to tell whether the level
// below had a use for the slot.
struct PromotionSlot {
    std::uint16_t itemId;
    std::uint8_t type;
    std::uint32_t value;
};

// The order must match promotion_equip_l, since the same index picks the flag there and the bonus
// here.
std::array<PromotionSlot, 4> promotionSlotsOf(const g_profession_promotion& row) {
    return {{{row.before_need_item1_id, row.before_need_item1_prop_type, row.before_need_item1_prop_value},
             {row.before_need_item2_id, row.before_need_item2_prop_type, row.before_need_item2_prop_value},
             {row.before_need_item3_id, row.before_need_item3_prop_type, row.before_need_item3_prop_value},
             {row.before_need_item4_id, row.before_need_item4_prop_type, row.before_need_item4_prop_value}}};
}

using SoldierGear = std::array<std::uint16_t, 4>;

// Serves the unlock row and the level-up row of soldiers, which name these four columns alike. A
// null row gives four zeros, which soldierGearProperties passes over.
template <class Row>
SoldierGear soldierGearOf(const Row* row) {
    return row ? SoldierGear{row->need_item_1, row->need_item_2, row->need_item_3, row->need_item_4} : SoldierGear{};
}

// Null for type 0, whatever the list holds, and for a type that the hero lacks. The pointer leads
// into the hero's own list, so it lasts no longer than that list stays unchanged.
const cs_hero_soldier* soldierOf(const cs_hero& hero, std::uint8_t type) {
    const auto found = std::ranges::find(hero.soldiers_list, type, &cs_hero_soldier::soldiers_type);
    return type == 0 || found == hero.soldiers_list.end() ? nullptr : &*found;
}

// An item may have several rows, one for each property, so the scan does not stop at the first
// match. An item without rows gives an empty map.
PropertyMap soldierEquipProperties(std::uint16_t itemId) {
    PropertyMap sum;
    for (const g_soldiers_equip_property& row : g_soldiers_equip_property_k) {
        if (row.item_id == itemId) sum.addPropOfType(row.battle_prop_type, row.value);
    }
    return sum;
}

// Heroes of these two types pass isPassiveSlotUnlocked before stage and sky eye are looked at.
bool isSkillCard(const g_hero& hero) {
    return hero.type == idOf(E_g_hero_type::skill) || hero.type == idOf(E_g_hero_type::monster);
}

}  // namespace

// Moving a merge can change the result, because of the stop at 0: from 20, taking 30 and then
// adding 10 ends at 10, while adding 10 first and then taking 30 ends at 0.
PropertyMap heroPropertySum(const HeroPropertyInputs& inputs) {
    const cs_hero& hero = inputs.hero;
    PropertyMap sum = heroBaseProperties(g_hero_k.at(hero.id));
    sum.merge(heroGrowthProperties(hero));
    sum.merge(heroGeniusProperties(hero));
    if (inputs.profession) sum.merge(professionProperties(*inputs.profession));
    // The owner's bonuses come in two parts: the global buffs here, ahead of anything worn, and
    // riding and mount at the very end.
    if (inputs.owner) sum.merge(inputs.owner->globalBuffs);
    sum.merge(wornEquipProperties(inputs));
    sum.merge(wornTreasureProperties(inputs));
    if (inputs.bonds) sum.merge(relationProperties(hero.id, E_g_hero_relation_type::hero, inputs.lineUp));
    // Each item of the soldiers' gear merges by itself rather than as one total, so the stop at 0
    // applies after every item.
    for (const PropertyMap& gear : soldierGearProperties(hero, hero.chooes_soldier)) sum.merge(gear);
    sum.merge(soldierTypeProperties(hero, hero.chooes_soldier));
    if (inputs.owner) {
        if (inputs.owner->riding) sum.merge(ridingProperties(*inputs.owner->riding));
        if (inputs.owner->mount) sum.merge(mountProperties(*inputs.owner->mount));
    }
    return sum;
}

// The sum comes from the caller, while the skills and the template's base are looked up here, so
// `sum` must belong to this same hero.
std::uint32_t heroPowerOver(const cs_hero& hero, const PropertyMap& sum, bool skyEyeUnlocked) {
    return heroPower(sum, passiveSkillsInForce(hero, skyEyeUnlocked), heroBaseProperties(g_hero_k.at(hero.id)));
}

PropertyMap heroGrowthProperties(const cs_hero& hero) {
    const g_hero& row = g_hero_k.at(hero.id);
    return mergedProperties(heroLevelProperties(row, hero.level), heroStageProperties(row, hero.stage),
                            heroDestinyProperties(hero), heroJadeProperties(hero));
}

PropertyMap heroDestinyProperties(const cs_hero& hero) {
    PropertyMap sum;
    for (const cs_hero_destiny& destiny : hero.destiny_list) {
        // A property number without a row in the table is passed over, so an unknown entry in the
        // record adds nothing and does not fail.
        if (g_battle_prop_k.contains(destiny.prop)) sum.addPropOfType(destiny.prop, static_cast<float>(destiny.value));
    }
    return sum;
}

PropertyMap heroJadeProperties(const cs_hero& hero) {
    PropertyMap sum;
    for (const cs_hero_magic_item_hole& hole : hero.magic_item) {
        // Jade id 0 is a hole without a jade, and an id that the table lacks is skipped as well.
        // The type of a jade that is found, however, must have its row.
        if (const auto* jade = hole.jade_id == 0 ? nullptr : g_hero_magic_item_jade_k.find(hole.jade_id))
            sum.addPropOfType(g_hero_magic_item_jade_type_k.at(jade->type).prop_type, jade->prop_value);
    }
    return sum;
}

PropertyMap heroGeniusProperties(const cs_hero& hero) {
    PropertyMap sum;
    for (const g_hero_genius& row : g_hero_genius_k) {
        // A stage equal to the row's already counts: a hero at stage 3 takes its rows up to 3 and
        // not the one for 4. Rows with genius id 0 carry no genius to look up.
        if (row.hero_id != hero.id || row.genius_id == 0 || hero.stage < row.stage) continue;
        const g_hero_genius_template& genius = g_hero_genius_template_k.at(row.genius_id);
        sum.addPropOfType(genius.prop_type1, genius.prop_value1);
        sum.addPropOfType(genius.prop_type2, genius.prop_value2);
        sum.addPropOfType(genius.prop_type3, genius.prop_value3);
    }
    return sum;
}

PropertyMap professionProperties(const cs_profession& profession) {
    const g_profession_promotion& row = g_profession_promotion_k.at(profession.profession, profession.promotion_level);
    PropertyMap sum = {{Prop::hp_max, row.hero_hp},
                       {Prop::atk, row.hero_atk},
                       {Prop::dfn, row.hero_dfn},
                       {Prop::s_dfn, row.hero_s_dfn}};
    // A slot not yet filled at this level still holds what it gave at the level below.
    const g_profession_promotion* below =
        profession.promotion_level <= 1
            ? nullptr
            : g_profession_promotion_k.find(profession.profession, profession.promotion_level - 1);
    const std::vector<std::uint8_t>& filled = profession.promotion_equip_l;
    // The list may be shorter than four; a slot beyond its end gives nothing, not even the bonus
    // of the level below.
    for (size_t slot = 0; slot < std::min<size_t>(kPassivePlaces, filled.size()); ++slot) {
        // At promotion level 1 there is no level below, so an unfilled slot has nothing to hold on
        // to.
        if (!filled[slot] && !below) continue;
        // With flags 1, 0, 1, 1 at promotion level 3, the second slot takes its bonus from the row
        // of level 2 and the other three from the row of level 3.
        const PromotionSlot bonus = promotionSlotsOf(filled[slot] ? row : *below)[slot];
        // A filled slot counts whatever its item id; an unfilled one counts just where the level
        // below names an item for it.
        if (filled[slot] || bonus.itemId != 0) sum.addPropOfType(bonus.type, static_cast<float>(bonus.value));
    }
    return sum;
}

PropertyMap globalBuffProperties(const g_hero& hero, std::span<const std::uint32_t> buffIds) {
    PropertyMap sum;
    // An id that occurs twice in the list is added twice.
    for (const std::uint32_t id : buffIds) {
        const g_battle_global_buff& buff = g_battle_global_buff_k.at(id);
        // 0 in either column sets no limit; where both are set, the hero must match both.
        if ((buff.faction != 0 && buff.faction != hero.faction) ||
            (buff.profession != 0 && buff.profession != hero.prof))
            continue;
        for (const g_battle_global_buff_property& row : g_battle_global_buff_property_k) {
            if (row.id == id) sum.addPropOfType(row.prop_type, row.prop_value);
        }
    }
    return sum;
}

// Suits depend on an owner and bonds on their flag, but the mastery of equipment counts for any
// hero, unlike that of treasures.
PropertyMap wornEquipProperties(const HeroPropertyInputs& inputs) {
    const std::span<const cs_hero_equip* const> worn = inputs.equips;
    PropertyMap sum = sumOfWorn(worn, &equipProperties);
    sum.merge(equipSuitProperties(inputs));
    if (inputs.bonds)
        sum.merge(relationProperties(inputs.hero.id, E_g_hero_relation_type::hero_equip, idsOfWorn(worn)));
    // Each kind of mastery is paired with the member that measures it and has its own lowest
    // value, so a poor inlay does not hold back the mastery of levels.
    for (const auto& [type, levelOf] : {std::pair{Mastery::equip_levelup, &cs_hero_equip::level},
                                        std::pair{Mastery::equip_inlay, &cs_hero_equip::inlay_level}}) {
        sum.merge(masteryPropertiesOfWorn(type, masteryOfWorn(type, worn, kEquipmentSlots, levelOf)));
    }
    return sum;
}

PropertyMap equipSuitProperties(const HeroPropertyInputs& inputs) {
    PropertyMap sum;
    if (!inputs.owner) return sum;
    for (const g_hero_equip_suits& suit : g_hero_equip_suits_k) {
        // Counts filled slots whose id belongs to the suit, not different ids.
        const auto worn = std::ranges::count_if(
            inputs.equips, [&](const cs_hero_equip* piece) { return piece && belongsTo(piece->id, suit); });
        for (const SuitBonus& bonus : bonusesOf(suit)) {
            if (worn >= bonus.pieces) sum.addPropOfType(bonus.type, bonus.value);
        }
    }
    return sum;
}

PropertyMap wornTreasureProperties(const HeroPropertyInputs& inputs) {
    const std::span<const cs_hero_magic_weapon* const> worn = inputs.treasures;
    PropertyMap sum = sumOfWorn(worn, &treasureProperties);
    if (inputs.bonds)
        sum.merge(relationProperties(inputs.hero.id, E_g_hero_relation_type::hero_magic_weapon, idsOfWorn(worn)));
    for (const auto& [type, levelOf] : {std::pair{Mastery::magic_weapon_levelup, &cs_hero_magic_weapon::level},
                                        std::pair{Mastery::magic_weapon_upgrade, &cs_hero_magic_weapon::stage}}) {
        // Without an owner the level is 0, which gives an empty map, and the merge then changes
        // nothing.
        const std::uint8_t level = inputs.owner ? masteryOfWorn(type, worn, kTreasureSlots, levelOf) : 0;
        sum.merge(masteryPropertiesOfWorn(type, level));
    }
    return sum;
}

// `present` must hold ids of the kind that `type` names: heroes, equipment or treasures.
PropertyMap relationProperties(std::uint16_t heroId, E_g_hero_relation_type type,
                               std::span<const std::uint16_t> present) {
    PropertyMap sum;
    for (const g_hero_relation* relation : g_hero_relation_k.rowsOf(heroId)) {
        const std::uint16_t needs[] = {relation->need_value0, relation->need_value1, relation->need_value2,
                                       relation->need_value3};
        // A need of 0 is an unused column and counts as met; every other need must be found in
        // `present`.
        const bool fulfilled = std::ranges::all_of(
            needs, [&](std::uint16_t id) { return id == 0 || std::ranges::find(present, id) != present.end(); });
        // The type test matters because ids are compared as bare numbers: a need for a hero could
        // otherwise be met by equipment with the same number.
        if (relation->type == idOf(type) && fulfilled) addThreeProps(sum, *relation);
    }
    return sum;
}

std::vector<PropertyMap> soldierGearProperties(const cs_hero& hero, std::uint8_t type) {
    std::vector<PropertyMap> sources;
    const cs_hero_soldier* soldier = soldierOf(hero, type);
    if (!soldier) return sources;
    // Room for four worn items, four of the unlocking and four for each level: at level 3 that is
    // 4 * 5 = 20. Ids of 0 are left out, so fewer may be used.
    sources.reserve(SoldierGear{}.size() * (soldier->level + 2));
    const auto add = [&](const SoldierGear& gear) {
        for (const std::uint16_t itemId : gear) {
            if (itemId != 0) sources.push_back(soldierEquipProperties(itemId));
        }
    };
    add({soldier->equip1, soldier->equip2, soldier->equip3, soldier->equip4});
    // Worn gear counts even while the soldiers are locked; what unlocking and levels used up does
    // not.
    if (soldier->is_unlock == 0) return sources;
    // What unlocking and each level used up goes on counting.
    add(soldierGearOf(g_soldiers_type_k.find(type)));
    // Rows are keyed by the level that was left behind: soldiers at level 2 count rows 0 and 1,
    // and not row 2.
    for (int level = 0; level < soldier->level; ++level) add(soldierGearOf(g_soldiers_levelup_k.find(type, level)));
    return sources;
}

PropertyMap soldierTypeProperties(const cs_hero& hero, std::uint8_t type) {
    PropertyMap sum;
    // It is enough that the hero has such soldiers; neither their level nor whether they are
    // unlocked plays a part.
    if (!soldierOf(hero, type)) return sum;
    for (const g_soldiers_property& row : g_soldiers_property_k) {
        // The hero's level multiplies the row's value and is_add sets the sign: at level 40 a
        // value of 2 adds 80, or takes 80 where is_add is 0.
        if (row.soldiers_type == type)
            sum.addPropOfType(row.battle_prop_type, static_cast<float>(hero.level * row.value * (row.is_add ? 1 : -1)));
    }
    return sum;
}

PropertyMap ridingProperties(const cs_riding& riding) {
    const g_riding_levelup& row = g_riding_levelup_k.at(riding.level);
    return {{Prop::hp_max, static_cast<float>(row.hp_value)},
            {Prop::atk, static_cast<float>(row.atk_value)},
            {Prop::dfn, static_cast<float>(row.dfn_value)},
            {Prop::s_dfn, static_cast<float>(row.s_dfn_value)}};
}

// Both amounts go to the mount's one property. Just the row of the present stage is read; the
// additions of lower stages are not summed up.
PropertyMap mountProperties(const cs_mount& mount) {
    const g_mount& row = g_mount_k.at(mount.id);
    return {{Prop{row.prop_type}, row.prop_value + g_mount_upgrade_k.at(mount.id, mount.stage).add_prop_value}};
}

PropertyMap equipProperties(const cs_hero_equip& equip) {
    const g_hero_equip& row = g_hero_equip_k.at(equip.id);
    PropertyMap base;
    base.addPropOfType(g_hero_equip_type_k.at(row.type).prop_type, static_cast<float>(row.type_prop_value));
    base.addPropOfType(row.prop_type, static_cast<float>(row.prop_value));

    const g_hero_equip_levelup* levelup = equipLevelRow(row, equip.level);
    if (!levelup) fail("equipment {} has no level {}", equip.id, equip.level);
    PropertyMap level;
    // The piece's own row names the property and the shared level row gives the amount.
    level.addPropOfType(row.intensify_prop0_type, static_cast<float>(levelup->prop_value));

    PropertyMap inlay;
    // A missing inlay row leaves this map empty instead of failing as a missing level does; a
    // missing star row below is treated the same way.
    if (const g_hero_equip_inlay* inlayRow = g_hero_equip_inlay_k.find(equip.id, equip.inlay_level)) {
        inlay.addPropOfType(row.inlay_prop0_type, inlayRow->prop0_value);
        inlay.addPropOfType(row.inlay_prop1_type, inlayRow->prop1_value);
    }

    // Cultivation is read from the record itself, always for these four properties, with no table
    // behind it.
    const cs_hero_equip_cultivate_result& rolled = equip.cultivate;
    const PropertyMap cultivation = {{Prop::critical, rolled.critical},
                                     {Prop::critical_resist, rolled.critical_resist},
                                     {Prop::evade, rolled.evade},
                                     {Prop::evade_resist, rolled.evade_resist}};

    const g_hero_equip_add_star* star = g_hero_equip_add_star_k.find(equip.id, equip.star_value);
    return mergedProperties(base, level, inlay, cultivation, star ? threePropsOf(*star) : PropertyMap{});
}

PropertyMap treasureProperties(const cs_hero_magic_weapon& treasure) {
    const g_hero_magic_weapon& row = g_hero_magic_weapon_k.at(treasure.id);
    const g_hero_magic_weapon_levelup& levelup = g_hero_magic_weapon_levelup_k.at(treasure.id, treasure.level);
    // The treasure's row names three properties and its level row gives the amounts, paired by
    // number, so prop0 must stay with prop0.
    PropertyMap level;
    level.addPropOfType(row.prop0_type, levelup.prop0_value);
    level.addPropOfType(row.prop1_type, levelup.prop1_value);
    level.addPropOfType(row.prop2_type, levelup.prop2_value);
    // Level and stage must both have their rows, unlike the stars of equipment, which may lack
    // one.
    return mergedProperties(threePropsOf(row), level,
                            threePropsOf(g_hero_magic_weapon_upgrade_k.at(treasure.id, treasure.stage)));
}

std::uint8_t masteryLevel(Mastery type, bool complete, std::uint8_t lowest) {
    std::uint8_t highest = 0;
    if (!complete) return highest;
    for (const g_hero_mastery& row : g_hero_mastery_k) {
        // Rows may stand in any order, as the highest match is kept. With needs of 10, 20 and 30
        // for levels 1, 2 and 3, a lowest of 25 gives level 2.
        if (row.level > highest && row.type == idOf(type) && row.need_level <= lowest) highest = row.level;
    }
    return highest;
}

// One row per kind names the four properties and one per level holds their amounts. The level must
// have a row, so 0 is not meant to be passed.
PropertyMap masteryProperties(Mastery type, std::uint8_t level) {
    const g_hero_mastery& values = g_hero_mastery_k.at(type, level);
    const g_hero_mastery_type& types = g_hero_mastery_type_k.at(type);
    PropertyMap sum;
    sum.addPropOfType(types.prop0_type, values.prop0_value);
    sum.addPropOfType(types.prop1_type, values.prop1_value);
    sum.addPropOfType(types.prop2_type, values.prop2_value);
    sum.addPropOfType(types.prop3_type, values.prop3_value);
    return sum;
}

std::vector<std::uint32_t> guideBuffIds(std::uint8_t currentStage) {
    std::vector<std::uint32_t> buffs;
    for (const g_guide_stage& row : g_guide_stage_k) {
        // The stage in progress is left out: at stage 3 the rows below 3 count, and row 3 does
        // not.
        if (currentStage != 0 && row.stage >= currentStage) continue;
        buffs.insert(buffs.end(),
                     {row.rwd_battle_global_buff0, row.rwd_battle_global_buff1, row.rwd_battle_global_buff2});
    }
    return buffs;
}

// Gives one id for each entry, so `gathered` must name each kind of hero once, or its buff counts
// again in globalBuffProperties.
std::vector<std::uint32_t> gatherBuffIds(std::span<const std::uint16_t> gathered) {
    std::vector<std::uint32_t> buffs;
    for (const std::uint16_t id : gathered) buffs.push_back(g_hero_k.at(id).gather_buff);
    return buffs;
}

std::vector<std::uint32_t> manualBuffIds(std::span<const std::uint16_t> gathered) {
    std::map<std::pair<std::uint8_t, std::uint8_t>, int> byFactionAndRarity;
    for (const std::uint16_t id : gathered) {
        const g_hero& hero = g_hero_k.at(id);
        // Counts by the rarity in the hero's template, so raising a hero does not move it to
        // another page.
        ++byFactionAndRarity[{hero.faction, hero.init_rarity}];
    }
    std::vector<std::uint32_t> buffs;
    for (const g_hero_manual& page : g_hero_manual_k) {
        // Each page is judged alone: of two pages for the same faction and rarity that ask for 3
        // and 5, four heroes fill the first. A pair that nobody gathered is entered as 0 by the
        // lookup.
        if (byFactionAndRarity[{page.faction, page.rarity}] >= page.num) buffs.push_back(page.buff_id);
    }
    return buffs;
}

std::vector<std::uint32_t> titleBuffIds(std::span<const cs_title> titles) {
    std::vector<std::uint32_t> buffs;
    for (const cs_title& title : titles) {
        // A title that is held but has another status gives no buff.
        if (title.status == cs_title_status::player_on)
            buffs.push_back(g_title_k.at(title.id, title.index).global_buff_id);
    }
    return buffs;
}

// A number outside 1 to 12 comes back unchanged; 5 reads index 4 and gives slot 4.
std::uint8_t passiveSlotAt(std::uint8_t position) {
    return position >= 1 && position <= kPassiveSlots ? kSlotsByPosition[position - 1] : position;
}

// Pages count from 0: page 2 reads indices 8 to 11 and gives slots 7, 8, 9 and 12. From page 3 on,
// the checked access throws.
std::array<std::uint8_t, kPassivePlaces> passiveSlotsOfPage(std::uint8_t page) {
    std::array<std::uint8_t, kPassivePlaces> slots;
    for (size_t place = 0; place < kPassivePlaces; ++place)
        slots[place] = kSlotsByPosition.at(page * kPassivePlaces + place);
    return slots;
}

std::uint8_t passiveSlotUnlockStage(std::uint8_t slot) {
    using enum E_g_global_var;
    constexpr E_g_global_var stages[kPassivePlaces] = {
        hero_skill_passively_unlock_1_need_hero_stage, hero_skill_passively_unlock_2_need_hero_stage,
        hero_skill_passively_unlock_3_need_hero_stage, hero_skill_passively_unlock_4_need_hero_stage};
    // 0 for a number that is no slot, which reads as no stage demanded.
    if (slot < 1 || slot > kPassiveSlots) return 0;
    // Slot 8 gives (8 - 1) % 3 = 1, the second place, and slots 10 to 12 all give 3, the fourth. A
    // place thus opens at the same stage on every page.
    const size_t place = slot <= 9 ? (slot - 1) % 3 : kPassivePlaces - 1;
    return static_cast<std::uint8_t>(TableUtil::GetGlobalVarInt(stages[place]));
}

bool isPassiveSlotUnlocked(const cs_hero& hero, std::uint8_t slot, bool skyEyeUnlocked) {
    if (isSkillCard(g_hero_k.at(hero.id))) return true;
    // The sky eye comes on top of the stage: a fourth place that it has opened must still pass the
    // test below.
    if (isSkyEyeSlot(slot) && !skyEyeUnlocked) return false;
    return hero.stage >= passiveSlotUnlockStage(slot);
}

std::vector<cs_hero_passively_skill> passiveSkillsInForce(const cs_hero& hero, bool skyEyeUnlocked) {
    std::vector<cs_hero_passively_skill> skills;
    // This check must stay ahead of passiveSlotsOfPage, which throws for such a page.
    if (hero.use_page >= kPassivePages) return skills;
    skills.reserve(kPassivePlaces);
    for (const std::uint8_t slot : passiveSlotsOfPage(hero.use_page)) {
        // Slots count from 1 and the list from 0, and a list too short for a slot has no skill
        // there. Closed slots leave no gap in the result, so an index in it does not tell the
        // place.
        if (slot <= hero.passively_skill_l.size() && isPassiveSlotUnlocked(hero, slot, skyEyeUnlocked))
            skills.push_back(hero.passively_skill_l[slot - 1]);
    }
    return skills;
}

}  // namespace legions
