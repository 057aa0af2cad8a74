#pragma once

#include "script/values/lua_proto.h"
#include "script/vm/runtime.h"

namespace legions::lua {

enum CallStatus : std::uint8_t {
    CIST_LUA = 1,       ///< a script function
    CIST_REENTRY = 4,   ///< called by a script, in the same run of the instruction loop
    CIST_YIELDED = 8,   ///< a host function whose continuation has started
    CIST_YPCALL = 16,   ///< a host function inside a protected call that may yield
    CIST_TAIL = 64,     ///< took its caller's place
    CIST_NEGATED = 128  ///< waits for a `__lt` that stands in for `__le`
};

/// One active call. Positions are slots of the thread's stack, which moves when it grows.
struct CallInfo {
    LuaClosure* closure = nullptr;
    int function = 0;  ///< where the function was, and where its results go
    int base = 1;      ///< the first register, or a host function's first argument
    int top = 0;       ///< the end of its space
    int wanted = 0;    ///< the number of results, or LUA_MULTRET
    std::uint8_t status = 0;

    // A script function
    const Instruction* savedPc = nullptr;  ///< after the instruction in progress
    const TValue* constants = nullptr;     ///< the prototype's, at hand for a return to this frame
    int concatEnd = 0;                     ///< the right operand of the `__concat` in progress

    // A host function
    int context = 0;
    HostFunction continuation = nullptr;
    ThreadStatus outcome = LUA_OK;  ///< what the continuation is told
    int protectedFunction = 0;      ///< under CIST_YPCALL: where an error value goes
    int savedErrorHandler = 0;      ///< under CIST_YPCALL

    bool has(CallStatus bit) const { return (status & bit) != 0; }
    void set(CallStatus bit, bool on) { status = static_cast<std::uint8_t>(on ? status | bit : status & ~bit); }
    /// The index of the instruction in progress.
    int pc() const { return static_cast<int>(savedPc - closure->proto->machineCode.data()) - 1; }
    /// The instruction in progress, as the function's code holds it.
    Instruction instruction() const { return closure->proto->code[pc()]; }
};

/// The active calls of a thread, innermost last. The records above the innermost are kept for later calls, so that
/// entering a script function writes only the fields that such a call reads.
class CallStack {
public:
    explicit CallStack(const CallInfo& host) : records_(1, host) { place(1); }
    CallStack(const CallStack&) = delete;
    CallStack& operator=(const CallStack&) = delete;

    std::size_t size() const { return static_cast<std::size_t>(end_ - records_.data()); }
    /// The records held, in use or not, as a vector's capacity.
    std::size_t capacity() const { return records_.size(); }
    CallInfo& back() { return end_[-1]; }
    const CallInfo& back() const { return end_[-1]; }
    CallInfo& operator[](std::size_t depth) { return records_[depth]; }
    const CallInfo& operator[](std::size_t depth) const { return records_[depth]; }
    const CallInfo* begin() const { return records_.data(); }
    const CallInfo* end() const { return end_; }

    /// A new record with every field at its default.
    CallInfo& push() { return reuse() = CallInfo{}; }
    /// A new record that still holds what an earlier call left: the caller sets every field that it will read.
    CallInfo& reuse() {
        if (full()) [[unlikely]]
            grow();
        return *end_++;
    }
    /// Whether a new record needs the records to grow first.
    bool full() const { return end_ == limit_; }
    void pop() { --end_; }
    /// Pops the innermost record, which the caller has at hand, and gives the one below it without reading where
    /// the stack ends.
    CallInfo& pop(CallInfo& innermost) {
        end_ = &innermost;
        return end_[-1];
    }
    /// Abandons the calls from `depth` on.
    void cut(std::size_t depth) { end_ = records_.data() + depth; }
    /// Room for calls `depth` deep, made now rather than as the calls first go so deep.
    void reserve(std::size_t depth) {
        if (depth <= records_.size()) return;
        const std::size_t inUse = size();
        records_.resize(depth);
        place(inUse);
    }

private:
    void place(std::size_t depth) {
        end_ = records_.data() + depth;
        limit_ = records_.data() + records_.size();
    }
    /// Doubles, as a vector would.
    void grow() {
        const std::size_t depth = size();
        records_.resize(2 * records_.size());
        place(depth);
    }

    std::vector<CallInfo> records_;
    CallInfo* end_ = nullptr;
    CallInfo* limit_ = nullptr;
};

/// A script thread: its stack of values and its active calls. The first call record stands for the host.
class LuaThread : public GcObject {
public:
    static constexpr LuaType type = LUA_TTHREAD;
    static constexpr int BASIC_STACK_SIZE = 2 * LUA_MINSTACK;
    static constexpr int EXTRA_STACK = 5;

    /// Values of `errorHandler` that are no slot.
    static constexpr int noHandler = 0;
    static constexpr int insideHandler = -1;

    explicit LuaThread(Runtime& shared);

    void trace(Heap& heap) override;
    std::size_t footprint() const override;

    /// What host functions running on this thread are given.
    virtual ILuaState& host() = 0;

    CallInfo& frame() { return frames.back(); }

    /// Makes the slots below `end` exist, or raises "stack overflow". References into the stack may go stale.
    void reserve(int end) {
        if (!hasRoom(end)) grow(end);
    }
    bool hasRoom(int end) const { return end <= usable_; }
    bool canReserve(int end) const;

    void push(TValue value) {
        reserve(top + 1);
        stack[top++] = value;
    }
    TValue pop() { return stack[--top]; }

    /// The upvalue for the variable in that slot, shared with the closures that already have it.
    LuaUpvalue* openUpvalue(int slot);

    /// The variables from that slot on go out of scope; their upvalues take their values along.
    void closeUpvalues(int firstSlot) {
        while (hasOpenUpvaluesFrom(firstSlot)) closeLastUpvalue();
    }
    bool hasOpenUpvaluesFrom(int slot) const { return highestOpenSlot_ >= slot; }

    /// Abandons the calls beyond `depth`, and the values from `slot` on.
    void unwind(std::size_t depth, int slot);

    /// Call only where every value in use is on a stack.
    void collectIfDue() {
        if (runtime.heap.wantsCollection()) runtime.heap.collect(runtime);
    }

    Runtime& runtime;
    std::vector<TValue> stack;
    /// The first free slot. In a script function it rests at the frame's top, except after a call or `...` that left
    /// any number of values for the next instruction.
    int top = 1;
    CallStack frames;
    ThreadStatus status = LUA_OK;
    /// The slot of the innermost protected call's message handler.
    int errorHandler = noHandler;
    int runningHandlers = 0;
    /// The calls under way that cannot be suspended, plus one unless the thread is being resumed.
    int yieldBarriers = 1;

private:
    void grow(int end);
    void closeLastUpvalue();

    int usable_ = BASIC_STACK_SIZE + EXTRA_STACK;
    std::vector<LuaUpvalue*> openUpvalues_;  ///< by ascending slot
    /// The slot of the last open upvalue, or -1: every return tests it, and most find none to close.
    int highestOpenSlot_ = -1;
};

}  // namespace legions::lua
