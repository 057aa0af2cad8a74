#pragma once

#include "tables/enums.h"

namespace legions {

/// Whether a growth material of this type leads to a window where a hero uses it: not while that window is not built.
bool HasEducateShortcut(E_g_item_type type);

/// For a growth material: opens the window of the legion's first hero that can use it, or says that none can.
/// False, with nothing done, for any other type of item and while `HasEducateShortcut` is false.
bool TryGotoEducate(E_g_item_type type);

}  // namespace legions
