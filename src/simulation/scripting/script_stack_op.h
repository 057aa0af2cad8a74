#pragma once

// How values cross between the simulation and its scripts. Objects never cross: a battle object goes as its id, a
// player as "is offensive", a lane as its index, and each is looked up again when it comes back.

#include <glm/vec3.hpp>

#include <algorithm>
#include <optional>

#include "script/fixed/vector2.h"
#include "script/lua_state.h"
#include "simulation/legion/legion_enums.h"
#include "simulation/scripting/script_func.h"
#include "simulation/scripting/script_names.h"

namespace legions {

void push_object(ILuaState& lua, const ScriptValue& value);

/// The result of a host function that has pushed its values itself: how many.
struct PushedValues {
    int count = 0;
};

/// Reads the arguments of one host call from first to last, and pushes its results. Reading never fails: a missing
/// or mismatched argument gives 0, false or none.
class ScriptStackOp {
public:
    ScriptStackOp(ILuaState& thread, const std::shared_ptr<ILuaState>& mainState, BattleField& field,
                  ScriptNames& names)
        : lua_(thread), mainState_(mainState), field_(field), names_(names) {}

    int get_int() { return lua_.ToInteger(++index_); }
    FP::Number get_Number() { return lua_.ToNumber(++index_); }
    bool get_bool() { return lua_.ToBoolean(++index_); }
    std::optional<std::string> get_string() { return lua_.ToString(++index_); }
    /// A text that names something, converted once a battle (see ScriptNames); null for a value that is no text.
    const std::string* get_name() {
        const auto units = lua_.ToUnits(++index_);
        return units ? &names_.of(*units) : nullptr;
    }
    /// How many arguments are left to read; none once more were read than were given.
    int remaining() const { return std::max(lua_.GetTop() - index_, 0); }
    /// Room for that many more results than the few that every call has; false when the stack cannot grow so far.
    bool makeRoom(int results) { return lua_.CheckStack(results); }
    ScriptFunc get_ScriptFunc();
    /// Each gives null for an id that names no object, or one of another kind.
    BattleObject* get_BattleObject();
    BattleLegion* get_BattleLegion();
    BattleDynObj* get_BattleDynObj();
    BattlePlayer& get_BattlePlayer();
    /// Logs an error and gives null for an index that is no lane's.
    BattleLine* get_BattleLine();
    /// Logs an error and gives none for an id that is no stat's; `StatID::Max` passes when `mayBeNone`.
    std::optional<StatID> get_StatID(bool mayBeNone);

    /// Each gives the number of values that it pushed. They push as push_object does, without making a
    /// ScriptValue: nearly every host call returns one of these.
    int push(int value);
    int push(bool value);
    int push(FP::Number value);
    int push(const std::string& text);
    int push(const BattleObject* object);
    int push(FP::Vector2 vector);
    int push(glm::vec3 vector);
    int push(std::pair<int, int> pair);
    /// Null is nil.
    int push(const BattleLine* line);
    int push(PushedValues values) { return values.count; }

private:
    ILuaState& lua_;
    const std::shared_ptr<ILuaState>& mainState_;
    BattleField& field_;
    ScriptNames& names_;
    int index_ = 0;
};

}  // namespace legions
