/*
 * Fills the string library's table and makes it the "__index" of the metatable that strings share,
 * so that a script can write s:len() as well as string.len(s). The functions defined here count
 * and cut in 16-bit units, so a character stored as a surrogate pair counts as two. Script
 * positions pass through one clamping helper, which turns them into a view of the argument without
 * copying.
 */
#include <algorithm>

#include "script/libraries/string_functions.h"
#include "script/text/characters.h"

namespace legions::lua {
namespace {

/// The units from `first` to `last`, as far as the text has them.
std::u16string_view slice(std::u16string_view text, int first, int last) {
    // For "hello", -3 and -1 become positions 3 and 5, so begin is 2, end is 5 and the slice is
    // "llo". A start of 0 or before the text counts as 1.
    const std::int64_t begin = std::max<std::int64_t>(absolutePosition(first, text), 1) - 1;
    const std::int64_t end = std::min<std::int64_t>(absolutePosition(last, text), std::ssize(text));
    // The end may be negative and the begin may lie past the text; the comparison catches both, so
    // substr never gets an offset out of range.
    return begin < end ? text.substr(begin, end - begin) : u"";
}

int len(ILuaState& lua) {
    lua.PushInteger(static_cast<int>(lua.L_CheckUnits(1).size()));
    return 1;
}

int sub(ILuaState& lua) {
    const std::u16string_view text = lua.L_CheckUnits(1);
    const int first = lua.L_CheckInteger(2);
    lua.PushUnits(slice(text, first, lua.L_OptInt(3, -1)));
    return 1;
}

int unitCodes(ILuaState& lua) {
    const std::u16string_view text = lua.L_CheckUnits(1);
    const int first = lua.L_OptInt(2, 1);
    // The end defaults to the start, so a call without positions gives the code of the first unit,
    // and an empty slice gives no results at all.
    const std::u16string_view units = slice(text, first, lua.L_OptInt(3, first));
    const int count = static_cast<int>(units.size());
    // The script decides how many results there are, so room for them is claimed before the first
    // push.
    lua.L_CheckStack(count, "string slice too long");
    for (const char16_t unit : units) lua.PushInteger(unit);
    return count;
}

int fromUnitCodes(ILuaState& lua) {
    std::u16string text;
    for (int argument = 1; argument <= lua.GetTop(); ++argument) {
        const int code = lua.L_CheckInteger(argument);
        lua.L_ArgCheck(code >= 0 && code <= 0xFFFF, argument, "value out of range");
        text += static_cast<char16_t>(code);
    }
    lua.PushUnits(text);
    return 1;
}

int reverse(ILuaState& lua) {
    const std::u16string_view text = lua.L_CheckUnits(1);
    lua.PushUnits(std::u16string(text.rbegin(), text.rend()));
    return 1;
}

// Converts unit by unit, so the length stays the same. The text is copied first because the
// argument's view is read-only.
template <char16_t (*convert)(char16_t)>
int convertUnits(ILuaState& lua) {
    std::u16string text(lua.L_CheckUnits(1));
    for (char16_t& unit : text) unit = convert(unit);
    lua.PushUnits(text);
    return 1;
}

int rep(ILuaState& /*lua*/) {
    throw NotImplementedError("string.rep");
}

/// Each byte of the chunk becomes one unit.
int dump(ILuaState& lua) {
    lua.L_CheckType(1, LUA_TFUNCTION);
    // Dump works on the function at the top of the stack, so further arguments have to go.
    lua.SetTop(1);
    std::u16string chunk;
    if (lua.Dump([&](std::span<const std::uint8_t> block) { chunk.append(block.begin(), block.end()); }) != LUA_OK) {
        lua.L_Error("unable to dump given function");
    }
    lua.PushUnits(chunk);
    return 1;
}

constexpr NamedFunction functions[] = {{"byte", unitCodes},
                                       {"char", fromUnitCodes},
                                       {"dump", dump},
                                       {"find", stringFind},
                                       {"format", stringFormat},
                                       {"gmatch", stringGmatch},
                                       {"gsub", stringGsub},
                                       {"len", len},
                                       {"lower", convertUnits<toLower>},
                                       {"match", stringMatch},
                                       {"rep", rep},
                                       {"reverse", reverse},
                                       {"sub", sub},
                                       {"upper", convertUnits<toUpper>}};

}  // namespace

int openString(ILuaState& lua) {
    lua.L_NewLib(functions);
    // Any string stands for all of them when the metatable is set.
    lua.PushString("");
    lua.NewTable();
    // The stack holds the library, the string and the new table, so -3 is the library. It is also
    // what remains as the result after the pop.
    lua.PushValue(-3);
    lua.SetField(-2, "__index");
    lua.SetMetaTable(-2);
    lua.Pop(1);
    return 1;
}

}  // namespace legions::lua
