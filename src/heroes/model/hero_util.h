#pragma once

#include <functional>
#include <string>

#include "heroes/heroes_fwd.h"
#include "tables/enums.h"
#include "tables/rows_fwd.h"
#include "tables/rules/hero_rules.h"
#include "ui/dialogs/dlg_type_with_ignore.h"

/// Rules and texts about heroes that the model and the windows share; see also tables/rules/hero_rules.h.
namespace legions::HeroUtil {

// Limits. Those that count rows stop at the first gap.

uint8_t GetHeroMaxLevel();
/// As far as the player's level allows.
uint8_t GetHeroCanLevelUpMaxLevel(const HeroState& hero);
uint32_t GetHeroLevelNeedExp(const HeroState& hero, uint8_t toLevel);
uint8_t GetHeroTreasureMaxLevel(uint16_t id);
uint8_t GetHeroTreasureCanLevelUpMaxLevel(const HeroMagicWeaponState& treasure);
uint32_t GetHeroTreasureLevelNeedExp(const HeroMagicWeaponState& treasure, uint8_t toLevel);
uint8_t GetHeroMaxStage(uint16_t heroId);
/// The width of the argument chooses: the second counts no further than 20.
uint8_t GetSkillMaxLevel(uint16_t skillId);
uint8_t GetSkillMaxLevel(uint32_t skillId);

constexpr uint32_t GetRetainPieceNeedDiamond() {
    return 100;
}

constexpr uint16_t HeroId2PieceId(uint16_t id) {
    return id;
}

/// Unlike `HeroSkill::getPageBySlot`, 0 for the slots of the sky eye.
uint8_t GetPageBySlot(uint8_t slot);

/// The power of one of the computer's legions.
uint32_t calcHeroPower(const g_battle_legions& legion);

/// The sum of `power` over a list of pointers, of which some may be null.
template <class Entries>
uint32_t calcNpcPowerAll(const Entries& entries) {
    uint32_t sum = 0;
    for (const auto& entry : entries) sum += entry ? entry->power : 0;
    return sum;
}

/// The relations that need this treasure.
std::vector<const g_hero_relation*> GetRelationHerosByMagic(uint16_t treasureId);
float GetHeroBaseAttr(const HeroState& hero, E_g_hero_nature_type type);

// Texts, sounds and icons.

std::string GetHeroName(uint16_t heroId);
void HeroSound(const HeroState* hero, bool isBattle);
const std::string& GetHeroSoldierIcon(const HeroState& hero);
const std::string& GetHeroSoldierIcon(const g_hero& hero);

const g_hero_skill_level& GetSkillState(const g_hero_skill& skill, uint8_t skillLevel);
std::string GetHeroActivelySkillDesc(uint16_t heroId, uint8_t skillLevel);
std::string GetHeroPassivelySkillDesc(uint16_t heroId, uint8_t skillLevel);
/// Only with `applyActively` does the text get the hero's name.
std::string GetSkillDesc(uint16_t heroId, const g_hero_skill& skill, const g_hero_skill_level& level,
                         bool applyActively);
std::string GetProperty(float value, uint8_t percent);
/// Who may learn a passive skill; empty when anybody may.
std::string skillLimint(const g_hero_skill& skill);

// Before heroes are used up.

struct Sacrifice {
    Guids guids;
    bool hasGold = false;
    bool hasPurple = false;
    bool hasEducated = false;
};

Sacrifice GetGuidAndWraningArgs(const std::vector<HeroPtr>& heroes);
/// Asks about precious and about trained ones, if there are any, and goes on when the player agrees.
void DestroyWarning(std::function<void()> goOn, DlgTypeWithIgnore rarityType, DlgTypeWithIgnore educateType,
                    const Sacrifice& sacrifice);
void OpenAutoChoiceOption(const std::string& key, const std::vector<E_g_hero_type>& heroTypes);

}  // namespace legions::HeroUtil
