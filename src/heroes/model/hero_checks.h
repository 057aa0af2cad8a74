#pragma once

#include "base/text/enum_names.h"

namespace legions {

/// The results of a hero's checks, named as members of the hero: `HeroState::E_CanWearHeroEquip::OK`.
struct HeroChecks {
    LEGIONS_MEMBER_ENUM(E_CanWearHeroEquip, int, OK, NotHaveHeroEquip, NotInBattleArray, NotSameAtkType);
    LEGIONS_MEMBER_ENUM(E_CanGhostWear, int, OK, NotInBattleArray, AllEquiped, CanNotGhostWear);
    LEGIONS_MEMBER_ENUM(E_CanGhostLevelup, int, OK, CanNotGhost, NotHaveEquip, NotEnoughMoney);
    LEGIONS_MEMBER_ENUM(E_CanWearHeroMagicWeapon, int, OK, NotHaveHeroMagicWeapon, CanNotWearSameWeapon, Error);
    LEGIONS_MEMBER_ENUM(CanGhostSetJade, int, OK, FunctionNotOpen, HeroStageNotEnough, NotHaveJade);
    LEGIONS_MEMBER_ENUM(CanGhostUnsnatchJade, int, OK, FunctionNotOpen, HeroStageNotEnough, NotHaveCanUnsnatchJade);

    // Those of the soldiers have `ok` last.
    LEGIONS_MEMBER_ENUM(Hero_soldiers, int, not_levelUpInfo, not_meet_soldiers_level, not_need_equip, not_icon,
                        not_sum_hero, is_max_level, not_hero_level, is_lock, ok);
    LEGIONS_MEMBER_ENUM(Hero_soldiers_wear, int, not_item, not_meet_level, already_wear_equip, not_meet_soldiers_level,
                        not_meet_hero_level, soldiers_not_wear_equip, not_hero_level, is_lock, ok);
    LEGIONS_MEMBER_ENUM(Ghost_Wear, int, already_wear_equip, not_item, not_meet_soldiers_level, not_meet_hero_level,
                        soldiers_not_wear_equip, not_hero_level, is_lock, ok);
    LEGIONS_MEMBER_ENUM(compound_soldiers_equip, int, not_compound, HaveNoCoin, not_item, ok);
};

}  // namespace legions
