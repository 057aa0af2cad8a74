#pragma once

#include <optional>

#include "script/values/lua_table.h"

namespace legions::lua {

/// `next`, the generator of `pairs`: the entry after the key given.
int nextEntry(ILuaState& lua);
/// The generator of `ipairs`: the item after the position given, until the first nil.
int nextItem(ILuaState& lua);

/// The two results of a walk's step.
using WalkStep = LuaTable::Entry;

/// The position after `control`, as `nextItem` counts.
inline int positionAfter(FP::Number control) {
    return (control + FP::Number::N1).toInt();
}

/// One step of a generic `for` over `nextEntry` or `nextItem` without calling the host; nothing for any other
/// generator, and for arguments that the generator itself must reject. The step is the one that it takes. Inlined
/// into the instruction loop, where the step of `ipairs` through an array then costs a few tests.
[[gnu::always_inline]] inline std::optional<WalkStep> stepWalk(const TValue& generator, const TValue& table,
                                                               const TValue& control) {
    if (generator.Tt != LUA_TFUNCTION || table.Tt != LUA_TTABLE) return std::nullopt;
    const HostFunction host = generator.held<LuaClosure>()->hostFunction();
    LuaTable& walked = *table.held<LuaTable>();
    if (host == nextItem && control.isNumber()) {
        const int position = positionAfter(control.NValue);
        const TValue& item = walked.get(TValue::integer(position));
        // The generator's one result is then the nil, which ends the walk.
        if (item.isNil()) return WalkStep{};
        return WalkStep{TValue::integer(position), item};
    }
    if (host == nextEntry) return walked.next(control);
    return std::nullopt;
}

}  // namespace legions::lua
