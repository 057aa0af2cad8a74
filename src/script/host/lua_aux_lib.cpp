#include "script/host/lua_aux_lib.h"

#include "base/text/strings.h"
#include "base/text/unicode.h"
#include "script/files/lua_file.h"
#include "script/text/text_units.h"

namespace legions {
namespace {

using enum LuaType;
using enum ThreadStatus;

/// The key under which a table of references keeps the first free one; each free one holds the next.
constexpr int freeReferences = 0;

/// A long traceback shows this many calls at each end.
constexpr int innermostCallsShown = 10;
constexpr int outermostCallsShown = 11;

std::string describeFunction(const LuaDebug& call) {
    if (!call.nameWhat.empty()) return fmt::format("function '{0}'", call.name);
    if (call.what == "main") return "main chunk";
    return call.what == "Lua" ? fmt::format("function <{0}:{1}>", call.source, call.lineDefined) : "?";
}

std::string tracebackLine(const LuaDebug& call) {
    std::string line = fmt::format("\n\t{0}:", call.source);
    if (call.currentLine > 0) line += fmt::format("{0}:", call.currentLine);
    line += " in " + describeFunction(call);
    if (call.isTailCall) line += "\n\t(...tail calls...)";
    return line;
}

}  // namespace

void ILuaAuxLib::L_Where(int level) {
    LuaDebug call;
    const bool known = GetStack(level, call) && call.currentLine > 0;
    PushString(known ? fmt::format("{0}:{1}: ", call.source, call.currentLine) : "");
}

void ILuaAuxLib::raiseAtCaller(std::string_view message) {
    CheckStack(2);
    L_Where(1);
    PushString(message);
    Concat(2);
    Error();
}

void ILuaAuxLib::L_ArgError(int argument, std::string_view message) {
    LuaDebug call;
    if (!GetStack(0, call) || call.name.empty()) L_Error("bad argument {0} ({1})", argument, message);
    if (call.nameWhat == "method" && --argument == 0) L_Error("calling '{0}' on bad self", call.name);
    L_Error("bad argument {0} to '{1}' ({2})", argument, call.name, message);
}

void ILuaAuxLib::raiseWrongType(int argument, LuaType expected) {
    L_ArgError(argument, fmt::format("{0} expected, got {1}", TypeName(expected), L_TypeName(argument)));
}

void ILuaAuxLib::L_Traceback(ILuaAPI& thread, const std::optional<std::string>& message, int level) {
    std::string text = message ? *message + "\n" : "";
    text += "stack traceback:";
    const int firstOutermost = thread.CallDepth() - outermostCallsShown;
    LuaDebug call;
    for (int shown = 0; thread.GetStack(level, call); ++shown) {
        if (shown == innermostCallsShown && level + 1 < firstOutermost) {
            text += "\n\t...";
            level = firstOutermost;
        } else {
            text += tracebackLine(call);
            ++level;
        }
    }
    PushString(text);
}

void ILuaAuxLib::L_CheckStack(int size, std::string_view message) {
    if (CheckStack(size)) return;
    if (message.empty()) L_Error("stack overflow");
    L_Error("stack overflow ({0})", message);
}

void ILuaAuxLib::L_CheckAny(int argument) {
    L_ArgCheck(!IsNone(argument), argument, "value expected");
}

void ILuaAuxLib::L_CheckType(int argument, LuaType type) {
    if (Type(argument) != type) raiseWrongType(argument, type);
}

FP::Number ILuaAuxLib::L_CheckNumber(int argument) {
    const auto number = ToNumberX(argument);
    if (!number) raiseWrongType(argument, LUA_TNUMBER);
    return *number;
}

std::uint32_t ILuaAuxLib::L_CheckUnsigned(int argument) {
    L_CheckNumber(argument);
    return ToUnsigned(argument);
}

std::uint64_t ILuaAuxLib::L_CheckUInt64(int argument) {
    L_CheckType(argument, LUA_TUINT64);
    return ToUInt64(argument);
}

std::u16string_view ILuaAuxLib::L_CheckUnits(int argument) {
    const auto units = ToUnits(argument);
    if (!units) raiseWrongType(argument, LUA_TSTRING);
    return *units;
}

std::string ILuaAuxLib::L_CheckString(int argument) {
    return lua::utf8Of(L_CheckUnits(argument));
}

void ILuaAuxLib::L_PushText(int index) {
    index = AbsIndex(index);
    if (GetToStringHandler(index)) {
        PushValue(index);
        Call(1, 1);
        return;
    }
    if (IsString(index)) {
        PushValue(index);
        ToUnits(-1);
    } else if (IsNil(index)) {
        PushString("nil");
    } else if (Type(index) == LUA_TBOOLEAN) {
        PushString(ToBoolean(index) ? "true" : "false");
    } else {
        PushString(fmt::format("{0}: {1:X}", L_TypeName(index), HashCode(index)));
    }
}

std::string ILuaAuxLib::L_ToString(int index) {
    L_PushText(index);
    return ToString(-1).value_or("");
}

int ILuaAuxLib::L_Len(int index) {
    Len(index);
    const auto length = ToIntegerX(-1);
    if (!length) L_Error("object length is not a number");
    Pop(1);
    return *length;
}

bool ILuaAuxLib::L_GetMetaField(int index, std::string_view field) {
    if (!GetMetaTable(index)) return false;
    PushString(field);
    RawGet(-2);
    Remove(-2);
    if (!IsNil(-1)) return true;
    Pop(1);
    return false;
}

bool ILuaAuxLib::L_CallMeta(int index, std::string_view field) {
    index = AbsIndex(index);
    if (!L_GetMetaField(index, field)) return false;
    PushValue(index);
    Call(1, 1);
    return true;
}

bool ILuaAuxLib::L_GetSubTable(int index, std::string_view field) {
    index = AbsIndex(index);
    GetField(index, field);
    if (IsTable(-1)) return true;
    Pop(1);
    NewTable();
    PushValue(-1);
    SetField(index, field);
    return false;
}

std::string ILuaAuxLib::L_Gsub(std::string_view text, std::string_view pattern, std::string_view replacement) {
    std::string result = replaceAll(text, pattern, replacement);
    PushString(result);
    return result;
}

int ILuaAuxLib::L_Ref(int table) {
    if (IsNil(-1)) {
        Pop(1);
        return LUA_REFNIL;
    }
    table = AbsIndex(table);
    RawGetI(table, freeReferences);
    int reference = ToInteger(-1);
    Pop(1);
    if (reference != 0) {
        RawGetI(table, reference);
        RawSetI(table, freeReferences);
    } else {
        reference = RawLen(table) + 1;
    }
    RawSetI(table, reference);
    return reference;
}

void ILuaAuxLib::L_Unref(int table, int reference) {
    if (reference < 0) return;
    table = AbsIndex(table);
    RawGetI(table, freeReferences);
    RawSetI(table, reference);
    PushInteger(reference);
    RawSetI(table, freeReferences);
}

void ILuaAuxLib::L_RequireF(std::string_view moduleName, HostFunction open, bool global) {
    PushHostFunction(open);
    PushString(moduleName);
    Call(1, 1);
    L_GetSubTable(LUA_REGISTRYINDEX, "_LOADED");
    PushValue(-2);
    SetField(-2, moduleName);
    Pop(1);
    if (!global) return;
    PushValue(-1);
    SetGlobal(moduleName);
}

void ILuaAuxLib::L_NewLibTable(std::span<const NamedFunction> functions) {
    CreateTable(0, static_cast<int>(functions.size()));
}

void ILuaAuxLib::L_NewLib(std::span<const NamedFunction> functions) {
    L_NewLibTable(functions);
    L_SetFuncs(functions);
}

void ILuaAuxLib::L_SetFuncs(std::span<const NamedFunction> functions, int upvalues) {
    L_CheckStack(upvalues + 1, "too many upvalues");
    const int table = AbsIndex(-upvalues - 1);
    for (const auto& [name, function] : functions) {
        for (int i = 1; i <= upvalues; ++i) PushValue(table + i);
        PushHostClosure(function, upvalues);
        SetField(table, name);
    }
    Pop(upvalues);
}

ThreadStatus ILuaAuxLib::L_LoadBufferX(std::string_view text, std::string_view chunkName, std::string_view mode) {
    StringLoadInfo source(toUtf16(text));
    return Load(source, chunkName, mode);
}

ThreadStatus ILuaAuxLib::L_LoadBytes(std::span<const std::uint8_t> bytes, std::string_view chunkName) {
    BytesLoadInfo source(bytes);
    return Load(source, chunkName);
}

ThreadStatus ILuaAuxLib::L_LoadFileX(const std::optional<std::string>& fileName, std::string_view mode) {
    if (!fileName) throw NotImplementedError("loading from standard input");
    if (auto source = LuaFile::OpenFile(*fileName)) return Load(*source, "@" + *fileName, mode);
    PushString(fmt::format("cannot open {0}: {1}", *fileName, "no such script"));
    return LUA_ERRFILE;
}

ThreadStatus ILuaAuxLib::runLoaded(ThreadStatus loaded) {
    return loaded == LUA_OK ? PCall(0, LUA_MULTRET) : loaded;
}

}  // namespace legions
