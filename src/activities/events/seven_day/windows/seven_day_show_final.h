#pragma once

#include "ui/windows/open_data.h"

namespace legions {

/// Opens "UI_SevenDayActivities_ShowFinal" on the heroes of the seven days' final reward.
struct SevenDay : OpenData {};

}  // namespace legions
