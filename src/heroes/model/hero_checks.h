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
};

}  // namespace legions
