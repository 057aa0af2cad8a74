#pragma once

#include <string>

#include "ui/windows/target_names.h"

/// The names of the controls of the recruitment: the draws, the recruit shop and the generals at which forced guides
/// point, built by `targetName`.
namespace legions::forceGuide {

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

}  // namespace legions::forceGuide
