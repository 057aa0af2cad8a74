#pragma once

#include <string>

#include "base/events/hook.h"
#include "heroes/heroes_fwd.h"
#include "tables/enums.h"

/// What the hero cards and their windows ask of recruitment and of the windows that train heroes.
namespace legions::CardHooks {

/// Of the player's pool of that kind: whether it yields a hero or a hero's pieces, and whether that hero is limited.
LEGIONS_HOOK(poolHasHero, bool(E_g_card_set, uint16_t heroId));
LEGIONS_HOOK(poolHasPiece, bool(E_g_card_set, uint16_t pieceId));
LEGIONS_HOOK(isLimited, bool(E_g_card_set, uint16_t heroId));
/// The key of the help text of the activity pool's present rotation.
LEGIONS_HOOK(activityPoolDesc, std::string());

/// Opens "UI_Generalis_CardBook_Takeout".
LEGIONS_HOOK(openCardBookTakeout, void(uint16_t heroId));
/// Opens "UI_PrestigeRecovery".
LEGIONS_HOOK(openPieceRecovery, void(uint16_t pieceId));
/// Opens "UI_HeroComment".
LEGIONS_HOOK(openHeroComment, void(uint16_t heroTemplateId));
/// Opens "UI_HeroDetails" at its statistics, without the ways to get the hero.
LEGIONS_HOOK(openHeroDetails, void(HeroPtr));
/// Opens "UI_HeroPassivelySkillUpDate" on a passive slot, counted from 1 across the pages.
LEGIONS_HOOK(openSkillLevelUp, void(HeroPtr, uint8_t slot));
/// Opens "UI_Hero_SkyEye".
LEGIONS_HOOK(openSkyEye, void(HeroPtr));
/// Opens "UI_HeroEquipmentDetails" on a piece as its owner has it, such as another player's in a chat link.
LEGIONS_HOOK(openEquipState, void(EquipPtr, bool showTrace));
LEGIONS_HOOK(openTreasureState, void(TreasurePtr, bool showTrace));
/// Opens "UI_SkillTowerMonsterTips".
LEGIONS_HOOK(openSkillTowerMonsterTips, void());
/// Opens "UI_HeroPassivelySkillDesc1" for an active skill, else "UI_HeroPassivelySkillDesc".
LEGIONS_HOOK(openSkillDesc, void(uint32_t skillId, uint8_t level, bool isActive));

}  // namespace legions::CardHooks
