#pragma once

#include "heroes/model/hero_state.h"

namespace legions {

/// The words of the destiny's refusals.
inline constexpr RefusalWords destinyWords{"ui_failTips_destiny_"};
/// The words of a refused combination of special cards.
inline constexpr RefusalWords combineCardWords{"ui_failTips_combineExpCard_"};

/// A hero's destiny, the geniuses that its stages bring, and combining copies of special cards:
/// `hero.growth<HeroDestiny>()`. The destiny entries and the geniuses themselves are read from the hero.
class HeroDestiny : public HeroFamily {
public:
    LEGIONS_MEMBER_ENUM(E_CanComprehend, int, OK, NotEnoughItemOrResource, ChoosePropInLockList, PropOverflowLimit,
                        Error);

    using HeroFamily::HeroFamily;

    /// The items that one comprehension takes; every locked entry makes it dearer.
    uint8_t comprehendItemCount() const;
    E_CanComprehend CanComprehend(bool useDiamondReal) const;
    void Comprehend(Answer answered) const;
    void GhostComprehend(Answer answered) const;
    void LockDestiny(Answer answered, uint8_t propId, bool isLock) const;

    /// The geniuses that it has at that stage.
    std::vector<const g_hero_genius_template*> heroHaveGenius(uint8_t targetStage) const;

    static bool CanCombineSpecialCard();
    static void CombineSpecialCard(VerdictWith<cs_rewards> answered);
};

}  // namespace legions
