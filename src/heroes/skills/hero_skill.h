#pragma once

#include <array>

#include "heroes/skills/skill_item.h"

namespace legions {

/// The twelve passive slots of a hero, in three pages of four, as the hero's record has them.
///
/// Slots 1-3, 4-6 and 7-9 are the pages, and 10, 11 and 12 their fourth places, which the sky eye opens. Windows count
/// positions instead, page after page: position 4 is slot 10. Everything here takes slots.
class HeroSkill {
public:
    static constexpr uint8_t kSlots = 12;
    static constexpr uint8_t kPages = 3;
    using PageSlots = std::array<uint8_t, 4>;

    /// A view of the hero, which must outlive it.
    explicit HeroSkill(const HeroState& hero) : hero_(hero) {}

    static uint8_t slotAt(uint8_t position);
    static uint8_t getPageBySlot(uint8_t slot, bool isPosition = false);
    /// In the order in which they are shown.
    static PageSlots slotsOf(uint8_t page);
    static bool isSkyEyeSlot(uint8_t slot) { return slot >= 10 && slot <= kSlots; }
    static uint8_t GetPassivelySkillUnlockStage(uint8_t slot);

    /// Null for skill 0.
    static const g_hero_skill_rarity* getSkillRarityStat(uint32_t skillId);
    static uint32_t getSkillGuaranteeValueMaxReplace(uint32_t skillId);
    static uint32_t getSkillGuaranteeValueMaxLevelup(uint32_t skillId);

    /// Gives a record twelve slots, and empties those whose skill has no row.
    static void mend(cs_hero& record);

    uint8_t CurrentPage() const;
    const cs_hero_passively_skill& skillIn(uint8_t slot) const;
    SkillItem item(uint8_t slot) const;
    /// Empty for a page that does not exist.
    std::vector<SkillItem> pageItems(uint8_t page) const;
    /// These two are in the order of positions.
    std::vector<SkillItem> getAllSkillL() const;
    std::vector<cs_hero_passively_skill> getPassiveSkills() const;
    /// Those in the unlocked slots of the page in use: what counts for power and in battle.
    std::vector<cs_hero_passively_skill> skillsInForce() const;

    bool hasSlot(uint8_t slot) const;
    bool isUnlocked(uint8_t slot) const;
    /// Whether another slot of this one's page holds a variant of the skill.
    bool pageHasTemplateBeside(uint8_t slot, uint32_t skillId) const;
    bool is_initial() const;

    /// What failed attempts have gathered for a skill on this slot's page.
    uint32_t getSkillGuaranteeValueCurrenReplace(uint8_t slot, uint32_t skillId) const;
    uint32_t getSkillGuaranteeValueCurrenLevelup(uint8_t slot, uint32_t skillId) const;

private:
    const HeroState& hero_;
};

}  // namespace legions
