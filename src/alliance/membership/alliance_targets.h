#pragma once

#include <string>

#include "ui/windows/target_names.h"

/// The controls of the alliance's windows at which forced guides point.
namespace legions::forceGuide {

/// Joining any alliance, on the list of alliances.
inline std::string getName_AllianceList_JoinAllBtn() {
    return targetName("JoinAllBtn");
}

}  // namespace legions::forceGuide

namespace legions {
using forceGuide::getName_AllianceList_JoinAllBtn;
}  // namespace legions
