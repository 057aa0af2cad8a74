/*
 * Carries values between the Lua stack and the battle's types. The get functions read a call's
 * arguments in order; each push gives the number of Lua values that it added, which callBinding
 * can hand back to Lua. Objects cross as ids and are looked up in the field again when they come
 * back.
 */
#include "simulation/scripting/script_stack_op.h"

#include "simulation/battle_debug.h"
#include "simulation/field/battle_field.h"
#include "simulation/legion/legion_stats.h"
#include "simulation/objects/battle_dyn_obj.h"

namespace legions {
namespace {

/// An object goes as its id; none as 0.
int guidOf(const BattleObject* object) {
    return object ? object->guid() : 0;
}

// The type held by the variant chooses the overload, so a bool arrives in Lua as a boolean and not
// as a number.
struct ValuePusher {
    ILuaState& lua;

    void operator()(int value) const { lua.PushInteger(value); }
    void operator()(FP::Number value) const { lua.PushNumber(value); }
    void operator()(bool value) const { lua.PushBoolean(value); }
    void operator()(const std::string& text) const { lua.PushString(text); }
    void operator()(const BattleObject* object) const { lua.PushInteger(guidOf(object)); }
};

}  // namespace

void push_object(ILuaState& lua, const ScriptValue& value) {
    std::visit(ValuePusher{lua}, value);
}

ScriptFunc ScriptStackOp::get_ScriptFunc() {
    // The index moves on even if the argument is no function, so the next read still finds its own
    // argument.
    return lua_.IsFunction(++index_) ? ScriptFunc(mainState_, lua_, index_) : ScriptFunc();
}

BattleObject* ScriptStackOp::get_BattleObject() {
    return field_.findObject(get_int());
}

BattleLegion* ScriptStackOp::get_BattleLegion() {
    return field_.findLegion(get_int());
}

BattleDynObj* ScriptStackOp::get_BattleDynObj() {
    // Null also for an object of another kind, such as a legion.
    return dynamic_cast<BattleDynObj*>(get_BattleObject());
}

BattlePlayer& ScriptStackOp::get_BattlePlayer() {
    return field_.getOffPlayer(get_bool());
}

BattleLine* ScriptStackOp::get_BattleLine() {
    const int id = get_int();
    BattleLine* line = field_.findLine(id);
    // The error is only logged; the caller still receives null and has to deal with it.
    if (!line) BattleDebug::error(fmt::format("BattleError there is no lane {}", id));
    return line;
}

std::optional<StatID> ScriptStackOp::get_StatID(bool mayBeNone) {
    const auto id = static_cast<StatID>(get_int());
    // StatID::Max passes only if the caller allows for no stat; otherwise it is logged like any
    // unknown id and gives nullopt.
    if (LegionStats::isStat(id) || (mayBeNone && id == StatID::Max)) return id;
    BattleDebug::error(fmt::format("BattleError there is no stat {}", static_cast<int>(id)));
    return std::nullopt;
}

int ScriptStackOp::push(int value) {
    lua_.PushInteger(value);
    return 1;
}

int ScriptStackOp::push(bool value) {
    lua_.PushBoolean(value);
    return 1;
}

int ScriptStackOp::push(FP::Number value) {
    lua_.PushNumber(value);
    return 1;
}

int ScriptStackOp::push(const std::string& text) {
    lua_.PushString(text);
    return 1;
}

int ScriptStackOp::push(const BattleObject* object) {
    return push(guidOf(object));
}

int ScriptStackOp::push(FP::Vector2 vector) {
    // A statement of its own, because C++ does not fix which operand of a sum is evaluated first,
    // and x must lie below y. The result is 2.
    push(vector.x);
    return 1 + push(vector.y);
}

int ScriptStackOp::push(glm::vec3 vector) {
    const auto number = FP::Number::fromFloat;
    push(number(vector.x));
    push(number(vector.y));
    // Three values in all: two pushed above and one here, each converted from float to a
    // fixed-point number.
    return 2 + push(number(vector.z));
}

int ScriptStackOp::push(std::pair<int, int> pair) {
    push(pair.first);
    return 1 + push(pair.second);
}

int ScriptStackOp::push(const BattleLine* line) {
    if (line) return push(line->lineId());
    // Unlike an absent object, which goes as 0, an absent line goes as nil. Lua counts 0 as true,
    // so only nil fails a plain `if`.
    lua_.PushNil();
    return 1;
}

}  // namespace legions
