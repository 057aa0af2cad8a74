#pragma once

#include "heroes/model/hero_state.h"
#include "player/state/outcome.h"

namespace legions {

/// The words of the soldiers' refusals: their training, whose rows are also the server's, wearing a piece, wearing
/// all at once, and combining a piece.
inline constexpr RefusalWords soldiersWords{"ui_failTips_soldiers_"};
inline constexpr RefusalWords soldierWearWords{"ui_failTips_soldierEquipWar_"};
inline constexpr RefusalWords soldierGhostWords{"ui_hero_troops_failTips_oneButton_"};
inline constexpr RefusalWords soldierCompoundWords{"ui_failTips_soldierCompound_"};

/// The soldiers that a hero leads: their gear, their training and what they add to the hero:
/// `hero.growth<HeroSoldiers>()`. `type` is a soldier type, `index` one of its four places for gear, from 1. Which
/// soldiers the hero has and leads is read from the hero.
class HeroSoldiers : public HeroFamily {
public:
    // These have `ok` last.
    LEGIONS_MEMBER_ENUM(Hero_soldiers, int, not_levelUpInfo, not_meet_soldiers_level, not_need_equip, not_icon,
                        not_sum_hero, is_max_level, not_hero_level, is_lock, ok);
    LEGIONS_MEMBER_ENUM(Hero_soldiers_wear, int, not_item, not_meet_level, already_wear_equip, not_meet_soldiers_level,
                        not_meet_hero_level, soldiers_not_wear_equip, not_hero_level, is_lock, ok);
    LEGIONS_MEMBER_ENUM(Ghost_Wear, int, already_wear_equip, not_item, not_meet_soldiers_level, not_meet_hero_level,
                        soldiers_not_wear_equip, not_hero_level, is_lock, ok);
    LEGIONS_MEMBER_ENUM(compound_soldiers_equip, int, not_compound, HaveNoCoin, not_item, ok);

    using HeroFamily::HeroFamily;

    /// Null without a record of that type.
    const cs_hero_soldier* get_soldier(uint8_t type) const;
    bool get_soldier_isUnlock(uint8_t type) const;
    uint8_t soldiers_level(uint8_t type) const;
    static uint8_t get_max_soldiers_level();
    bool soldiers_is_unlock(uint8_t type) const;
    bool is_meet_soldiers_level(uint8_t type) const;
    /// Item ids, with 0 for an empty place: what the soldiers wear, and what their next step asks for.
    std::array<uint16_t, 4> get_all_soldiers_equip(uint8_t type) const;
    std::array<uint16_t, 4> neededSoldiersEquip(uint8_t type) const;
    uint16_t findSordiersEquip(uint8_t type, uint8_t index) const;
    /// How many substitute items stand in for one copy of this hero.
    uint32_t get_one_hero_item() const;

    std::vector<PropertyMap> get_soldiers_property(uint8_t type) const;
    PropertyMap amend_property(uint8_t type) const;
    /// For display: a plain sum, which may be negative.
    PropertyMap get_all_soldiers_property(uint8_t type) const;

    Hero_soldiers can_sodiers_levelup(const Guids& heroL, uint8_t type) const;
    /// That check as a verdict: a lack of the step's currency is told as such.
    Verdict mayLevelupSoldiers(const Guids& heroL, uint8_t type) const;
    void request_levelup_soldiers(Answer answered, const Guids& heroL, uint8_t type) const;
    void request_soldiers_change(Answer answered, uint8_t type) const;
    Hero_soldiers_wear can_wear(uint16_t itemId, uint8_t type, uint8_t index) const;
    void request_soldiers_wear(Answer answered, uint16_t itemId, uint8_t type, uint8_t index) const;
    Ghost_Wear can_ghost(uint8_t type) const;
    void request_ghost_wear(Answer answered, uint8_t type) const;
    compound_soldiers_equip can_compound_soldiers_equip(uint16_t itemId) const;
    void request_compound_soldiers_equip(Answer answered, uint16_t itemId) const;

private:
    /// The currency of the type's next step, or of its activation.
    E_g_res_type stepCurrency(uint8_t type) const;
    bool hasHeroesToTrainSoldiers(size_t chosen, uint32_t needed) const;
};

}  // namespace legions
