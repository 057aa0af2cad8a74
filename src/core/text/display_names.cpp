/*
 * Builds text keys and finished texts from rows of the design tables. Some functions return a bare
 * key for the caller to look up, others pass it through ToLocal first; both return a plain string,
 * so the caller has to know which kind it holds. A mission's description brings several of them
 * together: the aim's type picks the sentence, and its need values lead to the rows whose names
 * fill it.
 */
#include "core/text/display_names.h"

#include <fmt/format.h>

#include <array>

#include "base/text/enum_names.h"
#include "tables/rows.h"
#include "tables/rules/hero_rules.h"

namespace legions::StringUtil {
namespace {

using AimArguments = std::array<std::string, 4>;

// The index is padded to two digits, so stage 3, index 7 ends in "307". Without the padding, stage
// 1, index 11 and stage 11, index 1 would both end in "111".
std::string guideKey(const char* prefix, const g_guide& guide) {
    return fmt::format("{}{}{:02}", prefix, guide.stage, guide.index);
}

std::string skillName(uint32_t skillId) {
    // Uses find, not at, so an id without a row gives an empty name where the other lookups throw.
    const g_hero_skill* skill = g_hero_skill_k.find(skillId);
    return skill ? ToLocal(skill->name) : "";
}

std::string rewardName(uint32_t type, uint32_t id) {
    return ToLocal(rewardNameKey(type, id));
}

// Zero stands for a value that is not set and leaves its place in the sentence empty.
std::string numberOrNothing(uint32_t value) {
    return value == 0 ? "" : std::to_string(value);
}

// For the aims about story battles, need_value0 is the stage and need_value1 the battle's index in
// the whole stage. The sentence receives the stage, the battle's position within its type, the
// condition and the type's name, in that order. Only the condition differs between the callers.
AimArguments storyArguments(const g_amass_aim& aim, std::string condition) {
    const auto stage = static_cast<uint8_t>(aim.need_value0);
    const auto index = static_cast<uint8_t>(aim.need_value1);
    return {numberOrNothing(aim.need_value0), std::to_string(GetBattleIndex(stage, index)), std::move(condition),
            GetBattleTypeName(stage, index)};
}

AimArguments argumentsOf(const g_amass_aim& aim) {
    using enum E_g_amass_aim_type;
    // The type decides what the need values mean: need_value2 is a count in one story case and the
    // key of a hero, faction, profession or category in the others. A case that fills fewer than
    // four arguments leaves the rest as empty strings.
    switch (static_cast<E_g_amass_aim_type>(aim.type)) {
        case compound_magic_weapon: return {ToLocal(g_hero_magic_weapon_k.at(aim.need_value0).name)};
        case story_win_several: return storyArguments(aim, numberOrNothing(aim.need_value2));
        case story_win_appoint: return storyArguments(aim, ToLocal(g_hero_k.at(aim.need_value2).name1));
        case story_win_faction: return storyArguments(aim, ToLocal(g_faction_k.at(aim.need_value2).local_text));
        // The cast selects the overload for a profession; a uint16_t would be taken for a hero's
        // id.
        case story_win_prof: return storyArguments(aim, ToLocal(GetSoldierName(static_cast<uint8_t>(aim.need_value2))));
        case story_win_category: return storyArguments(aim, ToLocal(g_hero_category_k.at(aim.need_value2).name));
        case alliance_auction_buy:
        case recruit_shop: return {rewardName(aim.need_value0, aim.need_value1)};
        case itembox_open:
            return {ToLocal(g_item_k.at(aim.need_value0).name), rewardName(aim.need_value1, aim.need_value2)};
        default:
            return {numberOrNothing(aim.need_value0), numberOrNothing(aim.need_value1),
                    numberOrNothing(aim.need_value2)};
    }
}

}  // namespace

std::string FuncName(E_g_function func) {
    // The enumerator's name is part of the key, so renaming an enumerator also changes the text
    // that is looked up.
    return "ui_functionName_" + enumName(func);
}

std::string FuncName(uint8_t func) {
    return FuncName(static_cast<E_g_function>(func));
}

std::string GetGuideName(const g_guide& guideInfo) {
    return guideKey("guide_name_", guideInfo);
}

std::string GetGuideDesc(const g_guide& guideInfo) {
    return guideKey("guide_desc_", guideInfo);
}

std::string GetGuideDescMainUI(const g_guide& guideInfo) {
    return guideKey("guide_desc_main_ui_", guideInfo);
}

std::string GetAllianceRankLocTextKey(E_g_alliance_rank rank) {
    switch (rank) {
        case E_g_alliance_rank::president: return "alliance_position_president";
        case E_g_alliance_rank::vice_president: return "alliance_position_vice_president";
        case E_g_alliance_rank::member: return "alliance_position_member";
        default: return "没有此职位逻辑";
    }
}

// Reads the name from the soldier type's row, unlike GetSoldierName, which derives a model name
// from a profession or a hero.
std::string GetSodierName(uint8_t soldierType) {
    return g_soldiers_type_k.at(soldierType).name;
}

std::string GetHeroDesc(uint16_t heroId) {
    return fmt::format("P_H_{}_desc", heroId);
}

std::string GroupChatChannel(cs_groupchat_channel channel) {
    return ToLocal("ui_chatchannel_" + enumName(channel));
}

std::string VIP(int level) {
    return ToLocal("ui_vip_level", level);
}

// Only atk and atk_percent depend on the kind of attack; for other properties atkType has no
// effect and the key comes from the property's row.
std::string BattleAttrNameKey(E_g_battle_prop attrType, E_g_hero_atk_type atkType) {
    // A piece of no kind of attack, such as the armour of a suit whose bonus is attack, has the property's own name.
    const bool byKind = isEnumerator(atkType);
    if (byKind && attrType == E_g_battle_prop::atk_percent) return "ui_battle_prop_" + enumName(atkType) + "_percent";
    if (byKind && attrType == E_g_battle_prop::atk) return "ui_battle_prop_" + enumName(atkType);
    return g_battle_prop_k.at(attrType).local_text;
}

std::string BattleAttrName(E_g_battle_prop attrType, E_g_hero_atk_type atkType) {
    return ToLocal(BattleAttrNameKey(attrType, atkType));
}

std::string BattleAttrName(uint8_t attrType, uint8_t atkType) {
    return BattleAttrName(static_cast<E_g_battle_prop>(attrType), static_cast<E_g_hero_atk_type>(atkType));
}

std::string GetBattleTypeName(uint8_t stage_id, uint8_t index) {
    const auto type = static_cast<E_g_story_battle_type>(g_story_battle_k.at(stage_id, index).type);
    return ToLocal("ui_story_battle_" + enumName(type));
}

uint8_t GetBattleIndex(uint8_t stage_id, uint8_t index) {
    // A stage numbers its battles type by type, in the order of the types' values.
    const auto type = g_story_battle_k.at(stage_id, index).type;
    // Each battle of a lower type takes one off the index, whatever order the rows come in. With
    // five battles of type 1 and three of type 2, index 7 is of type 2 and becomes 2, while index
    // 4 stays 4.
    for (const g_story_battle* battle : g_story_battle_k.rowsOf(stage_id)) {
        if (battle->type < type) --index;
    }
    return index;
}

std::string GetMissionDesc(uint32_t aimId) {
    const g_amass_aim& aim = g_amass_aim_k.at(aimId);
    const std::string key = "ui_amass_activity_MissionIntruduce_" + g_amass_aim_type_k.at(aim.type).code_name;
    const AimArguments arguments = argumentsOf(aim);
    // All four arguments are passed, used or not, so this text is formatted in every case.
    return ToLocal(key, arguments[0], arguments[1], arguments[2], arguments[3]);
}

std::string GetHeroFullName(uint16_t heroId) {
    return ToLocal(g_hero_k.at(heroId).name1);
}

std::string GetHeroDescToLocal(uint16_t heroId) {
    return ToLocal(GetHeroDesc(heroId));
}

std::string GetHeroTipsDesc(uint16_t heroId) {
    const g_hero& hero = g_hero_k.at(heroId);
    // The translated text receives these by position, so reordering them or inserting one in the
    // middle shifts the values in its sentence.
    return ToLocal(fmt::format("P_H_{}_desc_tips", heroId), hero.force, hero.intelligence, hero.morality, hero.lead,
                   hero.luck, ToLocal(GetSoldierName(hero.prof)), skillName(hero.actively_skill),
                   skillName(hero.passively_skill));
}

std::string GetSoldierModel(uint8_t prof, uint8_t gender) {
    // Any gender but 0 counts as female. The suffix is part of the model's name, so it also
    // reaches the names and icons built from it.
    return g_profession_k.at(prof).soldier_model + (gender != 0 ? "_Female" : "_Male");
}

std::string GetSoldierModel(uint16_t heroId) {
    const g_hero& hero = g_hero_k.at(heroId);
    return GetSoldierModel(hero.prof, hero.gender);
}

std::string GetSoldierModelName(uint16_t heroId, uint8_t soldierType) {
    return soldierModelName(heroId, soldierType);
}

std::string GetSoldierName(uint16_t heroId) {
    // Follows the hero's own gender, so heroes of one profession can have different soldier names.
    return GetSoldierModel(heroId);
}

std::string GetSoldierName(uint8_t prof) {
    // A profession alone has no gender, so the male model stands for it.
    return GetSoldierModel(prof, 0);
}

std::string GetSoldierIcon(uint16_t heroId) {
    return GetSoldierModel(heroId);
}

std::string GetSoldierIcon(uint8_t prof) {
    return GetSoldierModel(prof, 0);
}

}  // namespace legions::StringUtil
