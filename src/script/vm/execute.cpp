#include "script/vm/execute.h"

#include <fmt/core.h>

#include <array>
#include <utility>

#include "script/script_log.h"
#include "script/vm/calls.h"
#include "script/vm/errors.h"
#include "script/vm/machine_code.h"
#include "script/vm/operators.h"
#include "script/vm/walks.h"

// The machine's state stays in processor registers only if every step is inlined into the loop.
#define STEP [[gnu::always_inline]]

// Where the compiler can promise a tail call, each opcode's step is a function of its own that jumps straight into the
// next one's: every step then has its own indirect jump, which the processor predicts from that step's history, and
// its own allocation of registers, so a slow path spills only what it uses. Elsewhere one switch runs the same steps.
#if defined(__clang__) && (defined(__x86_64__) || defined(__aarch64__))
#define LEGIONS_THREADED_STEPS 1
// The state travels in argument registers, and a step that calls out keeps it in registers that the callee saves
// without saving them itself. The address sanitizer's checks of the stack are beyond what this convention allows.
#if __has_feature(address_sanitizer)
#define STEP_CONVENTION
#else
#define STEP_CONVENTION __attribute__((preserve_none))
#endif
#else
#define LEGIONS_THREADED_STEPS 0
#endif

namespace legions::lua {
namespace {

void storeItems(LuaThread& thread, int tableSlot, int count, int batch) {
    LuaTable* table = thread.stack[tableSlot].as<LuaTable>();
    if (table == nullptr) raiseRuntimeError(thread, "table expected");
    const std::size_t stored = static_cast<std::size_t>(batch - 1) * LFIELDS_PER_FLUSH;
    if (stored + count > LuaTable::MAXASIZE) raiseRuntimeError(thread, "table overflow");
    table->reserveItems(thread.runtime.heap, stored + count);
    for (int item = 1; item <= count; ++item) {
        *table->find(TValue::integer(static_cast<int>(stored) + item)) = thread.stack[tableSlot + item];
    }
}

void coerceLoopValue(LuaThread& thread, TValue& value, std::string_view complaint) {
    const auto number = toNumber(value);
    if (!number) raiseRuntimeError(thread, complaint);
    value = *number;
}

void coerceLoopValues(LuaThread& thread, TValue* loop) {
    coerceLoopValue(thread, loop[0], "'for' initial value must be a number");
    coerceLoopValue(thread, loop[1], "'for' limit must be a number");
    coerceLoopValue(thread, loop[2], "'for' step must be a number");
}

// These two are kept out of the instruction loop, whose registers an allocation would otherwise crowd for every
// other step.

[[gnu::noinline]] LuaTable* newTable(LuaThread& thread, Instruction i) {
    return thread.runtime.heap.make<LuaTable>(i.b(), i.c());
}

[[gnu::noinline]] LuaClosure* instantiate(LuaThread& thread, LuaProto* proto) {
    const CallInfo& frame = thread.frame();
    auto* closure = thread.runtime.heap.make<LuaClosure>(proto, proto->upvalues.size());
    for (std::size_t i = 0; i < proto->upvalues.size(); ++i) {
        const UpvalueDescription& source = proto->upvalues[i];
        closure->upvalues[i] =
            source.inStack ? thread.openUpvalue(frame.base + source.index) : frame.closure->upvalues[source.index];
    }
    return closure;
}

void copyVarargs(LuaThread& thread, int target, int wanted) {
    const CallInfo& frame = thread.frame();
    const int first = frame.function + 1 + frame.closure->proto->parameterCount;
    const int available = frame.base - first;
    if (wanted == LUA_MULTRET) {
        wanted = available;
        thread.reserve(target + available);
        thread.top = target + available;
    }
    for (int i = 0; i < wanted; ++i) thread.stack[target + i] = i < available ? thread.stack[first + i] : nil;
}

void replaceFrame(LuaThread& thread, LuaClosure* callee, int function) {
    // Reserved while the caller is still there to be named in the error.
    thread.reserve(thread.top + callee->proto->parameterCount + callee->proto->maxStackSize);
    const CallInfo caller = thread.frame();
    thread.closeUpvalues(caller.base);
    const auto stack = thread.stack.begin();
    std::copy(stack + function, stack + thread.top, stack + caller.function);
    thread.top -= function - caller.function;
    thread.frames.pop();
    enterScript(thread, callee, caller.function, caller.wanted, (caller.status & CIST_REENTRY) | CIST_TAIL);
}

/// The instruction loop. It caches pointers into the running frame, and reloads them after anything that may call.
class Machine {
public:
    explicit Machine(LuaThread& thread) : thread_(thread) { loadFrame(); }

#if LEGIONS_THREADED_STEPS
    using Step = STEP_CONVENTION void (*)(LuaThread&, CallInfo*, TValue*, const TValue*, const Instruction*,
                                          Instruction);

    /// Runs from the frame's next instruction until a function returns that no script of this loop called.
    void start() {
        const Instruction i = fetch();
        steps[i.op()](thread_, frame_, base_, constants_, pc_, i);
    }
#else
    STEP void run() {
        for (;;) {
            const Instruction i = fetch();
            // Every value of the six bits has a case, so the jump needs no bounds check.
            if (!perform(i.op(), i)) return;
        }
    }
#endif

private:
#if LEGIONS_THREADED_STEPS
    Machine(LuaThread& thread, CallInfo* frame, TValue* base, const TValue* constants, const Instruction* pc)
        : thread_(thread), frame_(frame), base_(base), constants_(constants), pc_(pc) {}

    /// The step of one opcode, which hands the state on to the next instruction's. Where the step has a common case,
    /// only that case is here; the rest is left, undone, to `slowStep`, which lies apart with the code seldom run.
    /// Most common cases call nothing out of line, and so need no stack frame, no registers saved and nothing spilt.
    template <int op>
    STEP_CONVENTION static void step(LuaThread& thread, CallInfo* frame, TValue* base, const TValue* constants,
                                     const Instruction* pc, Instruction i) {
        Machine machine(thread, frame, base, constants, pc);
        const Then then = machine.performQuickly(static_cast<OpCode>(op), i);
        if (then == Then::slowPath) [[unlikely]] {
            [[clang::musttail]] return slowStep<op>(thread, frame, base, constants, pc, i);
        }
        if (then == Then::leave) return;
        const Instruction next = machine.fetch();
        [[clang::musttail]] return steps[next.op()](thread, machine.frame_, machine.base_, machine.constants_,
                                                    machine.pc_, next);
    }

    /// The whole step, from the state that `step` was given.
    template <int op>
    [[gnu::noinline, gnu::cold]] STEP_CONVENTION static void slowStep(LuaThread& thread, CallInfo* frame, TValue* base,
                                                                      const TValue* constants, const Instruction* pc,
                                                                      Instruction i) {
        Machine machine(thread, frame, base, constants, pc);
        if (!machine.perform(static_cast<OpCode>(op), i)) return;
        const Instruction next = machine.fetch();
        [[clang::musttail]] return steps[next.op()](thread, machine.frame_, machine.base_, machine.constants_,
                                                    machine.pc_, next);
    }

    template <int... ops>
    static constexpr std::array<Step, sizeof...(ops)> stepsOf(std::integer_sequence<int, ops...>) {
        return {&step<ops>...};
    }

    /// One for every value of the opcode's bits.
    static const std::array<Step, maxOpCode + 1> steps;
#endif

    /// What follows the common case of a step.
    enum class Then : std::uint8_t {
        next,      ///< the next instruction
        slowPath,  ///< the whole step, of which nothing has been done yet
        leave,     ///< the loop's outermost function has returned
    };

    /// The common case of the steps that have one; the others run whole.
    STEP Then performQuickly(OpCode op, Instruction i) {
        switch (static_cast<int>(op)) {
            case OP_GETTABUP: return getQuickly(i, upvalue(i.b()));
            case OP_GETTABLE: return getQuickly(i, base_[i.b()]);
            case OP_SETTABUP: return setQuickly(i, upvalue(i.a()));
            case OP_SETTABLE: return setQuickly(i, ra(i));
            case OP_SELF: return getMethodQuickly(i);
            case OP_ADD:
            case OP_SUB:
            case OP_MUL:
            case OP_DIV:
            case OP_MOD: return calculateQuickly(i, op, operand(i.b()), operand(i.c()));
            case OP_UNM: return calculateQuickly(i, op, base_[i.b()], base_[i.b()]);
            case OP_JMP: return jumpQuickly(i);
            case OP_EQ: return compareQuickly(i, operand(i.b()), operand(i.c()), std::equal_to{});
            case OP_LT: return compareQuickly(i, operand(i.b()), operand(i.c()), std::less{});
            case OP_LE: return compareQuickly(i, operand(i.b()), operand(i.c()), std::less_equal{});
            case OP_ADD_RK: return calculateQuickly(i, OP_ADD, base_[i.b()], constants_[i.c()]);
            case OP_SUB_RK: return calculateQuickly(i, OP_SUB, base_[i.b()], constants_[i.c()]);
            case OP_EQ_RK: return comparePlainly(i, base_[i.b()], constants_[i.c()], std::equal_to{});
            case OP_LT_RK: return comparePlainly(i, base_[i.b()], constants_[i.c()], std::less{});
            case OP_LE_RK: return comparePlainly(i, base_[i.b()], constants_[i.c()], std::less_equal{});
            case OP_ADD_RR: return calculateQuickly(i, OP_ADD, base_[i.b()], base_[i.c()]);
            case OP_SUB_RR: return calculateQuickly(i, OP_SUB, base_[i.b()], base_[i.c()]);
            case OP_EQ_RR: return comparePlainly(i, base_[i.b()], base_[i.c()], std::equal_to{});
            case OP_LT_RR: return comparePlainly(i, base_[i.b()], base_[i.c()], std::less{});
            case OP_LE_RR: return comparePlainly(i, base_[i.b()], base_[i.c()], std::less_equal{});
            case OP_ADD_RI: return calculateQuickly(i, OP_ADD, base_[i.b()], whole(i));
            case OP_SUB_RI: return calculateQuickly(i, OP_SUB, base_[i.b()], whole(i));
            case OP_EQ_RI: return comparePlainly(i, base_[i.b()], whole(i), std::equal_to{});
            case OP_LT_RI: return comparePlainly(i, base_[i.b()], whole(i), std::less{});
            case OP_LE_RI: return comparePlainly(i, base_[i.b()], whole(i), std::less_equal{});
            case OP_TEST: return branchQuickly(ra(i).isTrue() == (i.c() != 0));
            case OP_TESTSET: return testAndSetQuickly(i);
            case OP_CALL: return callQuickly(i, argumentsEnd(i));
            case OP_CALL_FIXED: return callQuickly(i, slot(i.a() + i.b()));
            case OP_RETURN: return returnQuickly(i);
            case OP_RETURN_ONE: return returnOneQuickly(i);
            case OP_RETURN_NONE: return returnNoneQuickly();
            case OP_FORLOOP:
                if (!hasNumbersToCount(i)) return Then::slowPath;
                stepCounter(i);
                return Then::next;
            case OP_FORPREP:
                if (!hasNumbersToCount(i)) return Then::slowPath;
                prepareCounter(i);
                return Then::next;
            default: return perform(op, i) ? Then::next : Then::leave;
        }
    }

    STEP Instruction fetch() {
        const Instruction i = *pc_++;
        frame_->savedPc = pc_;
        return i;
    }

    /// Runs one instruction. False when it returned from the loop's outermost function.
    STEP bool perform(OpCode op, Instruction i) {
        switch (static_cast<int>(op)) {
            case OP_MOVE: ra(i) = base_[i.b()]; break;
            case OP_LOADK: ra(i) = constants_[i.bx()]; break;
            case OP_LOADKX: ra(i) = constants_[pc_++->ax()]; break;
            case OP_LOADBOOL: loadBoolean(i); break;
            case OP_LOADNIL: std::fill_n(&ra(i), i.b() + 1, nil); break;
            case OP_GETUPVAL: ra(i) = upvalue(i.b()); break;
            case OP_GETTABUP: get(i, upvalue(i.b())); break;
            case OP_GETTABLE: get(i, base_[i.b()]); break;
            case OP_SETTABUP: set(i, upvalue(i.a())); break;
            case OP_SETUPVAL: upvalue(i.b()) = ra(i); break;
            case OP_SETTABLE: set(i, ra(i)); break;
            case OP_NEWTABLE: storeNew(i, newTable(thread_, i)); break;
            case OP_SELF: getMethod(i); break;
            case OP_ADD: calculate(i, OP_ADD, operand(i.b()), operand(i.c())); break;
            case OP_SUB: calculate(i, OP_SUB, operand(i.b()), operand(i.c())); break;
            case OP_MUL: calculate(i, OP_MUL, operand(i.b()), operand(i.c())); break;
            case OP_DIV: calculate(i, OP_DIV, operand(i.b()), operand(i.c())); break;
            case OP_MOD: calculate(i, OP_MOD, operand(i.b()), operand(i.c())); break;
            case OP_UNM: calculate(i, OP_UNM, base_[i.b()], base_[i.b()]); break;
            case OP_NOT: ra(i) = TValue::boolean(!base_[i.b()].isTrue()); break;
            case OP_LEN: storeResult(i, length(thread_, base_[i.b()])); break;
            case OP_CONCAT: join(i); break;
            case OP_JMP: jump(i); break;
            case OP_EQ: compare(i, operand(i.b()), operand(i.c()), std::equal_to{}, equals); break;
            case OP_LT: compare(i, operand(i.b()), operand(i.c()), std::less{}, lessThan); break;
            case OP_LE: compare(i, operand(i.b()), operand(i.c()), std::less_equal{}, lessOrEqual); break;
            case OP_TEST: branch(ra(i).isTrue() == (i.c() != 0)); break;
            case OP_TESTSET: testAndSet(i); break;
            case OP_CALL: callFunction(i); break;
            case OP_TAILCALL: tailCall(markArguments(i)); break;
            case OP_RETURN:
                if (!returnToScript(i)) return false;
                break;
            case OP_FORLOOP: stepCounter(i); break;
            case OP_FORPREP: prepareCounter(i); break;
            case OP_TFORCALL: callIterator(i); break;
            case OP_TFORLOOP: stepIterator(i); break;
            case OP_SETLIST: setList(i); break;
            case OP_CLOSURE: storeNew(i, instantiate(thread_, frame_->closure->proto->nested[i.bx()])); break;
            case OP_VARARG: loadVarargs(i); break;
            case OP_EXTRAARG: throw std::logic_error("assert failed!");
            case OP_ADD_RK: calculate(i, OP_ADD, base_[i.b()], constants_[i.c()]); break;
            case OP_SUB_RK: calculate(i, OP_SUB, base_[i.b()], constants_[i.c()]); break;
            case OP_EQ_RK: compare(i, base_[i.b()], constants_[i.c()], std::equal_to{}, equals); break;
            case OP_LT_RK: compare(i, base_[i.b()], constants_[i.c()], std::less{}, lessThan); break;
            case OP_LE_RK: compare(i, base_[i.b()], constants_[i.c()], std::less_equal{}, lessOrEqual); break;
            case OP_ADD_RR: calculate(i, OP_ADD, base_[i.b()], base_[i.c()]); break;
            case OP_SUB_RR: calculate(i, OP_SUB, base_[i.b()], base_[i.c()]); break;
            case OP_EQ_RR: compare(i, base_[i.b()], base_[i.c()], std::equal_to{}, equals); break;
            case OP_LT_RR: compare(i, base_[i.b()], base_[i.c()], std::less{}, lessThan); break;
            case OP_LE_RR: compare(i, base_[i.b()], base_[i.c()], std::less_equal{}, lessOrEqual); break;
            case OP_ADD_RI: calculate(i, OP_ADD, base_[i.b()], whole(i)); break;
            case OP_SUB_RI: calculate(i, OP_SUB, base_[i.b()], whole(i)); break;
            case OP_EQ_RI: compare(i, base_[i.b()], whole(i), std::equal_to{}, equals); break;
            case OP_LT_RI: compare(i, base_[i.b()], whole(i), std::less{}, lessThan); break;
            case OP_LE_RI: compare(i, base_[i.b()], whole(i), std::less_equal{}, lessOrEqual); break;
            case OP_RETURN_ONE:
            case OP_RETURN_NONE:
                if (!returnToScript(i)) return false;
                break;
            case OP_CALL_FIXED: callFunction(i); break;
            case machineOpEnd ... maxOpCode: reportUnknown();
        }
        return true;
    }

    STEP void reload() {
        frame_ = &thread_.frame();
        base_ = thread_.stack.data() + frame_->base;
    }

    STEP void loadFrame() {
        reload();
        constants_ = frame_->constants;
        pc_ = frame_->savedPc;
    }

    /// As `loadFrame`, for a frame at hand: one just entered, or returned to.
    STEP void enterFrame(CallInfo& frame) { enterFrame(frame, thread_.stack.data() + frame.base); }

    /// The same, for a frame whose first register is known.
    STEP void enterFrame(CallInfo& frame, TValue* base) {
        frame_ = &frame;
        base_ = base;
        constants_ = frame.constants;
        pc_ = frame.savedPc;
    }

    STEP int slot(int reg) const { return frame_->base + reg; }
    STEP TValue& ra(Instruction i) const { return base_[i.a()]; }
    STEP TValue& upvalue(int index) const { return *frame_->closure->upvalues[index]->value; }

    /// The whole number that field C holds in place of a constant.
    STEP static TValue whole(Instruction i) { return TValue::integer(i.c()); }

    STEP const TValue& operand(int field) const {
        return field >= Instruction::constantFlag ? constants_[field - Instruction::constantFlag] : base_[field];
    }

    STEP void storeResult(Instruction i, TValue result) {
        reload();
        ra(i) = result;
    }

    STEP void storeNew(Instruction i, TValue object) {
        storeResult(i, object);
        thread_.collectIfDue();
    }

    STEP void loadBoolean(Instruction i) {
        ra(i) = TValue::boolean(i.b() != 0);
        if (i.c() != 0) ++pc_;
    }

    /// The slot of a key that has a value in the table itself, so that no metamethod matters.
    STEP static TValue* presentSlot(const TValue& object, const TValue& key) {
        if (object.Tt != LUA_TTABLE) return nullptr;
        TValue* found = object.held<LuaTable>()->find(key);
        return found != nullptr && !found->isNil() ? found : nullptr;
    }

    STEP void get(Instruction i, const TValue& object) {
        const TValue& key = operand(i.c());
        if (const TValue* found = presentSlot(object, key)) {
            ra(i) = *found;
        } else {
            storeResult(i, getIndexed(thread_, object, key));
        }
    }

    STEP Then getQuickly(Instruction i, const TValue& object) {
        const TValue* found = presentSlot(object, operand(i.c()));
        if (found == nullptr) return Then::slowPath;
        ra(i) = *found;
        return Then::next;
    }

    STEP void set(Instruction i, const TValue& object) {
        const TValue& key = operand(i.b());
        if (object.Tt == LUA_TTABLE && storeRaw(*object.held<LuaTable>(), key, operand(i.c()))) return;
        setIndexed(thread_, object, key, operand(i.c()));
        reload();
    }

    /// Stores where no metamethod can have a say: over a value, or in a table without a metatable as `rawset`
    /// would, into the slot that the key has (such as an item of the array part not yet filled) or as a new key.
    /// False when a metamethod may have one.
    STEP bool storeRaw(LuaTable& table, const TValue& key, const TValue& value) {
        TValue* slot = table.find(key);
        if (slot != nullptr && !slot->isNil()) {
            *slot = value;
        } else if (table.MetaTable != nullptr) {
            return false;
        } else if (slot != nullptr) {
            table.store(slot, value);
        } else {
            rawPut(thread_, table, slot, key, value);
        }
        return true;
    }

    /// As `storeRaw`, into a slot that the table has already.
    STEP Then setQuickly(Instruction i, const TValue& object) {
        if (object.Tt != LUA_TTABLE) return Then::slowPath;
        LuaTable& table = *object.held<LuaTable>();
        TValue* slot = table.find(operand(i.b()));
        if (slot == nullptr) return Then::slowPath;
        if (!slot->isNil()) {
            *slot = operand(i.c());
        } else if (table.MetaTable == nullptr) {
            table.store(slot, operand(i.c()));
        } else {
            return Then::slowPath;
        }
        return Then::next;
    }

    STEP void getMethod(Instruction i) {
        if (const TValue* method = findMethod(base_[i.b()], operand(i.c()))) {
            // The method lies in a table, out of reach of these stores. The object may be in the register that the
            // method takes, so it is stored first.
            base_[i.a() + 1] = base_[i.b()];
            ra(i) = *method;
            return;
        }
        // The key may be in the register that the object is about to take.
        const TValue key = operand(i.c());
        base_[i.a() + 1] = base_[i.b()];
        storeResult(i, getIndexed(thread_, base_[i.b()], key));
    }

    STEP Then getMethodQuickly(Instruction i) {
        const TValue* method = findMethod(base_[i.b()], operand(i.c()));
        if (method == nullptr) return Then::slowPath;
        base_[i.a() + 1] = base_[i.b()];
        ra(i) = *method;
        return Then::next;
    }

    /// A method found where most are, as `getIndexed` would find it: in the object itself, or in the class table that
    /// its metatable's __index names. Null where only the full walk of handlers can tell.
    STEP const TValue* findMethod(const TValue& object, const TValue& key) {
        if (object.Tt != LUA_TTABLE || key.Tt != LUA_TSTRING) return nullptr;
        const LuaString* name = key.held<LuaString>();
        LuaTable* table = object.held<LuaTable>();
        if (const TValue& own = table->get(name); !own.isNil()) return &own;
        const TValue& handler = thread_.runtime.metamethodIn(table->MetaTable, Metamethod::Index);
        if (handler.Tt != LUA_TTABLE) return nullptr;
        const TValue& inherited = handler.held<LuaTable>()->get(name);
        return inherited.isNil() ? nullptr : &inherited;
    }

    STEP void calculate(Instruction i, OpCode op, const TValue& left, const TValue& right) {
        if (left.isNumber() && right.isNumber()) [[likely]] {
            ra(i) = compute(op, left.NValue, right.NValue);
        } else {
            storeResult(i, arithmetic(thread_, op, left, right));
        }
    }

    STEP Then calculateQuickly(Instruction i, OpCode op, const TValue& left, const TValue& right) {
        if (!left.isNumber() || !right.isNumber()) return Then::slowPath;
        ra(i) = compute(op, left.NValue, right.NValue);
        return Then::next;
    }

    STEP void join(Instruction i) {
        const int first = slot(i.b());
        concatenate(thread_, first, slot(i.c()));
        storeNew(i, thread_.stack[first]);
    }

    STEP void jump(Instruction i) {
        if (i.a() != 0) thread_.closeUpvalues(slot(i.a() - 1));
        pc_ += i.sbx();
    }

    /// A jump that closes no upvalues, as most do.
    STEP Then jumpQuickly(Instruction i) {
        if (closesUpvalues(i)) return Then::slowPath;
        pc_ += i.sbx();
        return Then::next;
    }

    /// Whether the jump must close the upvalues of variables that go out of scope.
    STEP bool closesUpvalues(Instruction jump) const {
        return jump.a() != 0 && thread_.hasOpenUpvaluesFrom(slot(jump.a() - 1));
    }

    /// Takes or skips the jump that follows a test.
    STEP void branch(bool taken) {
        const Instruction following = *pc_++;
        if (taken) jump(following);
    }

    STEP Then branchQuickly(bool taken) {
        const Instruction following = *pc_;
        if (closesUpvalues(following)) return Then::slowPath;
        ++pc_;
        takeJump(following, taken);
        return Then::next;
    }

    /// The jump that follows a test, which closes nothing, already passed.
    STEP void takeJump(Instruction following, bool taken) {
        if (taken) {
            // A branch, not a select: the processor then fetches the next instruction on its prediction, instead of
            // waiting for the test's operands.
            asm volatile("");
            pc_ += following.sbx();
        }
    }

    template <class OfNumbers>
    STEP Then compareQuickly(Instruction i, const TValue& left, const TValue& right, OfNumbers ofNumbers) {
        if (!left.isNumber() || !right.isNumber()) return Then::slowPath;
        return branchQuickly(ofNumbers(left.NValue, right.NValue) == (i.a() != 0));
    }

    /// As `compareQuickly`, where the jump that follows is known to close no upvalues.
    template <class OfNumbers>
    STEP Then comparePlainly(Instruction i, const TValue& left, const TValue& right, OfNumbers ofNumbers) {
        if (!left.isNumber() || !right.isNumber()) return Then::slowPath;
        takeJump(*pc_++, ofNumbers(left.NValue, right.NValue) == (i.a() != 0));
        return Then::next;
    }

    template <class OfNumbers>
    STEP void compare(Instruction i, const TValue& left, const TValue& right, OfNumbers ofNumbers,
                      bool (*ofAny)(LuaThread&, const TValue&, const TValue&)) {
        if (left.isNumber() && right.isNumber()) return branch(ofNumbers(left.NValue, right.NValue) == (i.a() != 0));
        const bool holds = ofAny(thread_, left, right);
        reload();
        branch(holds == (i.a() != 0));
    }

    STEP void testAndSet(Instruction i) {
        const bool taken = base_[i.b()].isTrue() == (i.c() != 0);
        if (taken) ra(i) = base_[i.b()];
        branch(taken);
    }

    STEP Then testAndSetQuickly(Instruction i) {
        if (closesUpvalues(*pc_)) return Then::slowPath;
        testAndSet(i);
        return Then::next;
    }

    /// Sets the top after the call's arguments and gives the function's slot.
    STEP int markArguments(Instruction i) {
        if (i.b() != 0) thread_.top = slot(i.a() + i.b());
        return slot(i.a());
    }

    /// A call of a script function leaves the top to be set by its frame; others need it after the arguments.
    STEP void callFunction(Instruction i) {
        const int function = slot(i.a());
        if (LuaClosure* closure = scriptCallee(i)) [[likely]]
            return enterScriptFrame(i, closure, function, argumentsEnd(i));
        thread_.top = argumentsEnd(i);
        invoke(function, i.c() - 1);
    }

    STEP int argumentsEnd(Instruction i) const { return i.b() != 0 ? slot(i.a() + i.b()) : thread_.top; }

    /// A host function, which a battle's scripts call most often, or a script function whose frame is taken in place.
    STEP Then callQuickly(Instruction i, int argumentsEnd) {
        const TValue& callee = ra(i);
        if (callee.Tt != LUA_TFUNCTION) return Then::slowPath;
        auto* closure = static_cast<LuaClosure*>(callee.OValue);
        const int function = slot(i.a());
        if (closure->proto == nullptr) {
            thread_.top = argumentsEnd;
            invoke(function, i.c() - 1);
            return Then::next;
        }
        if (!takesFrameInPlace(thread_, *closure->proto, function, argumentsEnd)) return Then::slowPath;
        enterFrame(pushScriptRecord(thread_, closure, function, function + 1, i.c() - 1, CIST_REENTRY), &ra(i) + 1);
        return Then::next;
    }

    /// The function that the call names, if it is a script function.
    STEP LuaClosure* scriptCallee(Instruction i) const {
        const TValue& callee = ra(i);
        if (callee.Tt != LUA_TFUNCTION) return nullptr;
        auto* closure = static_cast<LuaClosure*>(callee.OValue);
        return closure->proto != nullptr ? closure : nullptr;
    }

    /// A frame taken in place starts right above the function's register, so its registers are found without the
    /// stack's address.
    STEP void enterScriptFrame(Instruction i, LuaClosure* closure, int function, int argumentsEnd) {
        const int wanted = i.c() - 1;
        if (takesFrameInPlace(thread_, *closure->proto, function, argumentsEnd)) [[likely]] {
            TValue* base = &ra(i) + 1;
            return enterFrame(pushScriptRecord(thread_, closure, function, function + 1, wanted, CIST_REENTRY), base);
        }
        enterFrame(enterScript(thread_, closure, function, argumentsEnd, wanted, CIST_REENTRY));
    }

    STEP void invoke(int function, int wanted) {
        LuaClosure* callee = calleeAt(thread_, function);
        if (callee->proto != nullptr) return enterFrame(enterScript(thread_, callee, function, wanted, CIST_REENTRY));
        callHost(thread_, callee, function, wanted);
        reload();
        if (wanted != LUA_MULTRET) thread_.top = frame_->top;
    }

    /// A host function is called as usual, and the return that follows hands on its results.
    STEP void tailCall(int function) {
        LuaClosure* callee = calleeAt(thread_, function);
        if (callee->proto != nullptr) {
            replaceFrame(thread_, callee, function);
        } else {
            callHost(thread_, callee, function, LUA_MULTRET);
        }
        loadFrame();
    }

    /// False when the caller is not a script of this loop.
    STEP bool returnToScript(Instruction i) {
        thread_.closeUpvalues(frame_->base);
        const bool reentered = frame_->has(CIST_REENTRY);
        const int wanted = frame_->wanted;
        if (reentered && wanted >= 0 && i.b() > wanted) [[likely]]
            return returnWanted(i, wanted);
        const bool wantsAll = wanted == LUA_MULTRET;
        const int first = slot(i.a());
        leaveCall(thread_, first, i.b() != 0 ? i.b() - 1 : thread_.top - first);
        if (!reentered) return false;
        loadFrame();
        if (!wantsAll) thread_.top = frame_->top;
        return true;
    }

    STEP Then returnQuickly(Instruction i) {
        const int wanted = frame_->wanted;
        const bool common =
            frame_->has(CIST_REENTRY) && wanted >= 0 && i.b() > wanted && !thread_.hasOpenUpvaluesFrom(frame_->base);
        if (!common) return Then::slowPath;
        returnWanted(i, wanted);
        return Then::next;
    }

    /// As `returnQuickly`, for one value from a frame that has no upvalues to close: to a caller that wants it or none.
    STEP Then returnOneQuickly(Instruction i) {
        const int wanted = frame_->wanted;
        if (!frame_->has(CIST_REENTRY) || static_cast<unsigned>(wanted) > 1) return Then::slowPath;
        if (wanted == 1) base_[-1] = ra(i);
        enterFrame(thread_.frames.pop(*frame_));
        thread_.top = frame_->top;
        return Then::next;
    }

    /// The same for no value, to a caller that wants none.
    STEP Then returnNoneQuickly() {
        if (!frame_->has(CIST_REENTRY) || frame_->wanted != 0) return Then::slowPath;
        enterFrame(thread_.frames.pop(*frame_));
        thread_.top = frame_->top;
        return Then::next;
    }

    /// The commonest return: to a script of this loop, with at least as many values as it wants, most often one or
    /// none.
    STEP bool returnWanted(Instruction i, int wanted) {
        TValue* results = base_ + (frame_->function - frame_->base);
        const TValue* given = &ra(i);
        if (wanted == 1) {
            results[0] = given[0];
        } else {
            for (int n = 0; n < wanted; ++n) results[n] = given[n];
        }
        enterFrame(thread_.frames.pop(*frame_));
        thread_.top = frame_->top;
        return true;
    }

    /// The index, limit and step. Checked on every round, since a forged chunk could have overwritten them.
    STEP TValue* counter(Instruction i) {
        TValue* loop = base_ + i.a();
        if (!hasNumbersToCount(i)) coerceLoopValues(thread_, loop);
        return loop;
    }

    STEP bool hasNumbersToCount(Instruction i) const {
        const TValue* loop = base_ + i.a();
        return loop[0].isNumber() && loop[1].isNumber() && loop[2].isNumber();
    }

    STEP void prepareCounter(Instruction i) {
        TValue* loop = counter(i);
        loop[0].NValue -= loop[2].NValue;
        pc_ += i.sbx();
    }

    STEP void stepCounter(Instruction i) {
        TValue* loop = counter(i);
        const FP::Number index = loop[0].NValue + loop[2].NValue;
        if (loop[2].NValue > FP::Number::N0 ? index > loop[1].NValue : index < loop[1].NValue) return;
        loop[0].NValue = index;
        loop[3] = index;
        pc_ += i.sbx();
    }

    /// A step of `pairs` or `ipairs` is taken in place; only a call needs the generator and its arguments copied.
    STEP void callIterator(Instruction i) {
        if (const auto step = stepWalk(base_[i.a()], base_[i.a() + 1], base_[i.a() + 2])) return takeStep(i, *step);
        std::copy_n(base_ + i.a(), 3, base_ + i.a() + 3);
        thread_.top = slot(i.a() + 6);
        invoke(slot(i.a() + 3), i.c());
    }

    /// Places a step of `pairs` or `ipairs` as the call of its generator would, collecting as that call would.
    STEP void takeStep(Instruction i, const WalkStep& step) {
        TValue* results = base_ + i.a() + 3;
        results[0] = step.key;
        if (i.c() > 1) results[1] = step.value;
        if (i.c() > 2) std::fill_n(results + 2, i.c() - 2, nil);
        thread_.top = frame_->top;
        thread_.collectIfDue();
    }

    STEP void stepIterator(Instruction i) {
        if (base_[i.a() + 1].isNil()) return;
        ra(i) = base_[i.a() + 1];
        pc_ += i.sbx();
    }

    STEP void setList(Instruction i) {
        const int count = i.b() != 0 ? i.b() : thread_.top - slot(i.a()) - 1;
        const int batch = i.c() != 0 ? i.c() : pc_++->ax();
        storeItems(thread_, slot(i.a()), count, batch);
        thread_.top = frame_->top;
    }

    STEP void loadVarargs(Instruction i) {
        copyVarargs(thread_, slot(i.a()), i.b() - 1);
        reload();
    }

    void reportUnknown() const {
        ScriptLog::Log(fmt::format("[VM] ==================================== Not Implemented Instruction: {}",
                                   frame_->instruction().bits));
    }

    LuaThread& thread_;
    CallInfo* frame_ = nullptr;
    TValue* base_ = nullptr;
    const TValue* constants_ = nullptr;
    const Instruction* pc_ = nullptr;
};

#if LEGIONS_THREADED_STEPS
const std::array<Machine::Step, maxOpCode + 1> Machine::steps =
    Machine::stepsOf(std::make_integer_sequence<int, maxOpCode + 1>{});
#endif

}  // namespace

#if LEGIONS_THREADED_STEPS
void execute(LuaThread& thread) {
    Machine(thread).start();
}
#else
// The loop's speed swings by a tenth with where its code falls among the cache lines, so that code linked before it
// moved it; starting on a line of its own keeps the layout that the loop was measured with.
[[gnu::aligned(64)]] void execute(LuaThread& thread) {
    Machine(thread).run();
}
#endif

void finishInterruptedInstruction(LuaThread& thread) {
    CallInfo& frame = thread.frame();
    const Instruction i = frame.instruction();
    const int base = frame.base;
    switch (i.op()) {
        case OP_CALL:
        case OP_TFORCALL:
            if (i.c() != 0) thread.top = frame.top;
            break;
        case OP_TAILCALL: break;
        case OP_SETTABUP:
        case OP_SETTABLE: thread.pop(); break;
        case OP_EQ:
        case OP_LT:
        case OP_LE: {
            const bool holds = thread.pop().isTrue() != (i.op() == OP_LE && frame.has(CIST_NEGATED));
            if (holds != (i.a() != 0)) ++frame.savedPc;
            break;
        }
        case OP_CONCAT:
            thread.stack[frame.concatEnd - 1] = thread.pop();
            concatenate(thread, base + i.b(), frame.concatEnd - 1);
            thread.stack[base + i.a()] = thread.stack[base + i.b()];
            break;
        default: thread.stack[base + i.a()] = thread.pop();
    }
}

}  // namespace legions::lua
