#pragma once

#include <cstdint>
#include <string>

#include "ui/windows/target_names.h"

/// The names of the controls of the formation and of the line-up at which forced guides point, built by `targetName`.
namespace legions::forceGuide {

inline std::string getName_Lineup_Hero(uint16_t heroId) {
    return targetName("LineupHero", heroId);
}
inline std::string getName_LineupFirstCost() {
    return targetName("LineupFirstCost");
}
inline std::string getName_LineupAllCost() {
    return targetName("LineupAllCost");
}
inline std::string getName_LineupReplace(uint32_t heroId) {
    return targetName("LineupReplace", heroId);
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

}  // namespace legions::forceGuide
