#pragma once

#include <string>

#include "base/events/hook.h"
#include "heroes/heroes_fwd.h"
#include "tables/enums.h"

/// What the hero cards and their windows ask of recruitment and of the windows that train heroes.
namespace legions::CardHooks {

/// Of the player's pool of that kind: whether it yields a hero or a hero's pieces, and whether that hero is limited.
inline constinit Hook<bool(E_g_card_set, uint16_t heroId)> poolHasHero;
inline constinit Hook<bool(E_g_card_set, uint16_t pieceId)> poolHasPiece;
inline constinit Hook<bool(E_g_card_set, uint16_t heroId)> isLimited;
/// The key of the help text of the activity pool's present rotation.
inline constinit Hook<std::string()> activityPoolDesc;

/// Opens "UI_Generalis_CardBook_Takeout".
inline constinit Hook<void(uint16_t heroId)> openCardBookTakeout;
/// Opens "UI_PrestigeRecovery".
inline constinit Hook<void(uint16_t pieceId)> openPieceRecovery;
/// Opens "UI_HeroComment".
inline constinit Hook<void(uint16_t heroTemplateId)> openHeroComment;
/// Opens "UI_HeroDetails" at its statistics, without the ways to get the hero.
inline constinit Hook<void(HeroPtr)> openHeroDetails;
/// Opens "UI_HeroPassivelySkillUpDate" on a passive slot, counted from 1 across the pages.
inline constinit Hook<void(HeroPtr, uint8_t slot)> openSkillLevelUp;
/// Opens "UI_Hero_SkyEye".
inline constinit Hook<void(HeroPtr)> openSkyEye;
/// Opens "UI_SkillTowerMonsterTips".
inline constinit Hook<void()> openSkillTowerMonsterTips;
/// Opens "UI_HeroPassivelySkillDesc1" for an active skill, else "UI_HeroPassivelySkillDesc".
inline constinit Hook<void(uint32_t skillId, uint8_t level, bool isActive)> openSkillDesc;

}  // namespace legions::CardHooks
