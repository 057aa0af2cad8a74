#pragma once

#include <string>

#include "base/events/hook.h"

namespace legions {

/// Tells of a file of the game that is there but cannot be read: the install is damaged. A load that merely finds
/// nothing does not tell of it.
LEGIONS_NOTICE_HOOK(assetDamaged, void(const std::string& path));

}  // namespace legions
