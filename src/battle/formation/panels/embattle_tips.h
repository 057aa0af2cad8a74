#pragma once

#include "battle/formation/panels/skill_tips_info.h"
#include "protocol/records_fwd.h"
#include "tables/enums.h"
#include "tables/rows_fwd.h"

/// The preview of the enemy's line-up, which a mode puts into its launch record.
namespace legions::UITools {

LineUpTips embattleTips(uint32_t lineUpId);
LineUpTips embattleTips(const cs_ba_tips& tips);
LineUpTips embattleTips(const cs_battle_player_info& player);
/// A hero that a duel's rival picked: its active skill when it has one, and only the passive skills it has.
SkillTipsInfo pickedHeroTips(const cs_ba_tips_hero& hero);
/// The maze's correction of some properties does not show in the preview.
LineUpTips mazeEmbattleTips(uint32_t lineUpId, const std::vector<E_g_battle_prop>& properties, float correction);

/// The legions of a line-up of the tables, in table order.
std::vector<const g_battle_legions*> GetLegionsStatL(uint32_t lineUpId);
std::optional<SkillTipsInfo> getSkillTipsInfo(const g_battle_legions* legion);
/// An unknown skill gives an empty entry, so that it keeps its slot.
SkillTipsInfo::SkillInfo skillInfo(uint32_t skillId, uint8_t level);

}  // namespace legions::UITools
