#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/events/hook.h"
#include "tables/enums.h"

namespace legions {
class PlayerState;
}

/// The windows of other features to which items and their cells lead, and what items need to know of the things that
/// those features keep.
namespace legions::ItemHooks {

/// Opens "UI_SourceTrace". The argument is an id, or the type of a resource.
LEGIONS_HOOK(openSourceTrace, void(E_g_trace_type type, std::optional<uint16_t> argument));

/// Opens "UI_DrawCardHeroInfo" on a hero as the table has it.
LEGIONS_HOOK(openHeroInfo, void(uint16_t heroId, bool showTrace));

/// Opens "UI_HeroDetails" at its tab of statistics, on a hero as the table has it and without the ways to get it.
LEGIONS_HOOK(openHeroDetails, void(uint16_t heroId));

/// Opens "UI_HeroPassivelySkillDesc" on the first level of a skill.
LEGIONS_HOOK(openPassiveSkill, void(uint32_t skillId));

/// Open "UI_HeroEquipmentDetails" on equipment or a treasure as the table has it.
LEGIONS_HOOK(openEquipDetails, void(uint16_t equipId, bool showTrace));
LEGIONS_HOOK(openTreasureDetails, void(uint16_t treasureId, bool showTrace));

/// The description of a hero of the skill kind: that of its passive skill at the first level.
LEGIONS_HOOK(skillHeroDesc, std::string(uint16_t heroId));

/// Whether the player has the mount already, so that its pieces make nothing.
LEGIONS_HOOK(hasMount, bool(const PlayerState& player, uint16_t mountId));
/// Whether the player's pieces make one of the treasure now.
LEGIONS_HOOK(canMakeTreasure, bool(const PlayerState& player, uint16_t treasureId));

}  // namespace legions::ItemHooks
