#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "script/fixed/number.h"
#include "script/host/lua_types.h"

namespace legions {

class ILoadInfo;
namespace lua {
class CompiledChunk;
}

/// The core stack operations of one script thread. Indexes count from 1 at the bottom of the current frame and from
/// -1 at the top. Texts are UTF-8 here; the operations named `Units` give the 16-bit form that scripts see.
class ILuaAPI {
public:
    virtual ~ILuaAPI() = default;

    // Threads

    /// Pushes a new thread, which lives as long as a script value refers to it.
    virtual ILuaState& NewThread() = 0;
    /// The state that LuaAPI::NewState returned. Keep this one: a host function may be running on a coroutine.
    virtual ILuaState& MainThread() = 0;
    virtual ThreadStatus Status() const = 0;
    virtual ThreadStatus Resume(ILuaState* from, int arguments) = 0;
    /// Use as `return lua.YieldK(...)`; the continuation, if any, runs in the function's place on resumption.
    virtual int YieldK(int results, int context, HostFunction continuation) = 0;
    int Yield(int results) { return YieldK(results, 0, nullptr); }
    /// Inside a continuation: LUA_YIELD or the error caught, and the context. Elsewhere LUA_OK.
    virtual ThreadStatus GetContext(int& context) const = 0;
    virtual void XMove(ILuaState& to, int count) = 0;

    // Loading and calling

    /// Pushes the chunk's function, or the message of its failure. `mode` holds "b" for binary, "t" for text.
    virtual ThreadStatus Load(ILoadInfo& source, std::string_view chunkName, std::string_view mode = "bt") = 0;
    /// The compiled form of the main function that Load has just pushed, which any state can load again; null when the
    /// top holds no script function.
    virtual std::shared_ptr<const lua::CompiledChunk> CompiledOnTop() = 0;
    /// Pushes a main function from its compiled form, as Load pushed it from its source.
    virtual void LoadCompiled(const lua::CompiledChunk& chunk) = 0;
    /// Writes the script function on the top as a binary chunk; LUA_ERRRUN for any other value.
    virtual ThreadStatus Dump(const LuaWriter& writer) = 0;
    virtual void CallK(int arguments, int results, int context, HostFunction continuation) = 0;
    void Call(int arguments, int results) { CallK(arguments, results, 0, nullptr); }
    /// A script error leaves its value on the top. A host failure is thrown on, after the function and its arguments
    /// have been popped and nothing pushed; the state stays usable.
    virtual ThreadStatus PCallK(int arguments, int results, int handler, int context, HostFunction continuation) = 0;
    ThreadStatus PCall(int arguments, int results, int handler = 0) {
        return PCallK(arguments, results, handler, 0, nullptr);
    }
    /// Raises the value on the top.
    [[noreturn]] void Error();

    // The stack

    static constexpr int UpvalueIndex(int n) { return LUA_REGISTRYINDEX - n; }
    int AbsIndex(int index) const { return index > 0 || index <= LUA_REGISTRYINDEX ? index : GetTop() + index + 1; }
    virtual int GetTop() const = 0;
    virtual void SetTop(int index) = 0;
    void Pop(int count) { SetTop(-count - 1); }
    virtual void Remove(int index) = 0;
    virtual void Insert(int index) = 0;
    virtual void Copy(int from, int to) = 0;
    void Replace(int index);
    virtual bool CheckStack(int size) = 0;

    // Pushing

    virtual void PushNil() = 0;
    virtual void PushBoolean(bool value) = 0;
    virtual void PushNumber(FP::Number value) = 0;
    void PushInteger(std::int32_t value) { PushNumber(FP::Number::fromInt(value)); }
    /// Values from 2^31 on become negative.
    void PushUnsigned(std::uint32_t value) { PushInteger(static_cast<std::int32_t>(value)); }
    virtual void PushUInt64(std::uint64_t value) = 0;
    std::string_view PushString(std::string_view text);
    virtual void PushUnits(std::u16string_view units) = 0;
    /// Pops `upvalues` values, which the function finds at UpvalueIndex(1) and on.
    virtual void PushHostClosure(HostFunction function, int upvalues) = 0;
    void PushHostFunction(HostFunction function) { PushHostClosure(function, 0); }
    virtual void PushLightUserData(HostObject object) = 0;
    virtual void PushValue(int index) = 0;
    void PushGlobalTable() { RawGetI(LUA_REGISTRYINDEX, LUA_RIDX_GLOBALS); }
    /// Tells whether this is the main thread.
    virtual bool PushThread() = 0;

    // Reading. A value that does not convert gives 0 or none.

    virtual LuaType Type(int index) = 0;
    static std::string_view TypeName(LuaType type);
    bool IsNil(int index) { return Type(index) == LuaType::LUA_TNIL; }
    bool IsNone(int index) { return Type(index) == LuaType::LUA_TNONE; }
    bool IsNoneOrNil(int index) { return Type(index) <= LuaType::LUA_TNIL; }
    bool IsTable(int index) { return Type(index) == LuaType::LUA_TTABLE; }
    bool IsFunction(int index) { return Type(index) == LuaType::LUA_TFUNCTION; }
    /// True for numbers too.
    bool IsString(int index);

    virtual bool ToBoolean(int index) = 0;
    virtual std::optional<FP::Number> ToNumberX(int index) = 0;
    FP::Number ToNumber(int index) { return ToNumberX(index).value_or(FP::Number::N0); }
    /// Rounds toward negative infinity.
    std::optional<std::int32_t> ToIntegerX(int index);
    std::int32_t ToInteger(int index) { return ToNumber(index).toInt(); }
    /// Goes through single precision, so it is exact only up to 2^24; saturates at both ends.
    std::optional<std::uint32_t> ToUnsignedX(int index);
    std::uint32_t ToUnsigned(int index) { return ToUnsignedX(index).value_or(0); }
    virtual std::optional<std::uint64_t> ToUInt64X(int index) = 0;
    std::uint64_t ToUInt64(int index) { return ToUInt64X(index).value_or(0); }
    /// A number is replaced by its text on the stack.
    std::optional<std::string> ToString(int index);
    /// As ToString; the view is valid while the string stays on the stack.
    virtual std::optional<std::u16string_view> ToUnits(int index) = 0;
    /// The identity of the object that the value holds, for comparing only.
    virtual const void* ToObject(int index) = 0;
    /// The object of a light user data, or the boxed std::uint64_t of a UInt64 value.
    virtual HostObject ToUserData(int index) = 0;
    /// The object of a light user data, for a caller that knows it to live meanwhile: a host closure's own upvalue.
    /// Null for any other value. It saves sharing the ownership on every call.
    virtual void* PeekUserData(int index) = 0;
    virtual ILuaState* ToThread(int index) = 0;
    /// The hash under which tables file the value. That of an object comes from its creation serial.
    virtual std::uint32_t HashCode(int index) = 0;

    // Operators

    virtual void Arith(LuaOp operation) = 0;
    virtual bool Compare(int index1, int index2, LuaEq comparison) = 0;
    virtual bool RawEqual(int index1, int index2) = 0;
    virtual int RawLen(int index) = 0;
    virtual void Len(int index) = 0;
    virtual void Concat(int count) = 0;

    // Tables

    virtual void CreateTable(int arraySize, int recordSize) = 0;
    void NewTable() { CreateTable(0, 0); }
    virtual void GetTable(int index) = 0;
    virtual void SetTable(int index) = 0;
    virtual void GetField(int index, std::string_view key) = 0;
    virtual void SetField(int index, std::string_view key) = 0;
    void GetGlobal(std::string_view name);
    void SetGlobal(std::string_view name);
    virtual void RawGet(int index) = 0;
    virtual void RawSet(int index) = 0;
    virtual void RawGetI(int index, int key) = 0;
    virtual void RawSetI(int index, int key) = 0;
    /// Replaces the key on the top by the next key and its value; pops it and returns false after the last.
    virtual bool Next(int index) = 0;
    virtual bool GetMetaTable(int index) = 0;
    virtual bool SetMetaTable(int index) = 0;
    /// Pushes the value's "__tostring" handler; false, and nothing pushed, when it has none.
    virtual bool GetToStringHandler(int index) = 0;

    // Inspection

    /// Level 0 is the running function, 1 its caller; false beyond the outermost call.
    virtual bool GetStack(int level, LuaDebug& record) = 0;
    /// The number of active calls.
    virtual int CallDepth() const = 0;
    /// Pushes upvalue `n` of the function and gives its name; none, and nothing pushed, when there is no such upvalue.
    virtual std::optional<std::string> GetUpvalue(int function, int n) = 0;
    virtual std::optional<std::string> SetUpvalue(int function, int n) = 0;
    /// Pushes the function running at `level`, which must be below CallDepth.
    virtual void PushCallee(int level) = 0;
    static std::string DebugGetInstructionHistory() { return "instruction history is not recorded"; }

private:
    /// Throws; a virtual function cannot promise that to its callers.
    virtual void raiseTop() = 0;
};

}  // namespace legions
