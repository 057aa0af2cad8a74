#pragma once

#include "heroes/heroes_fwd.h"
#include "heroes/skills/skill_results.h"
#include "player/state/outcome.h"
#include "protocol/messages/hero.h"
#include "protocol/records_fwd.h"
#include "tables/enums.h"
#include "tables/rows_fwd.h"

namespace legions {

/// One passive slot of a hero, with the skill that it held when it was asked for. It keeps its hero alive.
/// In a replacement or level-up this slot receives, and `source` is the slot of the hero that is used up.
class SkillItem {
public:
    using Consume = E_g_hero_skill_consume_type;

    SkillItem(cs_hero_passively_skill skill, uint8_t slot, std::shared_ptr<const HeroState> hero)
        : csSkill_(skill), slot_(slot), hero_(std::move(hero)) {}

    const HeroState& hero() const { return *hero_; }
    uint8_t Slot() const { return slot_; }
    uint8_t page() const;
    bool isSkillEye() const;

    const cs_hero_passively_skill& csSkill() const { return csSkill_; }
    uint32_t skill_id() const { return csSkill_.skill_id; }
    /// Skill cards and monster cards always teach level 1.
    uint8_t skill_level() const;

    /// Null, null and 0 for an empty slot.
    const g_hero_skill* skilData() const;
    const g_hero_skill_rarity* skillRarityStat() const;
    uint32_t getSkillTemplateId() const;

    bool isUnlockPassivelySlot() const;
    /// Whether the hero's rarity has this slot at all.
    bool isHavePassivelySlot() const;
    /// As a fresh recruit has it.
    bool is_initial() const;
    /// The skill of one of the four beasts.
    static bool isMonsterSkill(uint32_t skillId);

    /// 1 when a diamond attempt would complete the guarantee; 0 without a skill or a row of chances.
    float getSkillReplaceProb(Consume consumeType, const SkillItem& source) const;
    float getSkillLevelupProb(Consume consumeType, const SkillItem& source) const;
    uint16_t useStoneMaxNum(const SkillItem& source) const;

    E_CanReplacePassivelySkill canReplacePassivelySkill(Consume consumeType, bool isUseAmulet, uint16_t useStoneNum,
                                                        const SkillItem& source, bool useDiamondReal) const;
    E_CanPassivelySkillLevelup canPassivelySkillLevelup(const SkillItem& source, Consume consumeType,
                                                        bool useDiamondReal) const;

    /// These send without a check. The answer tells whether the roll succeeded.
    void passivelySkillReplace(const SkillItem& source, Consume consumeType, bool isUseAmulet, uint16_t useStoneNum,
                               VerdictWith<cs_bool> answered) const;
    void passivelySkillLevelup(uint64_t useHeroGuid, Consume consumeType, VerdictWith<cs_bool> answered) const;

private:
    bool pageHolds(uint32_t skillId) const;
    float baseChance(Consume consumeType, float chance, float extra) const;
    int guaranteeFactor(E_g_activity_type doubling) const;
    bool canAfford(Consume consumeType, uint32_t money, uint32_t diamonds, bool useDiamondReal) const;

    cs_hero_passively_skill csSkill_;
    uint8_t slot_;
    std::shared_ptr<const HeroState> hero_;
};

}  // namespace legions
