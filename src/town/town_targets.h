#pragma once

#include <string>

#include "ui/windows/target_names.h"

/// The names of the controls of the town's talk at which forced guides point, built by `targetName`.
namespace legions::forceGuide {

/// The button of a talk that opens the function its NPC offers.
inline std::string getName_Talk_OperateBtn() {
    return targetName("UI_Battle_Store");
}

}  // namespace legions::forceGuide
