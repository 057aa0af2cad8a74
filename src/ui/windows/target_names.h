#pragma once

#include <fmt/format.h>

#include <string>

#include "tables/enums.h"

/// The names that windows give to the controls at which forced guides point. A window names its control, and a guide
/// or a test finds it, through the same function here, so that the two cannot drift apart.
namespace legions::forceGuide {

inline constexpr const char* namePrefix = "<ForceGuide>";

/// Set by the guide that teaches replacing a passive skill: the replace window then takes a practice hero as the
/// material instead of asking for one, and clears it. The end of any guide clears it too.
inline bool SkillMethodsPractice = false;

template <class... Pieces>
std::string targetName(const Pieces&... pieces) {
    return (std::string(namePrefix) + ... + fmt::to_string(pieces));
}

/// The treasure rob's first treasure, its first missing piece, and the action of the third rival.
inline std::string getName_RobList() {
    return targetName("RobListFirst");
}
inline std::string getName_RobPiece() {
    return targetName("RobBattle");
}
inline std::string getName_RobChallenger() {
    return targetName("RobChallengerFirst");
}
/// The challenge of the arena's rival just above the player.
inline std::string getName_Arean_Rival() {
    return targetName("Arean_Rival");
}

inline std::string getName_Window_CloseBtn() {
    return targetName("CloseBtn");
}
/// The single draw of the standing and of the royal pool.
inline std::string getName_Draw_OnceBtn() {
    return targetName("DrawOnceBtn");
}
/// The first good of the recruit shop.
inline std::string getName_RecruitHero() {
    return targetName("BtnBuy");
}
inline std::string getName_CardBag_TogglePiece() {
    return targetName("HeroCardTogglePiece");
}
inline std::string getName_PieceCompound_Get() {
    return targetName("PieceCompound_Get");
}
inline std::string getName_MainButton_Button(E_g_function function) {
    return targetName(enumName(function));
}
inline std::string getName_FuncToggle(E_g_function function) {
    return targetName("FuncToggle_", enumName(function));
}
/// The OK of the loot, and of the growth feedback: a step that points at it shows the hand but no circle.
inline std::string getName_Loot_OKBtn() {
    return targetName("OKBtn");
}
inline std::string getName_GuideBoxBtn() {
    return targetName("GuideBoxBtn");
}
inline std::string getName_GuideBoxBtnBtn() {
    return targetName("getName_GuideBoxBtnBtn");
}
inline std::string getName_MainGuide() {
    return targetName("MainGuide");
}
inline std::string getName_PlayerHeadBtn() {
    return targetName("PlayerHeadBtn");
}
/// The button of a talk that opens the function its NPC offers.
inline std::string getName_Talk_OperateBtn() {
    return targetName("UI_Battle_Store");
}

inline std::string getName_Story_Stage(int stageId) {
    return targetName("StoryStageName", stageId);
}
inline std::string getName_Story_Index(int battleIndex) {
    return targetName("StoryStageIndex", battleIndex);
}
inline std::string getName_Story_Battle() {
    return targetName("StoryBattleName");
}
inline std::string getName_story_battle_start() {
    return targetName("StoryBattleStart");
}
inline std::string getName_Battle_Study_Open() {
    return targetName("Battle_Study_Open");
}

inline std::string getName_ShopItemSale_Buy() {
    return targetName("ShopItemSale_Buy");
}
inline std::string getName_Shop_GuidedGoods() {
    return targetName("UI_Battle_Store_BuyItem");
}
inline std::string getName_HeroEquipWearCell(uint32_t equipId) {
    return targetName("HeroEquipWearCell_", equipId);
}
inline std::string getName_HeroEquipWear_BtnOK() {
    return targetName("HeroEquipWearBtnOk");
}
/// The education of a piece: the one-tap intensify, the one-tap inlay and a gem, by its place from 1.
inline std::string getName_HeroEquipmentLevelup_LevelupBtn() {
    return targetName("getName_HeroEquipmentLevelup_LevelupBtn");
}
inline std::string getName_HeroEquipEducate_AutoInlay() {
    return targetName("getName_HeroEquipEducate_AutoInlay");
}
inline std::string getName_HeroEquipEducate_Inlay_Gam(int index) {
    return targetName("getName_HeroEquipEducate_Inlay_Gam", index);
}
/// A slot of the equipment beside a hero's properties, by the name of its type.
inline std::string getName_HeroInfo_heroEquipment(std::string_view slot) {
    return targetName("EquipmentSlot_", slot);
}

/// The passive skills: the first slot of the skill tab and of a material, the button that leads to inheriting, and
/// the controls of the replace and level-up windows.
inline std::string getName_HeroPassivelyCell1() {
    return targetName("UI_HeroPassivelyCell1");
}
inline std::string getName_HeroSkillAttend() {
    return targetName("HeroSkillAttend");
}
inline std::string getName_InheritHeroPassivelyCell() {
    return targetName("UI_InheritHeroPassivelyCell");
}
inline std::string getName_SkillAdd() {
    return targetName("Add");
}
inline std::string getName_SkillArchive() {
    return targetName("Archive");
}
/// The diamond button.
inline std::string getName_SkillInheritDesc() {
    return targetName("InheritDesc");
}
/// The money button.
inline std::string getName_SkillInsight() {
    return targetName("insight");
}

inline std::string getName_HeroSelect_Hero(uint16_t heroId) {
    return targetName(heroId);
}
inline std::string getName_HeroSelect_Close() {
    return targetName("CardBookClose");
}
inline std::string getName_HeroSelect_CardBook() {
    return targetName("CardBookCardBook");
}
/// The stat tab's button to the hero's training.
inline std::string getName_HeroInfo_Cultivate() {
    return targetName("LevelupBtn");
}
/// The train page's tab of the card book among the materials.
inline std::string getName_HeroInfo_Scroller() {
    return targetName("CardBookTog");
}
/// The button of the card book's take-out window.
inline std::string getName_HeroInfo_CardBookTabeoutBtn() {
    return targetName("CardBookTakeoutBtn");
}
inline std::string getName_HeroLevelup_AutoSelectBtn() {
    return targetName("AutoSelectBtn");
}
inline std::string getName_HeroLevelup_LevelupBtn() {
    return targetName("LevelupBtn");
}
inline std::string getName_HeroUpgrade_UpgradeBtn() {
    return targetName("UpgradeBtn");
}
inline std::string getName_Lineup_Hero(uint16_t heroId) {
    return targetName("LineupHero", heroId);
}
inline std::string getName_LineupFirstCost() {
    return targetName("getName_LineupFirstCost");
}
inline std::string getName_LineupAllCost() {
    return targetName("getName_LineupAllCost");
}
inline std::string getName_LineupReplace(uint32_t heroId) {
    return targetName("getName_LineupReplace", heroId);
}

inline std::string getName_BattlePrepare_StartBtn() {
    return targetName("UI_Battle_Start");
}
inline std::string getName_Embattle_Explain() {
    return targetName("Embattle_Explain");
}
/// A hero's card on the formation's box.
inline std::string getName_Embattle_HeroIndex(int boxId) {
    return targetName("UI_Embattle_HeroIndex", boxId);
}
/// The rectangle that a placing guide keeps over a box on the ground.
/// The door of a trial type, and the start button of a difficulty, in the trials' window.
inline std::string getName_Trial_OpenBtn(std::string_view type) {
    return targetName("TrialOpenBtn", type);
}
inline std::string getName_Trial_BattleStartBtn(int diff) {
    return targetName("TrialBattleStart", diff);
}
inline std::string getName_Battle_GuideIndex(int boxId) {
    return targetName("UI_Battle_GuideIndex", boxId);
}

}  // namespace legions::forceGuide
