#pragma once

#include "script/lua_state.h"
#include "script/vm/lua_thread.h"

namespace legions::lua {

/// A thread together with the interface through which the host drives it. Misuse of the interface is a script error.
class LuaState final : public ILuaState, public LuaThread {
public:
    /// A coroutine, which the heap owns.
    explicit LuaState(Runtime& shared) : LuaThread(shared) {}
    /// The main thread, which owns the interpreter.
    explicit LuaState(std::unique_ptr<Runtime> owned);

    ILuaState& host() override { return *this; }

    // state_calls.cpp
    ILuaState& NewThread() override;
    ILuaState& MainThread() override { return runtime.mainThread->host(); }
    ThreadStatus Status() const override { return status; }
    ThreadStatus Resume(ILuaState* from, int arguments) override;
    int YieldK(int results, int context, HostFunction continuation) override;
    ThreadStatus GetContext(int& context) const override;
    void XMove(ILuaState& to, int count) override;
    ThreadStatus Load(ILoadInfo& source, std::string_view chunkName, std::string_view mode) override;
    std::shared_ptr<const CompiledChunk> CompiledOnTop() override;
    void LoadCompiled(const CompiledChunk& chunk) override;
    ThreadStatus Dump(const LuaWriter& writer) override;
    void CallK(int arguments, int results, int context, HostFunction continuation) override;
    ThreadStatus PCallK(int arguments, int results, int handler, int context, HostFunction continuation) override;
    bool GetStack(int level, LuaDebug& record) override;
    int CallDepth() const override { return static_cast<int>(frames.size()) - 1; }
    std::optional<std::string> GetUpvalue(int function, int n) override;
    std::optional<std::string> SetUpvalue(int function, int n) override;
    void PushCallee(int level) override;

    // state_stack.cpp
    int GetTop() const override { return top - frames.back().base; }
    void SetTop(int index) override;
    void Remove(int index) override;
    void Insert(int index) override;
    void Copy(int from, int to) override;
    bool CheckStack(int size) override;
    void PushNil() override;
    void PushBoolean(bool value) override;
    void PushNumber(FP::Number value) override;
    void PushUInt64(std::uint64_t value) override;
    void PushUnits(std::u16string_view units) override;
    void PushHostClosure(HostFunction function, int upvalues) override;
    void PushLightUserData(HostObject object) override;
    void PushValue(int index) override;
    bool PushThread() override;
    LuaType Type(int index) override;
    bool ToBoolean(int index) override;
    std::optional<FP::Number> ToNumberX(int index) override;
    std::optional<std::uint64_t> ToUInt64X(int index) override;
    std::optional<std::u16string_view> ToUnits(int index) override;
    const void* ToObject(int index) override;
    HostObject ToUserData(int index) override;
    void* PeekUserData(int index) override;
    ILuaState* ToThread(int index) override;
    std::uint32_t HashCode(int index) override;

    // state_operators.cpp
    void Arith(LuaOp operation) override;
    bool Compare(int index1, int index2, LuaEq comparison) override;
    bool RawEqual(int index1, int index2) override;
    int RawLen(int index) override;
    void Len(int index) override;
    void Concat(int count) override;
    void CreateTable(int arraySize, int recordSize) override;
    void GetTable(int index) override;
    void SetTable(int index) override;
    void GetField(int index, std::string_view key) override;
    void SetField(int index, std::string_view key) override;
    void RawGet(int index) override;
    void RawSet(int index) override;
    void RawGetI(int index, int key) override;
    void RawSetI(int index, int key) override;
    bool Next(int index) override;
    bool GetMetaTable(int index) override;
    bool SetMetaTable(int index) override;
    bool GetToStringHandler(int index) override;

    // The base library's `getmetatable` and `setmetatable`, straight on the stack, for the calls that raise no
    // error; false, having changed nothing, for those that do, which the interface's path then reports.
    bool getMetatableDirectly();
    bool setMetatableDirectly();

private:
    void raiseTop() override;

    [[noreturn]] void misuse(const char* message);
    void require(bool condition, const char* message) {
        if (!condition) [[unlikely]]
            misuse(message);
    }
    void requireValues(int count) { require(count >= 0 && count <= GetTop(), "not enough elements in the stack"); }

    /// Null for an index that is acceptable but holds no value. An argument's index, the commonest, is found inline.
    [[gnu::always_inline]] TValue* find(int index) {
        if (index <= 0) return findPseudo(index);
        const CallInfo& call = frame();
        require(index <= call.top - call.base, "unacceptable index");
        return index <= top - call.base ? &stack[call.base + index - 1] : nullptr;
    }
    /// As `find`, for an index counted from the top, the registry's or an upvalue's.
    TValue* findPseudo(int index);
    /// Nil for an index that holds no value.
    [[gnu::always_inline]] const TValue& valueAt(int index) {
        const TValue* value = find(index);
        return value != nullptr ? *value : nil;
    }
    /// The slot of an index that must name a value on the stack.
    int slotOf(int index);
    LuaTable& tableAt(int index);

    void give(TValue value) {
        require(top < frame().top, "stack overflow");
        stack[top++] = value;
    }
    TValue take() {
        requireValues(1);
        return pop();
    }

    /// Checks the call and gives the function's slot.
    int prepareCall(int arguments, int results);
    LuaClosure* closureWithUpvalue(int function, int n);

    std::unique_ptr<Runtime> ownedRuntime_;
};

/// Every state that the host is given is one of these.
inline LuaState& stateOf(ILuaState& lua) {
    return static_cast<LuaState&>(lua);
}

}  // namespace legions::lua
