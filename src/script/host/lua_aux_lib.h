#pragma once

#include <fmt/core.h>

#include "script/host/lua_api.h"

namespace legions {

/// Argument checks, loading and other conveniences, all made of the core operations.
class ILuaAuxLib : public ILuaAPI {
public:
    // Errors

    /// Pushes "chunk:line: " for the function at `level`, or the empty text.
    void L_Where(int level);
    /// Raises the message, whose placeholders are {0}, {1}, ..., after the position of the calling script.
    template <class... Args>
    [[noreturn]] void L_Error(fmt::format_string<Args...> format, Args&&... args) {
        raiseAtCaller(fmt::format(format, std::forward<Args>(args)...));
    }
    [[noreturn]] void L_ArgError(int argument, std::string_view message);
    void L_ArgCheck(bool condition, int argument, std::string_view message) {
        if (!condition) L_ArgError(argument, message);
    }
    /// Pushes the message, if any, and the calls of `thread` from `level` outward.
    void L_Traceback(ILuaAPI& thread, const std::optional<std::string>& message, int level);

    // Arguments

    void L_CheckStack(int size, std::string_view message = {});
    void L_CheckAny(int argument);
    void L_CheckType(int argument, LuaType type);
    FP::Number L_CheckNumber(int argument);
    std::int32_t L_CheckInteger(int argument) { return L_CheckNumber(argument).toInt(); }
    std::uint32_t L_CheckUnsigned(int argument);
    std::uint64_t L_CheckUInt64(int argument);
    std::string L_CheckString(int argument);
    std::u16string_view L_CheckUnits(int argument);

    /// `fallback` for a missing or nil argument, else the result of the check.
    template <class T>
    T L_Opt(T (ILuaAuxLib::*check)(int), int argument, std::type_identity_t<T> fallback) {
        return IsNoneOrNil(argument) ? fallback : (this->*check)(argument);
    }
    int L_OptInt(int argument, int fallback) { return L_Opt(&ILuaAuxLib::L_CheckInteger, argument, fallback); }
    std::string L_OptString(int argument, std::string_view fallback) {
        return L_Opt(&ILuaAuxLib::L_CheckString, argument, std::string(fallback));
    }

    // Values

    std::string_view L_TypeName(int index) { return TypeName(Type(index)); }
    /// Pushes and returns the text that `tostring` gives.
    std::string L_ToString(int index);
    /// Pushes it only.
    void L_PushText(int index);
    int L_Len(int index);
    /// Pushes the field of the value's metatable; false, and nothing pushed, when there is none.
    bool L_GetMetaField(int index, std::string_view field);
    bool L_CallMeta(int index, std::string_view field);
    /// Pushes the table in the field, making it when missing; true when it was there.
    bool L_GetSubTable(int index, std::string_view field);
    /// Pushes and returns the text with every `pattern` replaced.
    std::string L_Gsub(std::string_view text, std::string_view pattern, std::string_view replacement);
    /// Pops a value and files it in the table under the integer returned.
    int L_Ref(int table);
    void L_Unref(int table, int reference);

    // Libraries

    void L_OpenLibs();
    void L_RequireF(std::string_view moduleName, HostFunction open, bool global);
    void L_NewLibTable(std::span<const NamedFunction> functions);
    void L_NewLib(std::span<const NamedFunction> functions);
    /// Sets the functions in the table below the `upvalues` values on the top, which they share and which are popped.
    void L_SetFuncs(std::span<const NamedFunction> functions, int upvalues = 0);

    // Chunks. Messages begin with the whole chunk name.

    ThreadStatus L_LoadBufferX(std::string_view text, std::string_view chunkName, std::string_view mode);
    ThreadStatus L_LoadBuffer(std::string_view text, std::string_view name) { return L_LoadBufferX(text, name, "bt"); }
    /// The text is its own chunk name.
    ThreadStatus L_LoadString(std::string_view text) { return L_LoadBuffer(text, text); }
    ThreadStatus L_LoadBytes(std::span<const std::uint8_t> bytes, std::string_view chunkName);
    /// Reads through LuaFile; LUA_ERRFILE when there is no such script.
    ThreadStatus L_LoadFileX(const std::optional<std::string>& fileName, std::string_view mode);
    ThreadStatus L_LoadFile(const std::optional<std::string>& fileName) { return L_LoadFileX(fileName, "bt"); }
    ThreadStatus L_DoString(std::string_view text) { return runLoaded(L_LoadString(text)); }
    ThreadStatus L_DoFile(const std::string& fileName) { return runLoaded(L_LoadFile(fileName)); }

private:
    [[noreturn]] void raiseAtCaller(std::string_view message);
    [[noreturn]] void raiseWrongType(int argument, LuaType expected);
    ThreadStatus runLoaded(ThreadStatus loaded);
};

}  // namespace legions
