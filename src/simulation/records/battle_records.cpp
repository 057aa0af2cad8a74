/*
 * Assembles battle records from table rows and line-ups. A line-up place or a g_battle_legions row
 * becomes a legion with its power, legions are gathered into a side, and two sides plus the battle
 * type's settings make a record. The makeBattleRecord overload for a g_battle row builds the
 * computer's side, calls the general overload and then fills in or replaces what the row decides.
 * Building a record advances the caller's Random.
 */
#include "simulation/records/battle_records.h"

#include "base/math/random.h"
#include "simulation/field/battle_field.h"
#include "simulation/records/npc_hero.h"
#include "tables/rows/battle.h"
#include "tables/rows/hero.h"
#include "tables/rows/npc.h"

namespace legions {
namespace {

constexpr int poolSize = 100;

// Takes the passives from the finished legion, not from the hero's slots, so unset slots are
// already resolved and skills with id or level 0 are gone. The base handed to heroPower has no
// level or stage growth.
std::uint32_t powerOf(const BattleEDHero& hero, const cs_battle_legion_info& legion, const PropertyMap& properties) {
    std::vector<cs_hero_passively_skill> passives;
    for (const cs_battle_skill& skill : legion.skills) {
        if (!skill.isActive) passives.push_back({skill.id, skill.level});
    }
    return heroPower(properties, passives, heroBaseProperties(g_hero_k.at(hero.id)));
}

std::vector<cs_battle_legion_info> npcLegions(std::uint16_t armyId, bool scriptLegions) {
    std::vector<cs_battle_legion_info> legions;
    for (const g_battle_legions* row : g_battle_legions_k.rowsOf(armyId)) {
        // Comparing with the flag splits an army's rows into two disjoint sets: with 15 places,
        // pos 14 is in the formation and pos 15 is a script legion.
        if ((row->pos >= formationPlaces) == scriptLegions) legions.push_back(NpcHero(*row).csBattleLegionInfo());
    }
    return legions;
}

}  // namespace

BattleEDHero toBattleEDHero(const cs_hero& hero) {
    BattleEDHero slot{.id = hero.id, .level = hero.level, .stage = hero.stage, .soldier_type = hero.chooes_soldier};
    const auto takePassive = [&](std::size_t index, std::uint32_t& id, std::uint8_t& level) {
        // A missing entry leaves the slot at unsetSkill, not at 0, so a hero without listed
        // passives still gets its template's own passive in the first slot.
        if (index >= hero.passively_skill_l.size()) return;
        id = hero.passively_skill_l[index].skill_id;
        level = hero.passively_skill_l[index].skill_level;
    };
    takePassive(0, slot.passively_skill0, slot.passively_skill0_level);
    takePassive(1, slot.passively_skill1, slot.passively_skill1_level);
    takePassive(2, slot.passively_skill2, slot.passively_skill2_level);
    return slot;
}

cs_battle_player_info makeArmy(std::span<const BattleEDHero> lineUp, std::span<const PropertyMap> properties) {
    cs_battle_player_info army;
    for (size_t place = 0; place < lineUp.size(); ++place) {
        const BattleEDHero& hero = lineUp[place];
        if (hero.id == 0) continue;
        // Worked out once and passed on through a source that ignores its argument, so the
        // legion's values and its power rest on the same sum.
        const PropertyMap sum =
            place < properties.size() ? properties[place] : unequippedProperties(toOfflineHero(hero));
        const int line = static_cast<int>(place) % BattleField::LINE_NUM;
        const int row = static_cast<int>(place) / BattleField::LINE_NUM;
        army.legions.push_back(getCSBattleLegionInfo(hero, line, row, [&](const OfflineHero&) { return sum; }));
        army.legions.back().power = powerOf(hero, army.legions.back(), sum);
    }
    return army;
}

cs_battle_player_info makeNpcArmy(std::uint16_t armyId) {
    return {.legions = npcLegions(armyId, false), .legions_id = armyId};
}

cs_battle_field_info makeBattleRecord(E_g_battle_type type, std::string map, cs_battle_player_info attacker,
                                      cs_battle_player_info defender, Random& random) {
    const g_battle_type& settings = g_battle_type_k.at(type);
    cs_battle_field_info record;
    record.battle_type = settings.id;
    record.map = std::move(map);
    record.bgm = settings.bgm;
    record.duration = settings.duration;
    record.is_show_stars = settings.is_show_stars == 1;
    record.isPlayerOff = true;
    record.off_player = std::move(attacker);
    record.def_player = std::move(defender);
    record.win_condition.type = idOf(E_g_battle_win_condition_type::kill_all);
    record.pvp_multiple = 1;
    // Takes 100 draws from `random`, so what the caller draws next depends on this loop.
    for (int i = 0; i < poolSize; ++i) record.randoms.push_back(static_cast<std::uint8_t>(random.range(0, 100)));
    return record;
}

cs_battle_field_info makeBattleRecord(E_g_battle_type type, std::uint16_t battleId, cs_battle_player_info attacker,
                                      Random& random) {
    const g_battle& battle = g_battle_k.at(battleId);
    cs_battle_player_info defender = makeNpcArmy(battle.hero_legions_id);
    // Name and icon have to be set before the side is moved into the record.
    defender.name = battle.boss_name;
    defender.icon = battle.faction_icon;

    cs_battle_field_info record = makeBattleRecord(type, battle.map, std::move(attacker), std::move(defender), random);
    record.name = battle.name;
    record.battle_id = battleId;
    record.script = battle.script;
    record.script_legions = npcLegions(battle.hero_legions_id, true);
    // Replaces the kill-all rule set by the general overload.
    record.win_condition = {battle.win_condition_type, battle.win_condition_value0};
    record.data_collection_type = battle.data_collect_type;
    record.recommend_power = battle.power;
    return record;
}

}  // namespace legions
