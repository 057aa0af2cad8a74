#pragma once

#include "ui/windows/open_data.h"

namespace legions {

/// Opens "UI_Strong" from a place that would rather show the heroes; the window starts on its hero page anyway.
struct UI_Strong_OpenParam : OpenData {
    bool isShowHero = true;

    explicit UI_Strong_OpenParam(bool showHero = true) : isShowHero(showHero) {}
};

}  // namespace legions
