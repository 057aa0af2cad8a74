#pragma once

#include <optional>

#include "heroes/model/hero_state.h"

namespace legions {

/// A hero's passive skills by the positions at which windows show them, 1 to 12: their slots and pages, the sky eye's
/// button, and replacing and raising a skill: `hero.growth<HeroPassiveSkills>()`. `HeroSkill` has the same by slots;
/// the skills themselves, the page in use and the sky eye's task are read from the hero.
class HeroPassiveSkills : public HeroFamily {
public:
    using Consume = E_g_hero_skill_consume_type;

    using HeroFamily::HeroFamily;

    /// The position that windows give to a place of a page: pages count from 0, places from 1, and every page has as
    /// many positions as the design says (four, the last of them the sky eye's).
    static uint8_t displaySlot(uint8_t page, uint8_t place);
    static uint8_t positionsOnPage();

    void RequestChangeSkillPage(uint8_t page, Answer answered) const;
    uint32_t getSkillGuaranteeValueCurrenReplace(uint32_t skillId, uint8_t position) const;
    uint32_t getSkillGuaranteeValueCurrenLevelup(uint32_t skillId, uint8_t position) const;

    /// None outside 1 to 12.
    std::optional<SkillItem> get_skill_item(uint8_t position) const;
    /// The first slot with this skill on the last page that has it.
    std::optional<SkillItem> get_skill_item_skill(uint32_t skillId) const;
    std::vector<SkillItem> getPageSkillL(uint8_t page) const { return hero_.skillState().pageItems(page); }
    static uint8_t GetPassivelySkillUnlockStage(uint8_t position);
    bool isHavePassivelySlot(uint8_t position) const;

    static bool is_sky_eye(uint8_t position) { return HeroSkill::isSkyEyeSlot(HeroState::analysis_slot(position)); }
    bool is_show_sky_eye_button(uint8_t position) const;

    static bool conformSkillReplaceCondition(uint32_t skillId, uint16_t heroId, const PropertyMap& heroPropertyDict);
    E_CanReplacePassivelySkill replacePassivelySkillCheck(uint32_t useSkillId, uint8_t useSkillLevel,
                                                          uint8_t position) const;
    bool isHaveSameTemplateSkill(uint8_t position, uint32_t skillId) const;
    bool isHaveSameTypeMonsterSkill(uint8_t position, uint32_t skillId) const;

    float getSkillReplaceProb(Consume consumeType, const HeroState& useHero, uint8_t usePosition,
                              uint8_t position) const;
    uint16_t useStoneMaxNum(const HeroState& useHero, uint8_t usePosition, uint8_t position) const;
    E_CanReplacePassivelySkill canReplacePassivelySkill(uint8_t position, uint64_t useHeroGuid, uint8_t usePosition,
                                                        Consume consumeType, bool isUseAmulet, uint16_t useStoneNum,
                                                        bool useDiamondReal) const;
    /// Sends without a check; the answer tells whether the roll succeeded.
    void passivelySkillReplace(uint8_t position, uint64_t useHeroGuid, uint8_t usePosition, Consume consumeType,
                               bool isUseAmulet, uint16_t useStoneNum, VerdictWith<cs_bool> answered) const;

    /// The used hero's highest slot that holds the skill at this position.
    std::optional<SkillItem> getUseSkill(uint8_t position, const HeroState& useHero) const;
    float getSkillLevelupProb(Consume consumeType, const HeroState& useHero, uint8_t position) const;
    E_CanPassivelySkillLevelup canPassivelySkillLevelup(uint8_t position, uint64_t useHeroGuid, Consume consumeType,
                                                        bool useDiamondReal) const;
    /// Sends without a check.
    void passivelySkillLevelup(uint8_t position, uint64_t useHeroGuid, Consume consumeType,
                               VerdictWith<cs_bool> answered) const;
};

}  // namespace legions
