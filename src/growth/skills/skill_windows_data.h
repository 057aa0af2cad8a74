#pragma once

#include <functional>

#include "heroes/heroes_fwd.h"
#include "tables/enums.h"
#include "tables/rows_fwd.h"
#include "ui/windows/open_data.h"

// The open records of the passive skills' windows.
namespace legions {

namespace UI_HeroPassivelySkillDesc {

/// Opens "UI_HeroPassivelySkillDesc": a passive skill at a level, with its numbers at every level.
struct SkillDescData : OpenData {
    SkillDescData() = default;
    SkillDescData(const g_hero_skill& skill, uint8_t level) : Hero_Skill(&skill), Level(level) {}

    const g_hero_skill* Hero_Skill = nullptr;
    uint8_t Level = 1;
};

}  // namespace UI_HeroPassivelySkillDesc

namespace UI_HeroPassivelySkillDesc1 {

/// Opens "UI_HeroPassivelySkillDesc1": an active skill at a level.
struct SkillDescData : UI_HeroPassivelySkillDesc::SkillDescData {
    using UI_HeroPassivelySkillDesc::SkillDescData::SkillDescData;
};

}  // namespace UI_HeroPassivelySkillDesc1

namespace UI_HeroPassivelySkill_SkillTower_Desc {

/// Opens "UI_HeroPassivelySkill_SkillTower_Desc": a skill of the tower at the player's level of it.
struct SkillTowerDescData : OpenData {
    SkillTowerDescData() = default;
    SkillTowerDescData(const g_hero_skill& skill, bool showButtons, bool showFormula)
        : Hero_Skill(&skill), ShowSkillTowerBtn(showButtons), ShowSkillTowerFormula(showFormula) {}

    const g_hero_skill* Hero_Skill = nullptr;
    /// The buttons that raise the skill and pass it on.
    bool ShowSkillTowerBtn = false;
    /// The formula by which the tower unlocks it.
    bool ShowSkillTowerFormula = false;
};

}  // namespace UI_HeroPassivelySkill_SkillTower_Desc

namespace UI_HeroPassivelyStone {

/// Opens "UI_HeroPassivelyStone", where the player chooses how many stones an attempt takes.
struct Data : OpenData {
    /// The count chosen, and the chance that it adds in percent.
    std::function<void(uint32_t count, float bonus)> Num;
    uint32_t Count = 0;
    uint16_t UseMax = 0;
    uint16_t itemID = 0;
    /// The variable whose value is the chance that one stone adds.
    E_g_global_var type = E_g_global_var::skill_replace_stone_item_prob;
};

}  // namespace UI_HeroPassivelyStone

namespace UI_HeroPassivelySkill {

/// Opens "UI_HeroPassivelySkill", which copies a skill of another hero into one of the hero's slots.
struct skilldata : OpenData {
    skilldata() = default;
    skilldata(HeroPtr hero, uint8_t slot, uint8_t page) : state(std::move(hero)), slot(slot), page(page) {}

    HeroPtr state;
    /// The place on the page to choose at once, from 1; 0 for none.
    uint8_t slot = 0;
    uint8_t page = 0;
};

}  // namespace UI_HeroPassivelySkill

namespace UI_HeroPassivelySkillUpDate {

/// Opens "UI_HeroPassivelySkillUpDate", which raises the skill of one slot with a hero that has it too.
struct SkillUpDate : OpenData {
    SkillUpDate() = default;
    SkillUpDate(HeroPtr hero, uint8_t slot) : heroState(std::move(hero)), solt(slot) {}

    HeroPtr heroState;
    /// The slot's position, counted from 1 across the pages.
    uint8_t solt = 0;
};

}  // namespace UI_HeroPassivelySkillUpDate

}  // namespace legions
