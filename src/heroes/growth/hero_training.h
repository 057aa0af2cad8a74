#pragma once

#include "heroes/model/hero_state.h"

namespace legions {

/// The words of the training's refusals.
inline constexpr RefusalWords trainWords{"ui_failTips_heroTrain_"};

/// A hero's experience and level, feeding other heroes to it, its protection, and whether it may be used up by the
/// growth of another: `hero.growth<HeroTraining>()`.
class HeroTraining : public HeroFamily {
public:
    LEGIONS_MEMBER_ENUM(E_CanAddExp, int, OK, IsZeroCnt, NotHaveHero, InvalidBattleArray, CanNotByTrain, NotEnoughMoney,
                        AlreadyMaxLevel);

    using HeroFamily::HeroFamily;

    static const g_hero_level* getLvlStat(int level) { return g_hero_level_k.find(level); }
    const g_hero_level* levelStat() const { return getLvlStat(hero_.level()); }
    uint32_t needExp() const { return g_hero_level_k.at(hero_.level()).need_exp; }
    /// What it is worth when fed to another hero, and when recycled.
    uint32_t GetHeroExp() const;
    uint32_t DisintegrateAffordExp() const;

    /// Neither protected nor in a line-up other than the competition's.
    bool CanBeDestroy() const;
    bool CanDelete() const { return CanBeDestroy(); }
    bool CanDisintegrate() const { return CanBeDestroy(); }
    bool CanBeTrain() const;
    bool CanBeUpgrade() const;
    bool CanRetainPiece() const;
    bool HasEducated() const;

    E_CanAddExp canUseExpItem(const Guids& heroGuidL) const;
    /// That check as a verdict: a lack of money is told as such.
    Verdict mayAddExp(const Guids& heroGuidL) const;
    void addExp(const Guids& heroGuidL, Answer answered) const;
    /// Switches the protection on or off.
    void setProtect(Answer answered) const;
};

}  // namespace legions
