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
inline constinit Hook<void(E_g_trace_type type, std::optional<uint16_t> argument)> openSourceTrace;

/// Opens "UI_DrawCardHeroInfo" on a hero as the table has it.
inline constinit Hook<void(uint16_t heroId, bool showTrace)> openHeroInfo;

/// Opens "UI_HeroDetails" at its tab of statistics, on a hero as the table has it and without the ways to get it.
inline constinit Hook<void(uint16_t heroId)> openHeroDetails;

/// Opens "UI_HeroPassivelySkillDesc" on the first level of a skill.
inline constinit Hook<void(uint32_t skillId)> openPassiveSkill;

/// Open "UI_HeroEquipmentDetails" on equipment or a treasure as the table has it.
inline constinit Hook<void(uint16_t equipId, bool showTrace)> openEquipDetails;
inline constinit Hook<void(uint16_t treasureId, bool showTrace)> openTreasureDetails;

/// The description of a hero of the skill kind: that of its passive skill at the first level.
inline constinit Hook<std::string(uint16_t heroId)> skillHeroDesc;

/// Whether the player has the mount already, so that its pieces make nothing.
inline constinit Hook<bool(const PlayerState& player, uint16_t mountId)> hasMount;
/// Whether the player's pieces make one of the treasure now.
inline constinit Hook<bool(const PlayerState& player, uint16_t treasureId)> canMakeTreasure;

}  // namespace legions::ItemHooks
