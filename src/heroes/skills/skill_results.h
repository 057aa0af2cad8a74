/*
 * Names the answers of the checks for replacing and raising a passive skill, OK being the one that
 * refuses nothing.
 */
#pragma once

#include "base/text/enum_names.h"

namespace legions {

// LessThanCurrentLevel is what the tower's export check looks for; SkillItem's own check does not
// return it.
LEGIONS_ENUM(E_CanReplacePassivelySkill, int, OK, NotOpen, SlotIsLock, NotHaveHero, NotEnoughItem, NotReplaceEmpty,
             NotEnoughRes, NotAllowSameSkillId, NotEnoughCondition, NotHaveSlot, NotNormal, CanNotReplace, IsProtect,
             SkillCardUseAmulet, StoneOverflow, LessThanCurrentLevel, SourceNotHaveThieSkill, IsMonsterSkill,
             SameTemplateId);

LEGIONS_ENUM(E_CanPassivelySkillLevelup, int, OK, NotOpen, SlotIsLock, NotHaveHero, NotSameSkillId, WasEmpty,
             NotEnoughRes, NotHaveSlot, CanNotLevelup, IsProtect, IsMonsterSkill);

}  // namespace legions
