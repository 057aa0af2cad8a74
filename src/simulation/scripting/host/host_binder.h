#pragma once

#include <tuple>

#include "simulation/battle_debug.h"
#include "simulation/legion/battle_legion.h"
#include "simulation/scripting/script_environment.h"
#include "simulation/scripting/script_stack_op.h"

namespace legions {

/// A text argument that may be nil. As a plain std::string, nil reads as the empty text.
using OptionalText = std::optional<std::string>;

/// A text argument that names something, which a battle converts once however often it comes (see ScriptNames). As
/// with a plain std::string, nil reads as the empty text.
struct ScriptName {
    const std::string* text;
    operator const std::string&() const { return *text; }
};

/// A legion argument that must be alive.
struct LivingLegion {
    BattleLegion* legion;
    BattleLegion* operator->() const { return legion; }
};

/// A stat id argument that may be `StatID::Max`.
struct StatOrNone {
    StatID id;
};

namespace binding {

template <class T>
using As = std::type_identity<T>;

/// An argument that is taken by reference must exist.
template <class T>
std::optional<std::reference_wrapper<T>> required(T* found) {
    return found ? std::optional(std::ref(*found)) : std::nullopt;
}

// One reader for each type of parameter. None means that the call is refused.
inline auto read(ScriptStackOp& in, As<int>) {
    return std::optional(in.get_int());
}
inline auto read(ScriptStackOp& in, As<bool>) {
    return std::optional(in.get_bool());
}
inline auto read(ScriptStackOp& in, As<FP::Number>) {
    return std::optional(in.get_Number());
}
inline auto read(ScriptStackOp& in, As<float>) {
    return std::optional(in.get_Number().toFloat());
}
inline auto read(ScriptStackOp& in, As<FP::Vector2>) {
    return std::optional(FP::Vector2{in.get_Number(), in.get_Number()});
}
inline auto read(ScriptStackOp& in, As<glm::vec3>) {
    return std::optional(glm::vec3{in.get_Number().toFloat(), in.get_Number().toFloat(), in.get_Number().toFloat()});
}
inline auto read(ScriptStackOp& in, As<std::string>) {
    return std::optional(in.get_string().value_or(""));
}
inline auto read(ScriptStackOp& in, As<ScriptName>) {
    static const std::string none;
    const std::string* text = in.get_name();
    return std::optional(ScriptName{text ? text : &none});
}
inline auto read(ScriptStackOp& in, As<OptionalText>) {
    return std::optional<OptionalText>(std::in_place, in.get_string());
}
inline auto read(ScriptStackOp& in, As<ScriptFunc>) {
    return std::optional(in.get_ScriptFunc());
}
inline auto read(ScriptStackOp& in, As<BattleEventType>) {
    return std::optional(static_cast<BattleEventType>(in.get_int()));
}
inline auto read(ScriptStackOp& in, As<DamageType>) {
    return std::optional(static_cast<DamageType>(in.get_int()));
}
inline auto read(ScriptStackOp& in, As<StatID>) {
    return in.get_StatID(false);
}
inline auto read(ScriptStackOp& in, As<StatOrNone>) {
    const auto id = in.get_StatID(true);
    return id ? std::optional(StatOrNone{*id}) : std::nullopt;
}
inline auto read(ScriptStackOp& in, As<BattleObject*>) {
    return std::optional(in.get_BattleObject());
}
inline auto read(ScriptStackOp& in, As<BattleLegion*>) {
    return std::optional(in.get_BattleLegion());
}
inline auto read(ScriptStackOp& in, As<BattleObject>) {
    return required(in.get_BattleObject());
}
inline auto read(ScriptStackOp& in, As<BattleLegion>) {
    return required(in.get_BattleLegion());
}
inline auto read(ScriptStackOp& in, As<BattleDynObj>) {
    return required(in.get_BattleDynObj());
}
inline auto read(ScriptStackOp& in, As<BattleLine>) {
    return required(in.get_BattleLine());
}
inline auto read(ScriptStackOp& in, As<BattlePlayer>) {
    return required(&in.get_BattlePlayer());
}
inline auto read(ScriptStackOp& in, As<LivingLegion>) {
    BattleLegion* legion = in.get_BattleLegion();
    return legion && !legion->isDead() ? std::optional(LivingLegion{legion}) : std::nullopt;
}
/// As the last parameter: the function reads the remaining arguments itself.
inline auto read(ScriptStackOp& in, As<ScriptStackOp>) {
    return required(&in);
}

/// Stands for the neutral result of a function that names none: 0, false or no object.
struct DefaultResult {};

template <class Result, class Function, class Neutral, class... Arguments>
int invoke(ScriptStackOp& stack, const Function& function, const std::string& refusal, const Neutral& neutral,
           Arguments&... arguments) {
    const bool isAccepted = (arguments.has_value() && ...);
    if (!isAccepted) BattleDebug::error(refusal);
    if constexpr (std::is_void_v<Result>) {
        if (isAccepted) function(std::move(*arguments)...);
        return 0;
    } else {
        if (isAccepted) return stack.push(function(std::move(*arguments)...));
        if constexpr (std::is_same_v<Neutral, DefaultResult>) {
            return stack.push(Result{});
        } else {
            return stack.push(Result(neutral));
        }
    }
}

template <class Function, class Neutral, class Result, class... Params>
ScriptEnvironment::HostCall bind(Function function, std::string refusal, Neutral neutral,
                                 Result (Function::*)(Params...) const) {
    return [=](ScriptStackOp& stack) {
        // Braces make the arguments be read from left to right.
        std::tuple<decltype(read(stack, As<std::remove_cvref_t<Params>>()))...> arguments{
            read(stack, As<std::remove_cvref_t<Params>>())...};
        return std::apply([&](auto&... each) { return invoke<Result>(stack, function, refusal, neutral, each...); },
                          arguments);
    };
}

}  // namespace binding

/// Registers lambdas as host functions; their parameter and result types say how the values cross.
///
/// A host function never raises a script error. When an argument is refused (a missing object, a dead legion where a
/// LivingLegion is asked for, a stat or lane that does not exist) the lambda is not called: a line goes to the battle
/// log, and the script gets a neutral result.
class HostBinder {
public:
    explicit HostBinder(ScriptEnvironment& environment) : environment_(environment) {}

    BattleField& field() const { return environment_.field(); }

    /// A refusal is logged as "BattleError " and the name.
    template <class Function>
    void add(const char* name, Function function) const {
        add(name, std::string("BattleError ") + name, std::move(function));
    }

    template <class Function, class Neutral = binding::DefaultResult>
    void add(const char* name, std::string refusal, Function function, Neutral neutral = {}) const {
        environment_.seRegAPI(name,
                              binding::bind(std::move(function), std::move(refusal), neutral, &Function::operator()));
    }

private:
    ScriptEnvironment& environment_;
};

/// Whether a script gave the name of a modifier or state; when it did not, `complaint` and the hero are logged.
bool checkName(const BattleLegion& legion, const std::string& name, std::string_view complaint);

/// Switches the legion's state now or, when it is in the middle of its own update, after that.
void requestState(BattleLegion& legion, SwitchState request);

}  // namespace legions
