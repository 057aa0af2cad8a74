#pragma once

#include <cstdint>
#include <string>

#include "ui/windows/target_names.h"

/// The names of the controls of the heroes' cells and of the hero picker at which forced guides point, built by
/// `targetName`.
namespace legions::forceGuide {

inline std::string getName_HeroEquipWearCell(uint32_t equipId) {
    return targetName("HeroEquipWearCell_", equipId);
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

}  // namespace legions::forceGuide
