#pragma once

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "script/fixed/number.h"
#include "simulation/simulation_fwd.h"

namespace legions {

class ILuaState;

/// A value handed to a script function. A battle object crosses as its id, a null one as 0.
using ScriptValue = std::variant<int, FP::Number, bool, std::string, const BattleObject*>;
using ScriptArguments = std::vector<ScriptValue>;

/// Owns a reference to a script function. It may be empty and may outlive its interpreter; calling it then does
/// nothing. It may be moved, replaced or destroyed while its function is running.
class ScriptFunc {
public:
    ScriptFunc() = default;
    /// Refers to the function at `index` of `thread`, which is `lua` or one of its coroutines.
    ScriptFunc(std::weak_ptr<ILuaState> lua, ILuaState& thread, int index);
    ScriptFunc(ScriptFunc&& other) noexcept = default;
    ScriptFunc& operator=(ScriptFunc&& other) noexcept;
    ~ScriptFunc() { unref(); }

    explicit operator bool() const { return !lua_.expired(); }

    /// Calls it for its effects. Any failure is written to the battle log, and the caller goes on.
    void call(const ScriptArguments& arguments = {}) const;
    void unref();

private:
    std::weak_ptr<ILuaState> lua_;
    int ref_ = 0;
};

/// Calls the function below the `arguments` values on the top. After a script error or a host failure, which is
/// logged, it gives false and has left nothing on the stack.
bool callLoggingErrors(ILuaState& lua, int arguments, int results);

}  // namespace legions
