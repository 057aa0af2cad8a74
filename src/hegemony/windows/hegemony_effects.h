#pragma once

#include <string_view>

#include "engine/object/node.h"

namespace legions {

/// A copy of the war's effect of that name ("UI/Hegemony/Effects/<name>") under `parent`, at its anchored origin; it
/// plays as it appears, and whoever asked for it destroys it. Empty, and logged, when there is no such effect.
Ref<Node> showHegemonyEffect(Node& parent, std::string_view name);

}  // namespace legions
