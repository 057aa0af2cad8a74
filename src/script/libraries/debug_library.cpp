#include "script/libraries/libraries.h"

namespace legions::lua {
namespace {

int traceback(ILuaState& lua) {
    ILuaState* named = lua.ToThread(1);
    ILuaState& thread = named != nullptr ? *named : lua;
    const int message = named != nullptr ? 2 : 1;
    if (lua.IsString(message) || lua.IsNoneOrNil(message)) {
        const int level = lua.L_OptInt(message + 1, &thread == &lua ? 1 : 0);
        lua.L_Traceback(thread, lua.ToString(message), level);
    } else {
        // As a message handler it passes on error values that are no text.
        lua.PushValue(message);
    }
    return 1;
}

constexpr NamedFunction functions[] = {{"traceback", traceback}};

}  // namespace

int openDebug(ILuaState& lua) {
    lua.L_NewLib(functions);
    return 1;
}

}  // namespace legions::lua
