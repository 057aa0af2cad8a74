#pragma once

#include <functional>

#include "simulation/scripting/script_func.h"

namespace legions {

class EnumInfo;
class ScriptStackOp;

/// The interpreter of one battle, with the libraries, enumerations and host functions that its scripts see.
class ScriptEnvironment {
public:
    /// Reads its arguments, pushes its results and gives their number.
    using HostCall = std::function<int(ScriptStackOp&)>;

    explicit ScriptEnvironment(BattleField& field);
    ~ScriptEnvironment();

    BattleField& field() const { return field_; }

    /// Runs a script file and gives the function that it returns. A failure is logged, and gives an empty one.
    ScriptFunc seDoScript(const std::string& filename);
    /// Makes `call` the global function `name`. See host_binder.h for the typed form.
    void seRegAPI(const char* name, HostCall call);

private:
    void seInit();
    void seRegEnum(const char* name, const EnumInfo& members);
    void seRegAPIS();

    BattleField& field_;
    std::shared_ptr<ILuaState> lua_;
};

}  // namespace legions
