#pragma once

#include <fmt/format.h>

#include <string>

#include "tables/enums.h"

/// The names that windows give to the controls at which forced guides point. A window names its control, and a guide
/// or a test finds it, through the same function, so that the two cannot drift apart. Each feature declares the names
/// of its own controls in its own header (`heroes/heroes_targets.h`), built here from words, never from the getter's
/// name; this one holds the builder and the names of the framework's controls.
namespace legions::forceGuide {

inline constexpr const char* namePrefix = "<ForceGuide>";

/// A target's name from words and numbers: "HeroEquipWearCell_", 2401.
template <class... Pieces>
std::string targetName(const Pieces&... pieces) {
    return (std::string(namePrefix) + ... + fmt::to_string(pieces));
}

inline std::string getName_Window_CloseBtn() {
    return targetName("CloseBtn");
}
inline std::string getName_FuncToggle(E_g_function function) {
    return targetName("FuncToggle_", enumName(function));
}

}  // namespace legions::forceGuide
