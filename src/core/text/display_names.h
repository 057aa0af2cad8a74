#pragma once

// Text keys and names built from the design tables. A missing row throws.

#include "base/events/hook.h"
#include "core/text/string_util.h"
#include "protocol/enums.h"
#include "tables/enums.h"

namespace legions {

struct g_guide;

/// The name key of a reward, by its type and id.
LEGIONS_HOOK(rewardNameKey, std::string(uint32_t type, uint32_t id));
/// Its rarity; 0 for a type that has none.
LEGIONS_HOOK(rewardRarity, int(uint32_t type, uint32_t id));

namespace StringUtil {

/// These give keys.
std::string FuncName(E_g_function func);
std::string FuncName(uint8_t func);
std::string GetGuideName(const g_guide& guideInfo);
std::string GetGuideDesc(const g_guide& guideInfo);
std::string GetGuideDescMainUI(const g_guide& guideInfo);
std::string GetAllianceRankLocTextKey(E_g_alliance_rank rank);
std::string GetSodierName(uint8_t soldierType);
std::string GetHeroDesc(uint16_t heroId);

/// These give texts.
std::string GroupChatChannel(cs_groupchat_channel channel);
std::string VIP(int level);
/// The key of a property's name: attack is named by the kind of attack, unless the kind is none.
std::string BattleAttrNameKey(E_g_battle_prop attrType, E_g_hero_atk_type atkType);
std::string BattleAttrName(E_g_battle_prop attrType, E_g_hero_atk_type atkType);
std::string BattleAttrName(uint8_t attrType, uint8_t atkType);
std::string GetBattleTypeName(uint8_t stage_id, uint8_t index);
std::string GetMissionDesc(uint32_t aimId);
std::string GetHeroFullName(uint16_t heroId);
std::string GetHeroDescToLocal(uint16_t heroId);
std::string GetHeroTipsDesc(uint16_t heroId);

/// A story battle's position among those of its own type; `index` counts all battles of the stage.
uint8_t GetBattleIndex(uint8_t stage_id, uint8_t index);

/// A soldier model's name, which also serves as the key of the soldiers' name and as their icon. Gender 0 is male.
std::string GetSoldierModel(uint8_t prof, uint8_t gender);
std::string GetSoldierModel(uint16_t heroId);
std::string GetSoldierModelName(uint16_t heroId, uint8_t soldierType);
/// The width of the argument tells a hero's id from a profession.
std::string GetSoldierName(uint16_t heroId);
std::string GetSoldierName(uint8_t prof);
std::string GetSoldierIcon(uint16_t heroId);
std::string GetSoldierIcon(uint8_t prof);

}  // namespace StringUtil
}  // namespace legions
