#pragma once

#include "heroes/model/hero_state.h"

namespace legions {

/// The words of the breakthrough's refusals.
inline constexpr RefusalWords breakthroughWords{"ui_failTips_heroBreak_"};

struct ItemNeeds;

/// A hero's stages, and breaking through to the next with items and other heroes:
/// `hero.growth<HeroBreakthrough>()`.
class HeroBreakthrough : public HeroFamily {
public:
    LEGIONS_MEMBER_ENUM(E_CanUpgradeStage, int, OK, alreadyMax, notEnoughItem, notEnoughLevel, InBattleArray,
                        isSameGuid, isNotUse, notUpgradeCard, notNormalCard, notUseUpgradeCard, notSameRarity,
                        notEnoughProtectItem, notUseProtectItem, useHeroCntOver, NotZero, notNormal, UseHeroErr);

    using HeroFamily::HeroFamily;

    /// Null when the hero has no such stage.
    const g_hero_stage* getStageStat(int stage) const;
    const g_hero_stage* stageStat() const { return getStageStat(hero_.stage()); }
    const g_hero_stage* nextStageStat() const { return getStageStat(hero_.stage() + 1); }
    std::pair<const g_hero_stage_condition&, const g_hero_stage_consumption&> stageConditionStat() const;
    uint8_t stageMax() const;
    /// The stage that its level would allow.
    uint8_t currStageMax() const;
    ItemNeeds stageItemNeeds() const;
    static uint8_t stageAddExpUseHeroCntMax();
    uint32_t AffordStageExp(const HeroState& other) const;
    uint32_t HerosAffordStageExp(const Guids& heroGuidL) const;
    bool UpgradeNeedCards() const;

    E_CanUpgradeStage CanStageUpgradeLimit() const;
    E_CanUpgradeStage CanStageUpgradeConsume(const Guids& useHeroGuidL) const;
    E_CanUpgradeStage canStageUpgrade(const Guids& useHeroGuidL) const;
    void upgradeStage(Answer answered, const Guids& useHeroGuidL) const;
};

}  // namespace legions
