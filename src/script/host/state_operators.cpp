#include "script/host/state_impl.h"
#include "script/vm/operators.h"

// Operands may leave the stack before an operator runs: nothing is collected until a metamethod is called, and by
// then they are its arguments.
namespace legions::lua {

LuaTable& LuaState::tableAt(int index) {
    LuaTable* table = valueAt(index).as<LuaTable>();
    require(table != nullptr, "table expected");
    return *table;
}

void LuaState::Arith(LuaOp operation) {
    if (operation == LuaOp::LUA_OPPOW) throw NotImplementedError("the power operator");
    const bool isUnary = operation == LuaOp::LUA_OPUNM;
    const TValue right = take();
    const TValue left = isUnary ? right : take();
    give(arithmetic(*this, isUnary ? OP_UNM : static_cast<OpCode>(OP_ADD + static_cast<int>(operation)), left, right));
}

bool LuaState::Compare(int index1, int index2, LuaEq comparison) {
    const TValue* left = find(index1);
    const TValue* right = find(index2);
    if (left == nullptr || right == nullptr) return false;
    switch (comparison) {
        case LuaEq::LUA_OPEQ: return equals(*this, *left, *right);
        case LuaEq::LUA_OPLT: return lessThan(*this, *left, *right);
        case LuaEq::LUA_OPLE: return lessOrEqual(*this, *left, *right);
    }
    misuse("invalid option");
}

bool LuaState::RawEqual(int index1, int index2) {
    return !IsNone(index1) && !IsNone(index2) && valueAt(index1) == valueAt(index2);
}

int LuaState::RawLen(int index) {
    const TValue& value = valueAt(index);
    if (const LuaString* text = value.as<LuaString>()) return static_cast<int>(text->units().size());
    LuaTable* table = value.as<LuaTable>();
    return table != nullptr ? table->length() : 0;
}

void LuaState::Len(int index) {
    give(length(*this, valueAt(index)));
}

void LuaState::Concat(int count) {
    requireValues(count);
    if (count == 0) return PushUnits({});
    const int first = top - count;
    concatenate(*this, first, top - 1);
    top = first + 1;
}

void LuaState::CreateTable(int arraySize, int recordSize) {
    const std::size_t items = std::max(arraySize, 0);
    const std::size_t fields = std::max(recordSize, 0);
    require(items <= LuaTable::MAXASIZE && fields <= LuaTable::MAXASIZE, "table overflow");
    give(runtime.heap.make<LuaTable>(items, fields));
}

void LuaState::GetTable(int index) {
    const TValue object = valueAt(index);
    give(getIndexed(*this, object, take()));
}

void LuaState::SetTable(int index) {
    const TValue object = valueAt(index);
    const TValue value = take();
    setIndexed(*this, object, take(), value);
}

void LuaState::GetField(int index, std::string_view key) {
    give(getIndexed(*this, valueAt(index), runtime.heap.string(key)));
}

void LuaState::SetField(int index, std::string_view key) {
    const TValue object = valueAt(index);
    setIndexed(*this, object, runtime.heap.string(key), take());
}

void LuaState::RawGet(int index) {
    LuaTable& table = tableAt(index);
    give(table.get(take()));
}

void LuaState::RawSet(int index) {
    LuaTable& table = tableAt(index);
    const TValue value = take();
    rawSet(*this, table, take(), value);
}

void LuaState::RawGetI(int index, int key) {
    give(tableAt(index).get(TValue::integer(key)));
}

void LuaState::RawSetI(int index, int key) {
    LuaTable& table = tableAt(index);
    rawSet(*this, table, TValue::integer(key), take());
}

bool LuaState::Next(int index) {
    LuaTable& table = tableAt(index);
    const auto entry = table.next(take());
    require(entry.has_value(), "invalid key to 'next'");
    if (entry->key.isNil()) return false;
    give(entry->key);
    give(entry->value);
    return true;
}

bool LuaState::GetMetaTable(int index) {
    LuaTable* metatable = runtime.metatableOf(valueAt(index));
    if (metatable != nullptr) give(metatable);
    return metatable != nullptr;
}

bool LuaState::SetMetaTable(int index) {
    runtime.metatableOf(valueAt(index)) = IsNil(-1) ? nullptr : &tableAt(-1);
    pop();
    return true;
}

bool LuaState::getMetatableDirectly() {
    const int base = frame().base;
    if (top == base) return false;
    LuaTable* metatable = runtime.metatableOf(stack[base]);
    const TValue& protection = runtime.metamethodIn(metatable, Metamethod::Metatable);
    if (!protection.isNil()) {
        give(protection);
    } else {
        give(metatable != nullptr ? TValue(metatable) : nil);
    }
    return true;
}

bool LuaState::setMetatableDirectly() {
    const int base = frame().base;
    const int arguments = top - base;
    // A missing second argument is an error, not a nil.
    if (arguments < 2 || stack[base].Tt != LUA_TTABLE) return false;
    const TValue& metatable = stack[base + 1];
    if (!metatable.isNil() && metatable.Tt != LUA_TTABLE) return false;
    LuaTable& table = *stack[base].held<LuaTable>();
    if (!runtime.metamethodIn(table.MetaTable, Metamethod::Metatable).isNil()) return false;
    table.MetaTable = metatable.as<LuaTable>();
    top = base + 1;
    return true;
}

// tostring is called on many values whose metatable has no handler; the runtime remembers that miss per
// metatable, so no name is looked up again.
bool LuaState::GetToStringHandler(int index) {
    const TValue& handler = runtime.metamethod(valueAt(index), Metamethod::ToString);
    if (handler.isNil()) return false;
    give(handler);
    return true;
}

}  // namespace legions::lua
