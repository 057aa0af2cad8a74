#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "ui/windows/target_names.h"

/// The names of the controls of a hero's growth: gear, skills, details and education at which forced guides point,
/// built by `targetName`.
namespace legions::forceGuide {

/// Set by the guide that teaches replacing a passive skill: the replace window then takes a practice hero as the
/// material instead of asking for one, and clears it. The end of any guide clears it too.
inline bool SkillMethodsPractice = false;

inline std::string getName_HeroEquipWear_BtnOK() {
    return targetName("HeroEquipWearBtnOk");
}
/// The education of a piece: the one-tap intensify, the one-tap inlay and a gem, by its place from 1.
inline std::string getName_HeroEquipmentLevelup_LevelupBtn() {
    return targetName("EquipOneTapIntensify");
}
inline std::string getName_HeroEquipEducate_AutoInlay() {
    return targetName("EquipOneTapInlay");
}
inline std::string getName_HeroEquipEducate_Inlay_Gam(int index) {
    return targetName("EquipInlayGem", index);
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

}  // namespace legions::forceGuide
