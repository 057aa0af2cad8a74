#pragma once

#include <cstdint>
#include <string>

#include "ui/windows/target_names.h"

/// The names of the controls of the guides' own windows at which forced guides point, built by `targetName`.
namespace legions::forceGuide {

inline std::string getName_MainGuide() {
    return targetName("MainGuide");
}
/// The rectangle that a placing guide keeps over a box on the ground.
inline std::string getName_Battle_GuideIndex(int boxId) {
    return targetName("UI_Battle_GuideIndex", boxId);
}

}  // namespace legions::forceGuide
