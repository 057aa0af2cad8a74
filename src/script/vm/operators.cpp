/*
 * Works out arithmetic, length, joining, comparison and indexing for values that may need coercion
 * or a metamethod. Where numbers, strings or plain tables do not settle the matter, a handler is
 * looked up and run through `callHandler`; without one, an error names the offending operand or,
 * for `equals`, the answer is false. A handler may move the thread's stack, so no operand
 * reference is used again once it has run. Table writes that no handler takes over end in `rawSet`
 * and `rawPut`.
 */
#include "script/vm/operators.h"

#include "script/text/conversions.h"
#include "script/vm/calls.h"
#include "script/vm/errors.h"

namespace legions::lua {
namespace {

// Bounds the walk through `__index` or `__newindex` tables, so that two tables naming each other
// end in an error instead of an endless loop.
constexpr int longestHandlerChain = 100;

/// Calls the first of the values with the others and gives its first result.
TValue callHandler(LuaThread& thread, std::initializer_list<TValue> handlerAndArguments) {
    // An index stays right if a push moves the stack. The list already holds copies of the handler
    // and operands, so they survive such a move even when the caller's references pointed into the
    // stack.
    const int function = thread.top;
    for (const TValue& value : handlerAndArguments) thread.push(value);
    // An instruction can be finished after a yield; a host function cannot.
    (thread.frame().has(CIST_LUA) ? call : callUnyielding)(thread, function, 1);
    return thread.pop();
}

// The left operand's handler wins; the right one is asked only when the left has none. The result
// is nil when neither has one, which the callers must check.
const TValue& eitherHandler(LuaThread& thread, const TValue& left, const TValue& right, Metamethod event) {
    const TValue& handler = thread.runtime.metamethod(left, event);
    return handler.isNil() ? thread.runtime.metamethod(right, event) : handler;
}

/// None unless both are numbers or both strings.
std::optional<std::strong_ordering> plainOrder(const TValue& left, const TValue& right) {
    // The types must match, so a number and a numeric string such as 2 and "10" have no plain
    // order, although arithmetic would coerce the string.
    if (left.Tt != right.Tt || !left.isText()) return std::nullopt;
    if (left.isNumber()) return left.NValue <=> right.NValue;
    return left.as<LuaString>()->units() <=> right.as<LuaString>()->units();
}

/// Joins the run of strings and numbers that ends at `last` into its first slot, and gives that slot.
int joinTexts(LuaThread& thread, int first, int last) {
    // The slot `last` must already hold a string or number, since the search only tests the slots
    // before it.
    int start = last;
    while (start > first && thread.stack[start - 1].isText()) --start;
    // The runtime's shared buffer is emptied and refilled, which is sound because nothing in the
    // loop calls a script that could start another join.
    std::u16string& joined = thread.runtime.scratch;
    joined.clear();
    for (int slot = start; slot <= last; ++slot) {
        const TValue& piece = thread.stack[slot];
        if (piece.isNumber()) {
            appendNumber(joined, piece.NValue);
        } else {
            joined += piece.as<LuaString>()->units();
        }
        // Checked after each piece, so that an overlong result is refused early and before a
        // string is made of it.
        checkStringLength(joined.size());
    }
    thread.stack[start] = thread.runtime.heap.string(joined);
    return start;
}

}  // namespace

std::optional<FP::Number> toNumber(const TValue& value) {
    if (value.isNumber()) return value.NValue;
    const LuaString* text = value.as<LuaString>();
    return text != nullptr ? parseNumber(text->units()) : std::nullopt;
}

// Numeric strings are coerced before any handler is considered: "10" + 5 gives 15 without a
// lookup.
TValue arithmetic(LuaThread& thread, OpCode op, const TValue& left, const TValue& right) {
    const auto a = toNumber(left);
    const auto b = toNumber(right);
    if (a && b) return compute(op, *a, *b);
    const TValue& handler = eitherHandler(thread, left, right, arithmeticEvent(op));
    // If the left operand reads as a number, the right one must be at fault; otherwise the left is
    // blamed, even when both are bad.
    if (handler.isNil()) raiseTypeError(thread, a ? right : left, "perform arithmetic on");
    return callHandler(thread, {handler, left, right});
}

// A string's length is its count of units and ignores handlers, while a table's `__len` takes
// precedence over its own length. The handler gets the value twice, as both operands.
TValue length(LuaThread& thread, const TValue& value) {
    if (const LuaString* text = value.as<LuaString>()) return TValue::integer(static_cast<int>(text->units().size()));
    const TValue& handler = thread.runtime.metamethod(value, Metamethod::Len);
    if (!handler.isNil()) return callHandler(thread, {handler, value, value});
    LuaTable* table = value.as<LuaTable>();
    if (table == nullptr) raiseTypeError(thread, value, "get length of");
    return TValue::integer(table->length());
}

// Works from the right, shrinking `last` until one value is left in `first`. With a table, "a", 1
// and "b" in slots 4 to 7, the texts first become "a1b" in slot 5; the table's handler then joins
// slots 4 and 5 into slot 4.
void concatenate(LuaThread& thread, int first, int last) {
    while (last > first) {
        const TValue& left = thread.stack[last - 1];
        const TValue& right = thread.stack[last];
        if (left.isText() && right.isText()) {
            last = joinTexts(thread, first, last);
            continue;
        }
        const TValue& handler = eitherHandler(thread, left, right, Metamethod::Concat);
        if (handler.isNil()) raiseTypeError(thread, left.isText() ? right : left, "concatenate");
        // Noted in the frame before the call: the handler may yield, and the instruction is then
        // finished without this function's local `last`.
        thread.frame().concatEnd = last;
        const TValue joined = callHandler(thread, {handler, left, right});
        // The slot is looked up after the call, as the handler may have moved the stack.
        thread.stack[--last] = joined;
    }
}

bool equals(LuaThread& thread, const TValue& left, const TValue& right) {
    if (left == right) return true;
    if (left.Tt != LUA_TTABLE || right.Tt != LUA_TTABLE) return false;
    const TValue& handler = thread.runtime.metamethod(left, Metamethod::Eq);
    // Both tables must have the same handler; if they differ, the tables are unequal and neither
    // handler runs.
    if (handler.isNil() || handler != thread.runtime.metamethod(right, Metamethod::Eq)) return false;
    return callHandler(thread, {handler, left, right}).isTrue();
}

bool lessThan(LuaThread& thread, const TValue& left, const TValue& right) {
    if (const auto order = plainOrder(left, right)) return *order < 0;
    const TValue& handler = eitherHandler(thread, left, right, Metamethod::Lt);
    if (handler.isNil()) raiseOrderError(thread, left, right);
    return callHandler(thread, {handler, left, right}).isTrue();
}

bool lessOrEqual(LuaThread& thread, const TValue& left, const TValue& right) {
    if (const auto order = plainOrder(left, right)) return *order <= 0;
    const TValue& handler = eitherHandler(thread, left, right, Metamethod::Le);
    // Written on both paths, so that no mark from an earlier comparison remains. It is set before
    // the handler runs, since one that yields leaves the negation below to whatever finishes the
    // instruction.
    thread.frame().set(CIST_NEGATED, handler.isNil());
    if (!handler.isNil()) return callHandler(thread, {handler, left, right}).isTrue();
    // Without `__le`, a <= b is answered as not (b < a), so the operands swap places in both the
    // lookup and the call.
    const TValue& reverse = eitherHandler(thread, right, left, Metamethod::Lt);
    if (reverse.isNil()) raiseOrderError(thread, left, right);
    return !callHandler(thread, {reverse, right, left}).isTrue();
}

// Looks in the object, then follows its `__index` from table to table. A missing key gives nil at
// a table without a handler, but a value that is neither a table nor has a handler is an error.
TValue getIndexed(LuaThread& thread, const TValue& object, const TValue& key) {
    // Most keys that come this far are names of methods in a class's table.
    const LuaString* name = key.as<LuaString>();
    const TValue* current = &object;
    for (int step = 0; step < longestHandlerChain; ++step) {
        LuaTable* table = current->as<LuaTable>();
        if (table != nullptr) {
            if (const TValue& found = name != nullptr ? table->get(name) : table->get(key); !found.isNil())
                return found;
        }
        const TValue& handler = thread.runtime.metamethod(*current, Metamethod::Index);
        if (handler.isNil()) {
            if (table == nullptr) raiseTypeError(thread, *current, "index");
            return nil;
        }
        // The handler gets the value that the walk has reached, not the first object: if a's
        // `__index` is table b and b's is a function, the function receives b.
        if (handler.Tt == LUA_TFUNCTION) return callHandler(thread, {handler, *current, key});
        current = &handler;
    }
    raiseRuntimeError(thread, "loop in gettable");
}

void setIndexed(LuaThread& thread, const TValue& object, const TValue& key, const TValue& value) {
    const TValue* current = &object;
    for (int step = 0; step < longestHandlerChain; ++step) {
        LuaTable* table = current->as<LuaTable>();
        const TValue& handler = thread.runtime.metamethod(*current, Metamethod::NewIndex);
        // `__newindex` applies only to keys that the table lacks; a key with a value is
        // overwritten directly.
        if (table != nullptr && (handler.isNil() || !table->get(key).isNil()))
            return rawSet(thread, *table, key, value);
        if (handler.isNil()) raiseTypeError(thread, *current, "index");
        if (handler.Tt == LUA_TFUNCTION) {
            callHandler(thread, {handler, *current, key, value});
            return;
        }
        current = &handler;
    }
    raiseRuntimeError(thread, "loop in settable");
}

void rawSet(LuaThread& thread, LuaTable& table, const TValue& key, const TValue& value) {
    rawPut(thread, table, table.find(key), key, value);
}

// A nil key raises an error before the table is changed, and a `put` that reports failure becomes
// an error too.
void rawPut(LuaThread& thread, LuaTable& table, TValue* slot, const TValue& key, const TValue& value) {
    if (key.isNil()) raiseRuntimeError(thread, "table index is nil");
    if (!table.put(thread.runtime.heap, slot, key, value)) raiseRuntimeError(thread, "table overflow");
}

}  // namespace legions::lua
