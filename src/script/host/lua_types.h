#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>

namespace legions {

class ILuaState;

enum class LuaType : std::int32_t {
    LUA_TNONE = -1,
    LUA_TNIL,
    LUA_TBOOLEAN,
    LUA_TLIGHTUSERDATA,
    LUA_TNUMBER,
    LUA_TSTRING,
    LUA_TTABLE,
    LUA_TFUNCTION,
    LUA_TUSERDATA,
    LUA_TTHREAD,
    LUA_TUINT64,
};

enum class ThreadStatus {
    LUA_RESUME_ERROR = -1,
    LUA_OK,
    LUA_YIELD,
    LUA_ERRRUN,
    LUA_ERRSYNTAX,
    LUA_ERRMEM,
    LUA_ERRGCMM,
    LUA_ERRERR,
    LUA_ERRFILE,
};

enum class LuaEq { LUA_OPEQ, LUA_OPLT, LUA_OPLE };
enum class LuaOp { LUA_OPADD, LUA_OPSUB, LUA_OPMUL, LUA_OPDIV, LUA_OPMOD, LUA_OPPOW, LUA_OPUNM };

inline constexpr int LUA_MULTRET = -1;
inline constexpr int LUA_NOREF = -2;
inline constexpr int LUA_REFNIL = -1;
inline constexpr int LUA_REGISTRYINDEX = -1001000;
inline constexpr int LUA_RIDX_MAINTHREAD = 1;
inline constexpr int LUA_RIDX_GLOBALS = 2;
/// The free slots that a host function starts with; CheckStack gives more.
inline constexpr int LUA_MINSTACK = 40;
inline constexpr int LUAI_MAXSTACK = 1000000;
inline constexpr int LUAI_MAXCCALLS = 200;

/// Finds its arguments at 1, 2, ..., leaves its results on the top and returns their number.
using HostFunction = int (*)(ILuaState& lua);

/// What a light user data holds. The state keeps it alive until it is dropped.
using HostObject = std::shared_ptr<void>;

using LuaWriter = std::function<void(std::span<const std::uint8_t> block)>;

struct NamedFunction {
    const char* name;
    HostFunction function;
};

/// One active call.
struct LuaDebug {
    std::string what;      ///< "main", "Lua" or "host"
    std::string source;    ///< the chunk name
    std::string name;      ///< what the caller calls it; empty when that is not known
    std::string nameWhat;  ///< "global", "local", "method", ...
    int currentLine = -1;
    int lineDefined = -1;
    bool isTailCall = false;
};

/// An error of the interpreter's own mechanism, which protected calls catch. The host sees one only when it did not
/// use a protected call. Every other exception is a host failure and passes through protected calls.
class ScriptError : public std::runtime_error {
public:
    ScriptError(ThreadStatus status, const std::string& message) : std::runtime_error(message), status_(status) {}
    ThreadStatus status() const { return status_; }

private:
    ThreadStatus status_;
};

/// The host failure of an operation that this dialect does not have.
class NotImplementedError : public std::logic_error {
public:
    explicit NotImplementedError(const std::string& operation) : std::logic_error(operation + " is not implemented") {}
};

}  // namespace legions
