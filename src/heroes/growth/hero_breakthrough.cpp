// A hero's stages, and breaking through to the next.
#include "heroes/growth/hero_breakthrough.h"

#include "base/math/capped_sum.h"
#include "heroes/collections/hero_roster.h"
#include "heroes/growth/hero_training.h"
#include "heroes/model/growth_rules.h"
#include "heroes/model/hero_util.h"
#include "player/items/item_needs.h"
#include "player/state/operation.h"
#include "protocol/messages/hero_growth.h"
#include "tables/rows.h"

namespace legions {

// Uses find, so a stage without a row gives null. CanStageUpgradeLimit depends on this to
// recognise the last stage.
const g_hero_stage* HeroBreakthrough::getStageStat(int stage) const {
    return g_hero_stage_k.find(hero_.hero_id(), stage);
}

// Both rows are those of the present stage, which describe the step to the next one. They are
// looked up with at, so the stage must have a row in each table; the pair holds references, not
// copies.
std::pair<const g_hero_stage_condition&, const g_hero_stage_consumption&> HeroBreakthrough::stageConditionStat() const {
    return {g_hero_stage_condition_k.at(hero_.stage()), g_hero_stage_consumption_k.at(hero_.rarity(), hero_.stage())};
}

uint8_t HeroBreakthrough::stageMax() const {
    return highestOf(g_hero_stage_k, &g_hero_stage::stage,
                     [&](const auto& row) { return row.hero_id == hero_.hero_id(); });
}

// Row `from` holds the level needed to go from that stage to the next. At stage 1 of 4, with
// needed levels 10, 20 and 30 and a hero of level 25, rows 1 and 2 pass and the result is 3. A
// hero already at its last stage skips the loop and gets its own stage back.
uint8_t HeroBreakthrough::currStageMax() const {
    uint8_t reach = hero_.stage();
    for (uint8_t from = hero_.stage(), last = stageMax(); from < last; ++from) {
        if (hero_.level() >= g_hero_stage_condition_k.at(from).need_hero_level) reach = from + 1;
    }
    return reach;
}

ItemNeeds HeroBreakthrough::stageItemNeeds() const {
    const g_hero_stage_consumption& cost = stageConditionStat().second;
    return {hero_.owner(), {{cost.need_item_id, HeroUtil::RarityConsumeValue(hero_.rarity(), cost.need_value)}}};
}

uint8_t HeroBreakthrough::stageAddExpUseHeroCntMax() {
    return static_cast<uint8_t>(globalCount(E_g_global_var::hero_stage_consume_hero_cnt_max));
}

// Another copy of the same hero, or a card of the upgrade type, is worth the base multiplied by
// the global coefficient; any other hero gives the base alone. With a base of 100 and a
// coefficient of 1.5, a copy would give 150.
uint32_t HeroBreakthrough::AffordStageExp(const HeroState& other) const {
    const uint32_t base = other.rarityStat().afford_stage_exp;
    if (other.hero_id() != hero_.hero_id() && other.type() != E_g_hero_type::upgrade) return base;
    return toInteger<uint32_t>(TableUtil::GetGlobalVarFloat(E_g_global_var::hero_stage_same_coef) *
                               static_cast<float>(base));
}

// Every guid must be in the roster, since at is dereferenced directly. The sum is capped, so a
// long list cannot wrap round to a small number.
uint32_t HeroBreakthrough::HerosAffordStageExp(const Guids& heroGuidL) const {
    uint32_t sum = 0;
    for (const uint64_t guid : heroGuidL)
        sum = cappedSum(sum, AffordStageExp(*hero_.owner().feature<HeroRoster>().at(guid)));
    return sum;
}

bool HeroBreakthrough::UpgradeNeedCards() const {
    return hero_.stageExp() < g_hero_stage_condition_k.at(hero_.stage()).need_exp;
}

HeroBreakthrough::E_CanUpgradeStage HeroBreakthrough::CanStageUpgradeLimit() const {
    return nextStageStat() ? E_CanUpgradeStage::OK : E_CanUpgradeStage::alreadyMax;
}

// The order of the tests decides which reason the player is told: the count of heroes, then this
// hero, its items and its level, and last each hero to be used up. A hero short of both items and
// level therefore hears about the items.
HeroBreakthrough::E_CanUpgradeStage HeroBreakthrough::CanStageUpgradeConsume(const Guids& useHeroGuidL) const {
    using Result = E_CanUpgradeStage;
    if (useHeroGuidL.size() > stageAddExpUseHeroCntMax()) return Result::useHeroCntOver;
    if (!hero_.isNormal()) return Result::notNormalCard;
    const g_hero_stage_condition& condition = stageConditionStat().first;
    // A stage that asks for no experience takes no heroes, so a list that is not empty is refused
    // rather than used up for nothing.
    if (condition.need_exp == 0 && !useHeroGuidL.empty()) return Result::NotZero;
    if (!stageItemNeeds().meet()) return Result::notEnoughItem;
    if (hero_.level() < condition.need_hero_level) return Result::notEnoughLevel;
    for (const uint64_t guid : useHeroGuidL) {
        const HeroPtr used = hero_.owner().feature<HeroRoster>().find(guid);
        if (!used) return Result::UseHeroErr;
        if (guid == hero_.hero_guid()) return Result::isSameGuid;
        // CanBeUpgrade includes CanBeDestroy, so this test must come first to tell a protected or
        // lined-up hero apart from one of the wrong type.
        if (!used->growth<HeroTraining>().CanBeDestroy()) return Result::InBattleArray;
        if (!used->growth<HeroTraining>().CanBeUpgrade()) return Result::notNormal;
    }
    return Result::OK;
}

// The limit comes first, so a hero with no next stage is answered alreadyMax before the condition
// and consumption rows of its stage are read.
HeroBreakthrough::E_CanUpgradeStage HeroBreakthrough::canStageUpgrade(const Guids& useHeroGuidL) const {
    const E_CanUpgradeStage limit = CanStageUpgradeLimit();
    return limit == E_CanUpgradeStage::OK ? CanStageUpgradeConsume(useHeroGuidL) : limit;
}

void HeroBreakthrough::upgradeStage(Answer answered, const Guids& useHeroGuidL) const {
    requestIf<cs_request_type::hero_upgrade_stage>(
        Verdict::of(canStageUpgrade(useHeroGuidL), E_CanUpgradeStage::OK, breakthroughWords),
        {hero_.hero_guid(), useHeroGuidL}, std::move(answered), breakthroughWords);
}

}  // namespace legions
