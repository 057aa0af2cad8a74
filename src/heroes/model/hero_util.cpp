/*
 * Works out how far heroes, treasures and skills can grow and what experience that takes, and
 * prepares the questions and settings for using heroes up. Limits come from the tables, either by
 * counting rows without a gap or by walking up from the present level until a row asks for a
 * higher player level. The experience functions share one sum over the levels still to pass.
 * Before heroes are used up, GetGuidAndWraningArgs gathers their guids and flags into a Sacrifice,
 * from which DestroyWarning builds its questions. The player's level is read from
 * PlayerState::current() at each call.
 */
#include "heroes/model/hero_util.h"

#include "core/text/string_util.h"
#include "heroes/gear/hero_magic_weapon_state.h"
#include "heroes/growth/hero_training.h"
#include "heroes/model/growth_rules.h"
#include "heroes/model/hero_state.h"
#include "protocol/messages/battle_setup.h"
#include "simulation/records/npc_hero.h"
#include "tables/rows.h"
#include "ui/dialogs/warning_util.h"

namespace legions::HeroUtil {
namespace {

constexpr uint8_t kMostSkillLevelsShown = 20;

// Counts from row 1, so rows 1, 2, 3 and 5 give 3, and an id without a row 1 gives 0. The limit is
// tested before the table, which also keeps the 8-bit count from wrapping past 255.
template <class Table>
uint8_t consecutiveRows(const Table& table, uint32_t id, uint8_t most = UINT8_MAX) {
    uint8_t count = 0;
    while (count < most && table.contains(id, count + 1)) ++count;
    return count;
}

// The row of a level holds what it takes to leave that level, so toLevel itself is not added. From
// level 3 to 5 with needs of 100 and 200 and 40 already held, the result is 300 - 40 = 260.
template <class Grower, class NeedOf>
uint32_t expStillNeeded(const Grower& grower, uint8_t toLevel, NeedOf needOf) {
    uint32_t sum = 0;
    for (uint8_t level = grower.level(); level < toLevel; ++level) sum += needOf(level);
    // The numbers are unsigned, so taking a larger exp() from the sum would wrap round. When
    // toLevel is not above the present level, the sum is 0 and 0 comes back.
    return sum < grower.exp() ? sum : sum - grower.exp();
}

}  // namespace

uint8_t GetHeroMaxLevel() {
    // The table has a row for level 0 too, so 31 rows mean a highest level of 30.
    return static_cast<uint8_t>(g_hero_level_k.size() - 1);
}

uint8_t GetHeroCanLevelUpMaxLevel(const HeroState& hero) {
    // Each row is the condition for leaving its level, so the first one that the player does not
    // meet is where the hero stops. If rows 10 and 11 are met and row 12 is not, a hero of level
    // 10 can reach 12.
    for (uint8_t level = hero.level(); level < GetHeroMaxLevel(); ++level) {
        if (PlayerState::current().level() < g_hero_level_k.at(level).need_player_level) return level;
    }
    return GetHeroMaxLevel();
}

uint32_t GetHeroLevelNeedExp(const HeroState& hero, uint8_t toLevel) {
    return expStillNeeded(hero, toLevel, [](uint8_t level) { return g_hero_level_k.at(level).need_exp; });
}

uint8_t GetHeroTreasureMaxLevel(uint16_t id) {
    return consecutiveRows(g_hero_magic_weapon_levelup_condition_k, id);
}

uint8_t GetHeroTreasureCanLevelUpMaxLevel(const HeroMagicWeaponState& treasure) {
    const auto& conditions = g_hero_magic_weapon_levelup_condition_k;
    // The size of the whole table is only an outer bound; the loop normally ends at a missing row.
    // Adding 1 on the left avoids subtracting from a size of 0.
    for (size_t level = treasure.level(); level + 1 < conditions.size(); ++level) {
        const auto* condition = conditions.find(treasure.id(), level);
        // No row for this level means that no player level holds the treasure back, so its full
        // row count is the answer.
        if (!condition) break;
        if (PlayerState::current().level() < condition->need_player_level) return condition->level;
    }
    return GetHeroTreasureMaxLevel(treasure.id());
}

uint32_t GetHeroTreasureLevelNeedExp(const HeroMagicWeaponState& treasure, uint8_t toLevel) {
    return expStillNeeded(treasure, toLevel, [&](uint8_t level) {
        return g_hero_magic_weapon_levelup_condition_k.at(treasure.id(), level).need_exp;
    });
}

uint8_t GetHeroMaxStage(uint16_t heroId) {
    return consecutiveRows(g_hero_stage_k, heroId);
}

uint8_t GetSkillMaxLevel(uint16_t skillId) {
    return consecutiveRows(g_hero_skill_level_k, skillId);
}

uint8_t GetSkillMaxLevel(uint32_t skillId) {
    // Shares the table with the 16-bit overload, so changing the type of a caller's variable can
    // change the result for a skill with more than 20 levels.
    return consecutiveRows(g_hero_skill_level_k, skillId, kMostSkillLevelsShown);
}

uint8_t GetPageBySlot(uint8_t slot) {
    return HeroSkill::isSkyEyeSlot(slot) ? 0 : HeroSkill::getPageBySlot(slot);
}

uint32_t calcHeroPower(const g_battle_legions& legion) {
    return NpcHero(legion).csBattleLegionInfo().power;
}

std::vector<const g_hero_relation*> GetRelationHerosByMagic(uint16_t treasureId) {
    // The type is tested as well as the id, so that a relation of another kind with the same
    // number in a need value is not taken.
    return g_hero_relation_k.filter([id = treasureId](const g_hero_relation& row) {
        return row.type == E_g_hero_relation_type::hero_magic_weapon &&
               (row.need_value0 == id || row.need_value1 == id || row.need_value2 == id || row.need_value3 == id);
    });
}

float GetHeroBaseAttr(const HeroState& hero, E_g_hero_nature_type type) {
    switch (type) {
        case E_g_hero_nature_type::force: return hero.heroForce();
        case E_g_hero_nature_type::intelligence: return hero.heroIntelligence();
        case E_g_hero_nature_type::morality: return hero.heroMorality();
        case E_g_hero_nature_type::lead: return hero.heroLead();
        case E_g_hero_nature_type::luck: return hero.heroLuck();
    }
    // Reached only for a value that is none of the natures above.
    return 0;
}

// The pointers must not be null, as each is used without a test.
Sacrifice GetGuidAndWraningArgs(const std::vector<HeroPtr>& heroes) {
    Sacrifice sacrifice;
    for (const HeroPtr& hero : heroes) {
        sacrifice.guids.push_back(hero->hero_guid());
        // Experience cards are given up without a question: their guid is already in the list, but
        // they set no flag, even when gold.
        if (hero->type() == E_g_hero_type::exp) continue;
        sacrifice.hasGold |= hero->rarity() == E_g_hero_rarity::gold;
        sacrifice.hasPurple |= hero->rarity() == E_g_hero_rarity::purple;
        // The rarity test comes first, so HeroTraining is asked only about heroes above green.
        sacrifice.hasEducated |=
            hero->rarity() > idOf(E_g_hero_rarity::green) && hero->growth<HeroTraining>().HasEducated();
    }
    return sacrifice;
}

void DestroyWarning(std::function<void()> goOn, DlgTypeWithIgnore rarityType, DlgTypeWithIgnore educateType,
                    const Sacrifice& sacrifice) {
    // Gold wins when both are present, so there is one question about rarity and not two. With
    // neither, the key still ends in purple, but its condition below is false.
    const std::string precious = "ui_warning_" + enumName(rarityType) + "_" + (sacrifice.hasGold ? "gold" : "purple");
    // Both questions are handed over together, each with its condition, its text key and the type
    // under which it can be ignored.
    WarningUtil::DestroyWarning(std::move(goOn),
                                {{sacrifice.hasGold || sacrifice.hasPurple, precious, rarityType},
                                 {sacrifice.hasEducated, "ui_warning_" + enumName(educateType), educateType}});
}

void OpenAutoChoiceOption(const std::string& key, const std::vector<E_g_hero_type>& heroTypes) {
    std::vector<PickData> options;
    // Each type gets its own settings key, made of the shared key and the type's name, so screens
    // with different keys keep separate choices.
    for (const E_g_hero_type type : heroTypes)
        options.push_back({key + enumName(type), StringUtil::ToLocal("ui_autoChoice_hero_" + enumName(type))});
    SettingUtil::OpenAutoChoiceSettings(key, idOf(E_g_hero_rarity::white), idOf(E_g_hero_rarity::gold),
                                        "ui_autoChoice_hero_hasEducate", options);
}

}  // namespace legions::HeroUtil
