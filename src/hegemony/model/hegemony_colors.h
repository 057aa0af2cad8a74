#pragma once

#include <string>

#include "engine/math/color.h"

namespace legions {

/// The colours of the hegemony map and its bottom panel, by group ("MainMap", "RBControl"), shade ("Dark", "Light";
/// "Border", "Center", "Bird") and colour name: a side's `color` names one of the first seven, "Gray" a closed city.
struct HegemonyUtil {
    /// White for a triple that the table does not have.
    static Color GetColor(const std::string& group, const std::string& prefix, const std::string& name);
    /// How many triples have been parsed so far; each is parsed once.
    static int parsedCount();
};

}  // namespace legions
