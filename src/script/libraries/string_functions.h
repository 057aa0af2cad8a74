#pragma once

#include "script/libraries/libraries.h"

/// The functions of the string library that have files of their own.
namespace legions::lua {

int stringFind(ILuaState& lua);
int stringMatch(ILuaState& lua);
int stringGmatch(ILuaState& lua);
int stringGsub(ILuaState& lua);
int stringFormat(ILuaState& lua);

/// A position counted from 1; a negative one counts from the end. The result may lie outside the text.
inline std::int64_t absolutePosition(int position, std::u16string_view text) {
    return position >= 0 ? position : std::ssize(text) + position + 1;
}

}  // namespace legions::lua
