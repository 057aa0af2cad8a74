/*
 * Turns three kinds of line-up into the same preview entries: rows of the tables, the tips record
 * and a player's battle record. Each path starts from tipOfHero, which fills in stage, name and
 * power, and then adds the skills through skillInfo. The table and player paths place their
 * legions into a fixed set of 15 boxes by position, while the tips record is taken over entry by
 * entry, so its length decides the length of the result.
 */
#include "battle/formation/panels/embattle_tips.h"

#include <algorithm>
#include <utility>

#include "heroes/model/hero_util.h"
#include "protocol/records.h"
#include "tables/rows.h"

namespace legions::UITools {
namespace {

constexpr int lineCount = 5;
constexpr int boxCount = 15;
// Marks a skill column that was left unset. It differs from 0, which stays 0 and so overrides the
// hero's own skill.
constexpr uint32_t noSkill = UINT32_MAX;

uint32_t skillOr(uint32_t skillId, uint32_t otherwise) {
    return skillId == noSkill ? otherwise : skillId;
}

// The stage starts at the highest the hero can reach; a caller whose source knows the real stage
// overwrites it.
SkillTipsInfo tipOfHero(uint16_t heroId, int64_t power) {
    return {.stage = HeroUtil::GetHeroMaxStage(heroId), .heroName = g_hero_k.at(heroId).name1, .power = power};
}

SkillTipsInfo tipOf(const cs_ba_tips_hero& hero) {
    SkillTipsInfo tip = tipOfHero(hero.hero_id, hero.power);
    // A stage of 0 counts as not told, so the highest stage from tipOfHero stays.
    if (hero.hero_stage != 0) tip.stage = hero.hero_stage;
    tip.active = skillInfo(hero.activelySkill_id, 1);
    tip.passivity = {skillInfo(hero.passivelySkill0_id, hero.passivelySkill0_level),
                     skillInfo(hero.passivelySkill1_id, hero.passivelySkill1_level),
                     skillInfo(hero.passivelySkill2_id, hero.passivelySkill2_level),
                     skillInfo(hero.passivelySkill3_id, hero.passivelySkill3_level)};
    return tip;
}

// The record's skills come as one list: active ones go to the single active entry, where a later
// one replaces an earlier one, and the rest keep their order in the record.
SkillTipsInfo tipOf(const cs_battle_legion_info& legion) {
    SkillTipsInfo tip = tipOfHero(legion.template_id, legion.power);
    for (const cs_battle_skill& skill : legion.skills) {
        if (skill.isActive) {
            tip.active = skillInfo(skill.id, 1);
        } else {
            tip.passivity.push_back(skillInfo(skill.id, skill.level));
        }
    }
    return tip;
}

/// Of two legions in one box the first counts.
bool isFree(const LineUpTips& tips, int box) {
    return box >= 0 && box < boxCount && !tips[box];
}

}  // namespace

SkillTipsInfo::SkillInfo skillInfo(uint32_t skillId, uint8_t level) {
    const g_hero_skill* skill = g_hero_skill_k.find(skillId);
    // The level is kept although the id stays 0, so four passive skills make four entries even if
    // some are unknown.
    if (!skill) return {.lv = level};
    return {.id = skill->id, .rarity = skill->rarity, .lv = level, .name = skill->name};
}

std::vector<const g_battle_legions*> GetLegionsStatL(uint32_t lineUpId) {
    return g_battle_legions_k.filter(
        [id = static_cast<uint16_t>(lineUpId)](const g_battle_legions& row) { return row.id == id; });
}

std::optional<SkillTipsInfo> getSkillTipsInfo(const g_battle_legions* legion) {
    if (!legion) return std::nullopt;
    const g_hero& hero = g_hero_k.at(legion->hero_id);
    SkillTipsInfo tip = tipOfHero(legion->hero_id, HeroUtil::calcHeroPower(*legion));
    if (!legion->hero_name.empty()) tip.heroName = legion->hero_name;
    tip.active = skillInfo(skillOr(legion->hero_actively_skill_id, hero.actively_skill), 1);
    // Just the first passive slot falls back to the hero's own skill; the other three fall back to
    // 0.
    tip.passivity = {
        skillInfo(skillOr(legion->hero_passively_skill0_id, hero.passively_skill), legion->hero_passively_skill0_level),
        skillInfo(skillOr(legion->hero_passively_skill1_id, 0), legion->hero_passively_skill1_level),
        skillInfo(skillOr(legion->hero_passively_skill2_id, 0), legion->hero_passively_skill2_level),
        skillInfo(skillOr(legion->hero_passively_skill3_id, 0), legion->hero_passively_skill3_level)};
    return tip;
}

LineUpTips embattleTips(uint32_t lineUpId) {
    LineUpTips tips(boxCount);
    for (const g_battle_legions* legion : GetLegionsStatL(lineUpId)) {
        if (isFree(tips, legion->pos)) tips[legion->pos] = getSkillTipsInfo(legion);
    }
    return tips;
}

LineUpTips mazeEmbattleTips(uint32_t lineUpId, const std::vector<E_g_battle_prop>&, float) {
    return embattleTips(lineUpId);
}

LineUpTips embattleTips(const cs_ba_tips& tips) {
    LineUpTips made;
    for (const cs_ba_tips_hero& hero : tips.tips) {
        made.push_back(hero.hero_id == 0 ? std::nullopt : std::optional(tipOf(hero)));
    }
    return made;
}

SkillTipsInfo pickedHeroTips(const cs_ba_tips_hero& hero) {
    SkillTipsInfo tip = tipOfHero(hero.hero_id, hero.power);
    // The stage is taken as it stands, 0 included, unlike in tipOf.
    tip.stage = hero.hero_stage;
    if (hero.activelySkill_id != 0) tip.active = skillInfo(hero.activelySkill_id, 1);
    const std::pair<uint32_t, uint8_t> passive[] = {{hero.passivelySkill0_id, hero.passivelySkill0_level},
                                                    {hero.passivelySkill1_id, hero.passivelySkill1_level},
                                                    {hero.passivelySkill2_id, hero.passivelySkill2_level},
                                                    {hero.passivelySkill3_id, hero.passivelySkill3_level}};
    for (const auto& [id, level] : passive) {
        if (id != 0) tip.passivity.push_back(skillInfo(id, level));
    }
    return tip;
}

LineUpTips embattleTips(const cs_battle_player_info& player) {
    LineUpTips tips(boxCount);
    for (const cs_battle_legion_info& legion : player.legions) {
        const int box = legion.line + legion.line_row * lineCount;
        if (isFree(tips, box)) tips[box] = tipOf(legion);
    }
    return tips;
}

}  // namespace legions::UITools
