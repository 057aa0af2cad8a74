#pragma once

#include <cstdint>
#include <optional>

#include "base/events/hook.h"
#include "tables/enums.h"

/// The windows of other features to which items and their cells lead.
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

}  // namespace legions::ItemHooks
