#pragma once

#include "heroes/model/hero_state.h"

namespace legions {

/// The words of the refusals of wearing gear and of raising all that is worn.
inline constexpr RefusalWords wearWords{"ui_failTips_heroWear_"};

class HeroMagicWeaponState;

/// What a hero wears: equipment, treasures and jades, and putting them on and taking them off:
/// `hero.growth<HeroWearing>()`. The "ghost" operations leave the choice to the server. The slots themselves are read
/// from the hero.
class HeroWearing : public HeroFamily {
public:
    LEGIONS_MEMBER_ENUM(E_CanWearHeroEquip, int, OK, NotHaveHeroEquip, NotInBattleArray, NotSameAtkType);
    LEGIONS_MEMBER_ENUM(E_CanGhostWear, int, OK, NotInBattleArray, AllEquiped, CanNotGhostWear);
    LEGIONS_MEMBER_ENUM(E_CanGhostLevelup, int, OK, CanNotGhost, NotHaveEquip, NotEnoughMoney);
    LEGIONS_MEMBER_ENUM(E_CanWearHeroMagicWeapon, int, OK, NotHaveHeroMagicWeapon, CanNotWearSameWeapon, Error);
    LEGIONS_MEMBER_ENUM(CanGhostSetJade, int, OK, FunctionNotOpen, HeroStageNotEnough, NotHaveJade);
    LEGIONS_MEMBER_ENUM(CanGhostUnsnatchJade, int, OK, FunctionNotOpen, HeroStageNotEnough, NotHaveCanUnsnatchJade);

    using HeroFamily::HeroFamily;

    bool HasAllEquip() const;
    bool HasAllTreasure() const;
    TemplateIds equipIdL() const;
    TemplateIds magicWeaponIdL() const;
    std::vector<EquipPtr> equipStateL() const;
    /// Empty for a hero that is not the player's.
    std::vector<TreasurePtr> magicWeaponStateL() const;
    static E_g_hero_magic_weapon_type getWeaponTypeBySlot(E_g_hero_magic_weapon_slot slot);

    /// Suits count only for the player's own heroes.
    uint8_t suitsConformN(const g_hero_equip_suits& suit) const;
    /// How many of these it wears.
    uint8_t GetSuitActiveNum(const TemplateIds& suitEquips) const;

    E_CanWearHeroEquip canWearHeroEquip(uint64_t guid) const;
    void wearHeroEquip(uint64_t guid, Answer answered) const;
    bool CanEquipThisTreasure(const HeroMagicWeaponState& treasure, E_g_hero_magic_weapon_slot slot) const;
    E_CanWearHeroMagicWeapon canWearHeroMagicWeapon(uint64_t guid, E_g_hero_magic_weapon_slot slot) const;
    void wearHeroMagicWeapon(uint64_t guid, E_g_hero_magic_weapon_slot slot, Answer answered) const;

    E_CanGhostWear canGhostWear() const;
    void ghostWear(Answer answered) const;
    bool canghostDownWear() const;
    void ghostDownWear(Answer answered) const;
    /// Guid 0 means all that it wears.
    E_CanGhostLevelup canGhostLevelup(uint64_t equipGuid = 0) const;
    /// That check as a verdict: a lack of money is told as such.
    Verdict mayGhostLevelup(uint64_t equipGuid = 0) const;
    void ghostLevelup(Answer answered, uint64_t equipGuid = 0) const;

    CanGhostSetJade IsCanGhostSetJade() const;
    CanGhostUnsnatchJade IsCanGhostUnsnatchJade() const;
    void herokMagicItemGoustSetJade(Answer answered) const;
    void herokMagicItemGoustUnsnatchJade(Answer answered) const;
};

}  // namespace legions
