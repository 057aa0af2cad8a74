#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "script/host/lua_types.h"
#include "simulation/scripting/script_func.h"

namespace legions {

class EnumInfo;
class ScriptNames;
class ScriptStackOp;
namespace lua {
class CompiledChunk;
}

/// The interpreter of one battle, with the libraries, enumerations and host functions that its scripts see.
class ScriptEnvironment {
public:
    /// Reads its arguments, pushes its results and gives their number.
    using HostCall = std::function<int(ScriptStackOp&)>;

    explicit ScriptEnvironment(BattleField& field);
    ~ScriptEnvironment();

    BattleField& field() const { return field_; }

    /// Runs a script file and gives the function that it returns. A failure is logged, and gives an empty one. The
    /// battle reads each file once; a change on disk reaches the next battle.
    ScriptFunc seDoScript(const std::string& filename);
    /// Makes `call` the global function `name`. See host_binder.h for the typed form.
    void seRegAPI(const char* name, HostCall call);

private:
    void seInit();
    void seRegEnum(const char* name, const EnumInfo& members);
    void seRegAPIS();
    /// Pushes the file's main function, or the message of its failure; none for a file that is missing. The battle
    /// learns the names among the file's texts (see ScriptNames) as it loads it, as it does a module's.
    std::optional<ThreadStatus> load(const std::string& filename);

    BattleField& field_;
    std::shared_ptr<ILuaState> lua_;
    std::shared_ptr<ScriptNames> names_;
    /// The files run so far: each is looked for on disk once a battle, however many legions run it.
    std::unordered_map<std::string, std::shared_ptr<const lua::CompiledChunk>> loaded_;
};

}  // namespace legions
