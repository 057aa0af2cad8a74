#pragma once

#include <cstdint>

#include "base/text/enum_names.h"
#include "ui/windows/open_data.h"

namespace legions {

LEGIONS_ENUM(Generals_Tab, int, HeroList, HeroPieces, HeroBook);

/// Opens "UI_Generals" at one of its tabs.
struct GeneralsData : OpenData {
    Generals_Tab Tab = Generals_Tab::HeroList;
};

/// Opens "UI_Generalis_CardBook_Takeout" on the stored cards of one hero.
struct CardBookTakeoutData : OpenData {
    uint16_t heroId = 0;
};

}  // namespace legions
