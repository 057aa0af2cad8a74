#pragma once

// Builds the legion of a hero that is described by a few numbers: for the battle editor and the local server.

#include <functional>

#include "base/containers/ordered_map.h"
#include "protocol/messages/battle_setup.h"
#include "protocol/messages/hero.h"
#include "tables/rules/hero_rules.h"

namespace legions {

struct BattleEDHeroEquip {
    std::uint16_t id = 0;
    std::uint8_t level = 1;
    std::uint8_t inlay = 1;
    std::uint32_t cultivate_critical = 0;
    std::uint32_t cultivate_critical_resist = 0;
    std::uint32_t cultivate_evade = 0;
    std::uint32_t cultivate_evade_resist = 0;
};

struct BattleEdHeroTreasure {
    std::uint16_t id = 0;
    std::uint8_t level = 1;
    std::uint8_t stage = 0;
};

/// One place of a line-up; it is empty when `id` is 0.
struct BattleEDHero {
    static constexpr std::uint32_t unsetSkill = 0xFFFFFFFF;

    int id = 0;
    std::uint8_t level = 1;
    std::uint8_t stage = 1;
    std::uint8_t profession_level = 1;
    std::uint8_t actively_level = 1;
    /// While it is unset, the first slot holds the hero's own passive skill.
    std::uint32_t passively_skill0 = unsetSkill;
    std::uint32_t passively_skill1 = unsetSkill;
    std::uint32_t passively_skill2 = unsetSkill;
    std::uint8_t passively_skill0_level = 1;
    std::uint8_t passively_skill1_level = 1;
    std::uint8_t passively_skill2_level = 1;
    /// 0 is the hero's first soldier type.
    std::uint8_t soldier_type = 0;
    std::uint8_t soldier_level = 0;
    /// Weapon, helmet, armour and shoes.
    BattleEDHeroEquip equip1, equip2, equip3, equip4;
    BattleEdHeroTreasure treasure1, treasure2;
    bool hero_isShowkilledAnim = false;
    /// False takes `move_speed` and `use_sprite` from here instead of from the model's row.
    bool soldier_loadDB = true;
    std::uint8_t soldier_column = 0;
    std::uint8_t soldier_num = 0;
    bool use_sprite = false;
    float move_speed = 0;
    std::string npcHeroName;
    std::string npcHeroIcon;
    std::string npcSoldierModel;
};

/// The records from which a hero state without a player is made.
struct OfflineHero {
    cs_hero hero;
    OrderedMap<E_g_hero_equip_type, cs_hero_equip> equips;
    OrderedMap<E_g_hero_magic_weapon_slot, cs_hero_magic_weapon> treasures;
    cs_profession profession;
};

/// Gives every battle property of such a hero. The full sum is the hero model's, which lies above this library.
using HeroPropertySource = std::function<PropertyMap(const OfflineHero&)>;

/// The source for those who have no hero model: template, level and breakthrough stage, and nothing that is worn.
PropertyMap unequippedProperties(const OfflineHero& hero);

cs_hero getCSHero(const BattleEDHero& hero);
/// Equipment and treasures that have no row are left out.
OfflineHero toOfflineHero(const BattleEDHero& hero);

/// `line` and `row` are cut to 8 bits, so 255 is -1: no place. A missing table row throws.
cs_battle_legion_info getCSBattleLegionInfo(const BattleEDHero& hero, int line, int row,
                                            const HeroPropertySource& propertiesOf = unequippedProperties);

}  // namespace legions
