#pragma once

#include <cstdint>
#include <string>

#include "ui/windows/target_names.h"

/// The names of the controls of the player's windows (a function's button, the loot, the reward box, the head block) at
/// which forced guides point, built by `targetName`.
namespace legions::forceGuide {

inline std::string getName_MainButton_Button(E_g_function function) {
    return targetName(enumName(function));
}
/// The OK of the loot, and of the growth feedback: a step that points at it shows the hand but no circle.
inline std::string getName_Loot_OKBtn() {
    return targetName("OKBtn");
}
inline std::string getName_GuideBoxBtnBtn() {
    return targetName("GuideBoxOKBtn");
}
inline std::string getName_PlayerHeadBtn() {
    return targetName("PlayerHeadBtn");
}

}  // namespace legions::forceGuide
