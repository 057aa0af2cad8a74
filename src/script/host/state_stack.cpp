#include <algorithm>

#include "script/host/state_impl.h"
#include "script/text/conversions.h"
#include "script/vm/errors.h"
#include "script/vm/operators.h"

namespace legions::lua {

void LuaState::misuse(const char* message) {
    raiseRuntimeError(*this, message);
}

TValue* LuaState::findPseudo(int index) {
    const CallInfo& call = frame();
    if (index > LUA_REGISTRYINDEX) return &stack[slotOf(index)];
    if (index == LUA_REGISTRYINDEX) return &runtime.registry;
    require(index >= UpvalueIndex(maxUpvalues + 1), "upvalue index too large");
    const auto upvalue = static_cast<std::size_t>(UpvalueIndex(1) - index);
    const bool exists = call.closure != nullptr && upvalue < call.closure->upvalues.size();
    return exists ? call.closure->upvalues[upvalue]->value : nullptr;
}

int LuaState::slotOf(int index) {
    require(index != 0 && index <= GetTop() && index >= -GetTop(), "invalid index");
    return index > 0 ? frame().base + index - 1 : top + index;
}

void LuaState::SetTop(int index) {
    if (index < 0) {
        require(-(index + 1) <= GetTop(), "invalid new top");
        top += index + 1;
        return;
    }
    require(index <= frame().top - frame().base, "new top too large");
    const int end = frame().base + index;
    while (top < end) stack[top++] = nil;
    top = end;
}

void LuaState::Remove(int index) {
    const auto removed = stack.begin() + slotOf(index);
    std::copy(removed + 1, stack.begin() + top--, removed);
}

void LuaState::Insert(int index) {
    const auto place = stack.begin() + slotOf(index);
    std::rotate(place, stack.begin() + top - 1, stack.begin() + top);
}

void LuaState::Copy(int from, int to) {
    TValue* target = find(to);
    require(target != nullptr && to != LUA_REGISTRYINDEX, "invalid index");
    *target = valueAt(from);
}

bool LuaState::CheckStack(int size) {
    if (size > LUAI_MAXSTACK || !canReserve(top + size)) return false;
    reserve(top + size);
    frame().top = std::max(frame().top, top + size);
    return true;
}

void LuaState::PushNil() {
    give(nil);
}
void LuaState::PushBoolean(bool value) {
    give(TValue::boolean(value));
}
void LuaState::PushNumber(FP::Number value) {
    give(value);
}
void LuaState::PushUInt64(std::uint64_t value) {
    give(TValue::uint64(value));
}
void LuaState::PushUnits(std::u16string_view units) {
    give(runtime.heap.string(units));
}
void LuaState::PushLightUserData(HostObject object) {
    give(runtime.box(std::move(object)));
}
void LuaState::PushValue(int index) {
    give(valueAt(index));
}

void LuaState::PushHostClosure(HostFunction function, int upvalues) {
    require(upvalues <= maxUpvalues, "upvalue index too large");
    requireValues(upvalues);
    auto* closure = runtime.heap.make<LuaClosure>(function, upvalues);
    for (int i = upvalues - 1; i >= 0; --i) {
        closure->upvalues[i] = runtime.heap.make<LuaUpvalue>();
        closure->upvalues[i]->closed = pop();
    }
    give(closure);
}

bool LuaState::PushThread() {
    give(this);
    return this == runtime.mainThread;
}

LuaType LuaState::Type(int index) {
    const TValue* value = find(index);
    return value != nullptr ? value->Tt : LUA_TNONE;
}

bool LuaState::ToBoolean(int index) {
    return valueAt(index).isTrue();
}

std::optional<FP::Number> LuaState::ToNumberX(int index) {
    const TValue& value = valueAt(index);
    if (value.isNumber()) [[likely]]
        return value.NValue;
    return toNumber(value);
}

std::optional<std::uint64_t> LuaState::ToUInt64X(int index) {
    const TValue& value = valueAt(index);
    if (value.Tt != LUA_TUINT64) return std::nullopt;
    return value.UInt64Value;
}

std::optional<std::u16string_view> LuaState::ToUnits(int index) {
    TValue* value = find(index);
    if (value == nullptr || !value->isText()) return std::nullopt;
    if (value->isNumber()) {
        runtime.scratch.clear();
        appendNumber(runtime.scratch, value->NValue);
        *value = runtime.heap.string(runtime.scratch);
    }
    return value->as<LuaString>()->units();
}

const void* LuaState::ToObject(int index) {
    const TValue& value = valueAt(index);
    if (const auto* boxed = value.as<LightUserData>()) return boxed->object.get();
    return value.isObject() ? value.OValue : nullptr;
}

HostObject LuaState::ToUserData(int index) {
    const TValue& value = valueAt(index);
    if (const auto* boxed = value.as<LightUserData>()) return boxed->object;
    return value.Tt == LUA_TUINT64 ? std::make_shared<std::uint64_t>(value.UInt64Value) : nullptr;
}

void* LuaState::PeekUserData(int index) {
    const auto* boxed = valueAt(index).as<LightUserData>();
    return boxed != nullptr ? boxed->object.get() : nullptr;
}

ILuaState* LuaState::ToThread(int index) {
    return valueAt(index).as<LuaState>();
}

std::uint32_t LuaState::HashCode(int index) {
    return hashOf(valueAt(index));
}

}  // namespace legions::lua
