#pragma once

#include <optional>

#include "script/values/value.h"

namespace legions::lua {

/// `next`, the generator of `pairs`: the entry after the key given.
int nextEntry(ILuaState& lua);
/// The generator of `ipairs`: the item after the position given, until the first nil.
int nextItem(ILuaState& lua);

/// The two results of a walk's step.
struct WalkStep {
    TValue key;
    TValue value;
};

/// One step of a generic `for` over `nextEntry` or `nextItem` without calling the host; nothing for any other
/// generator, and for arguments that the generator itself must reject. The step is the one that it takes.
std::optional<WalkStep> stepWalk(const TValue& generator, const TValue& table, const TValue& control);

}  // namespace legions::lua
