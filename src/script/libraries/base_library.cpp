/*
 * Implements the global functions that scripts call without a library name and files them in the
 * global table. Arguments arrive in stack slots from 1 upwards, and the returned number says how
 * many values on the top are results. The protected calls and `dofile` let the called function
 * yield, so they share their last step with a continuation. The loading functions end in one
 * report, which gives the chunk or nil and a message.
 */
#include "script/files/load_info.h"
#include "script/host/state_impl.h"
#include "script/libraries/libraries.h"
#include "script/script_log.h"
#include "script/text/conversions.h"
#include "script/vm/walks.h"

namespace legions::lua {
namespace {

// Gives back all its arguments when the first is true. The message is an argument of the "{0}"
// format, so braces in a script's text are not read as placeholders.
int assertTrue(ILuaState& lua) {
    if (!lua.ToBoolean(1)) lua.L_Error("{0}", lua.L_OptString(2, "assertion failed!"));
    return lua.GetTop();
}

/// Scripts must not see the collector, so this only gives the expected shapes of answer.
int collectGarbage(ILuaState& lua) {
    const std::string option = lua.L_OptString(1, "collect");
    if (option == "step" || option == "isrunning") {
        lua.PushBoolean(true);
        return 1;
    }
    lua.PushInteger(0);
    lua.PushInteger(0);
    return option == "count" ? 2 : 1;
}

// The position goes in front only of a string or number, and only for a positive level;
// `error({})` and `error("x", 0)` pass the value on unchanged.
int raise(ILuaState& lua) {
    const int level = lua.L_OptInt(2, 1);
    lua.SetTop(1);
    if (lua.IsString(1) && level > 0) {
        lua.L_Where(level);
        lua.Insert(1);
        lua.Concat(2);
    }
    lua.Error();
}

/// Slot 1 is kept for the verdict; the results or the error follow it.
int reportProtectedCall(ILuaState& lua, bool succeeded) {
    lua.L_CheckStack(1);
    lua.PushBoolean(succeeded);
    lua.Replace(1);
    return lua.GetTop();
}

// Runs in place of the code after `PCallK` when the called function has yielded. The status is
// then LUA_YIELD for a normal end and an error status for a failure.
int continueProtectedCall(ILuaState& lua) {
    int context = 0;
    return reportProtectedCall(lua, lua.GetContext(context) == LUA_YIELD);
}

// Expects slot 1 reserved and the function in slot 2, hence two slots that are not arguments. For
// `pcall(f, a)` the stack is nil, f, a, and 3 - 2 = 1 argument is passed.
int callProtected(ILuaState& lua, int handler) {
    return reportProtectedCall(lua,
                               lua.PCallK(lua.GetTop() - 2, LUA_MULTRET, handler, 0, continueProtectedCall) == LUA_OK);
}

int pcall(ILuaState& lua) {
    lua.L_CheckAny(1);
    lua.PushNil();
    lua.Insert(1);
    return callProtected(lua, 0);
}

// Turns f, handler, a into handler, f, a. The handler sits in slot 1 during the call, and the
// verdict overwrites it afterwards.
int xpcall(ILuaState& lua) {
    lua.L_CheckAny(2);
    lua.PushValue(2);
    lua.Remove(2);
    lua.Insert(1);
    return callProtected(lua, 1);
}

int getMetatable(ILuaState& lua) {
    if (stateOf(lua).getMetatableDirectly()) return 1;
    lua.L_CheckAny(1);
    // A `__metatable` field is given instead of the metatable itself, so a script can hide it.
    if (!lua.L_GetMetaField(1, "__metatable") && !lua.GetMetaTable(1)) lua.PushNil();
    return 1;
}

int setMetatable(ILuaState& lua) {
    if (stateOf(lua).setMetatableDirectly()) return 1;
    lua.L_CheckType(1, LUA_TTABLE);
    lua.L_ArgCheck(lua.IsNil(2) || lua.IsTable(2), 2, "nil or table expected");
    if (lua.L_GetMetaField(1, "__metatable")) lua.L_Error("cannot change a protected metatable");
    lua.SetTop(2);
    lua.SetMetaTable(1);
    return 1;
}

/// The usual generator is the running function's upvalue.
int startWalk(ILuaState& lua, std::string_view metamethod, bool fromZero) {
    // A metamethod replaces the walk entirely, even for values that are no tables; its results are
    // cut or filled to three.
    if (lua.L_GetMetaField(1, metamethod)) {
        lua.PushValue(1);
        lua.Call(1, 3);
        return 3;
    }
    lua.L_CheckType(1, LUA_TTABLE);
    lua.PushValue(ILuaAPI::UpvalueIndex(1));
    lua.PushValue(1);
    // The starting key: nil is what `next` takes for the beginning, and `ipairs` begins at index
    // 0.
    fromZero ? lua.PushInteger(0) : lua.PushNil();
    return 3;
}

int pairs(ILuaState& lua) {
    return startWalk(lua, "__pairs", false);
}
int ipairs(ILuaState& lua) {
    return startWalk(lua, "__ipairs", true);
}

int rawEqual(ILuaState& lua) {
    lua.L_CheckAny(1);
    lua.L_CheckAny(2);
    lua.PushBoolean(lua.RawEqual(1, 2));
    return 1;
}

int rawGet(ILuaState& lua) {
    lua.L_CheckType(1, LUA_TTABLE);
    lua.L_CheckAny(2);
    lua.SetTop(2);
    lua.RawGet(1);
    return 1;
}

int rawSet(ILuaState& lua) {
    lua.L_CheckType(1, LUA_TTABLE);
    lua.L_CheckAny(2);
    lua.L_CheckAny(3);
    // `RawSet` takes the top two slots as key and value, and leaves the table as the result.
    lua.SetTop(3);
    lua.RawSet(1);
    return 1;
}

int rawLen(ILuaState& lua) {
    lua.L_ArgCheck(lua.IsTable(1) || lua.Type(1) == LUA_TSTRING, 1, "table or string expected");
    lua.PushInteger(lua.RawLen(1));
    return 1;
}

int select(ILuaState& lua) {
    const int count = lua.GetTop() - 1;
    if (lua.Type(1) == LUA_TSTRING && lua.ToUnits(1)->starts_with(u'#')) {
        lua.PushInteger(count);
        return 1;
    }
    const int first = lua.L_CheckInteger(1);
    lua.L_ArgCheck(first != 0 && first >= -count, 1, "index out of range");
    // Results are counted from the top. With three values, `select(2, ...)` gives 3 - 2 + 1 = 2 of
    // them and `select(-1, ...)` the last one; a position past the end gives none.
    return first < 0 ? -first : std::max(count - first + 1, 0);
}

int type(ILuaState& lua) {
    lua.L_CheckAny(1);
    lua.PushString(lua.L_TypeName(1));
    return 1;
}

int print(ILuaState& lua) {
    const int count = lua.GetTop();
    // Looked up at each call, so a script that replaces the global `tostring` changes what is
    // printed. It stays on the top between rounds to be copied again.
    lua.GetGlobal("tostring");
    std::string line;
    for (int argument = 1; argument <= count; ++argument) {
        lua.PushValue(-1);
        lua.PushValue(argument);
        lua.Call(1, 1);
        const auto text = lua.ToString(-1);
        if (!text) lua.L_Error("'tostring' must return a string to 'print'");
        line += argument > 1 ? "\t" + *text : *text;
        lua.Pop(1);
    }
    ScriptLog::Log(line);
    return 0;
}

int toString(ILuaState& lua) {
    lua.L_CheckAny(1);
    lua.L_PushText(1);
    return 1;
}

// Empty if the text is no integer in the base, which `tonumber` turns into nil; a base outside 2
// to 36 raises an error instead.
std::optional<FP::Number> numberInBase(ILuaState& lua) {
    const std::u16string_view text = lua.L_CheckUnits(1);
    const int base = lua.L_CheckInteger(2);
    lua.L_ArgCheck(base >= 2 && base <= 36, 2, "base out of range");
    return parseInteger(text, base);
}

int toNumber(ILuaState& lua) {
    lua.L_CheckAny(1);
    const auto number = lua.IsNoneOrNil(2) ? lua.ToNumberX(1) : numberInBase(lua);
    number ? lua.PushNumber(*number) : lua.PushNil();
    return 1;
}

/// Gives the function on the top, with the argument `environment` (0 for none) as its `_ENV`; or nil and the message.
int reportLoad(ILuaState& lua, ThreadStatus status, int environment) {
    if (status != LUA_OK) {
        lua.PushNil();
        lua.Insert(-2);
        return 2;
    }
    if (environment != 0) {
        lua.PushValue(environment);
        // If the function has no upvalue to set, the value is still on the stack and must go, to
        // leave the function on the top.
        if (!lua.SetUpvalue(-2, 1)) lua.Pop(1);
    }
    return 1;
}

/// Calls argument 1 until it gives nothing more, and gives the pieces joined.
int readAllPieces(ILuaState& lua) {
    std::u16string text;
    for (;; lua.Pop(1)) {
        lua.PushValue(1);
        lua.Call(0, 1);
        const auto piece = lua.ToUnits(-1);
        if (!piece && !lua.IsNil(-1)) lua.L_Error("reader function must return a string");
        if (!piece || piece->empty()) break;
        checkStringLength(text.append(*piece).size());
    }
    lua.PushUnits(text);
    return 1;
}

int load(ILuaState& lua) {
    // An explicit nil counts as given and becomes `_ENV`; only a missing argument keeps the
    // default.
    const int environment = lua.IsNone(4) ? 0 : 4;
    const std::string mode = lua.L_OptString(3, "bt");
    // Read before a reader function is replaced by its text, or the joined text would become the
    // name.
    const std::string chunkName = lua.L_OptString(2, lua.ToString(1).value_or("=(load)"));
    if (!lua.IsString(1)) {
        lua.L_CheckType(1, LUA_TFUNCTION);
        lua.PushHostFunction(readAllPieces);
        lua.PushValue(1);
        // A failing reader gives nil and its message, as a chunk that does not compile does,
        // instead of raising.
        if (const ThreadStatus status = lua.PCall(1, 1); status != LUA_OK) return reportLoad(lua, status, 0);
        lua.Replace(1);
    }
    StringLoadInfo source{std::u16string(*lua.ToUnits(1))};
    return reportLoad(lua, lua.Load(source, chunkName, mode), environment);
}

std::optional<std::string> fileNameArgument(ILuaState& lua) {
    if (lua.IsNoneOrNil(1)) return std::nullopt;
    return lua.L_CheckString(1);
}

int loadFile(ILuaState& lua) {
    const int environment = lua.IsNone(3) ? 0 : 3;
    const auto fileName = fileNameArgument(lua);
    return reportLoad(lua, lua.L_LoadFileX(fileName, lua.L_OptString(2, "bt")), environment);
}

int finishDoFile(ILuaState& lua) {
    return lua.GetTop() - 1;
}

int doFile(ILuaState& lua) {
    // Fixes the file name, or nil, in slot 1, so that everything above it after the call is a
    // result.
    lua.SetTop(1);
    if (lua.L_LoadFile(fileNameArgument(lua)) != LUA_OK) lua.Error();
    lua.CallK(0, LUA_MULTRET, 0, finishDoFile);
    return finishDoFile(lua);
}

constexpr NamedFunction functions[] = {{"assert", assertTrue},
                                       {"collectgarbage", collectGarbage},
                                       {"dofile", doFile},
                                       {"error", raise},
                                       {"getmetatable", getMetatable},
                                       {"load", load},
                                       {"loadfile", loadFile},
                                       {"next", nextEntry},
                                       {"pcall", pcall},
                                       {"print", print},
                                       {"rawequal", rawEqual},
                                       {"rawget", rawGet},
                                       {"rawlen", rawLen},
                                       {"rawset", rawSet},
                                       {"select", select},
                                       {"setmetatable", setMetatable},
                                       {"tonumber", toNumber},
                                       {"tostring", toString},
                                       {"type", type},
                                       {"xpcall", xpcall}};

}  // namespace

int openBase(ILuaState& lua) {
    lua.PushGlobalTable();
    lua.L_SetFuncs(functions);
    lua.GetField(-1, "load");
    lua.SetField(-2, "loadstring");
    lua.GetField(-1, "next");
    // Takes the `next` just pushed as its upvalue, which `startWalk` hands out as the generator.
    lua.PushHostClosure(pairs, 1);
    lua.SetField(-2, "pairs");
    lua.PushHostFunction(nextItem);
    lua.PushHostClosure(ipairs, 1);
    lua.SetField(-2, "ipairs");
    lua.PushString("Lua 5.2");
    lua.SetField(-2, "_VERSION");
    return 1;
}

}  // namespace legions::lua
