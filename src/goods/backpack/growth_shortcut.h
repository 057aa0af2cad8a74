#pragma once

#include "tables/enums.h"

namespace legions {

/// For a growth material: opens the window of the legion's first hero that can use it, or says that none can.
/// False, with nothing done, for any other type of item.
bool TryGotoEducate(E_g_item_type type);

}  // namespace legions
