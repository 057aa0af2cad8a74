/*
 * Opens the standard libraries in turn, each filed under its name and as a global; popping each
 * table leaves the stack as it was.
 */
#include "script/libraries/libraries.h"

namespace legions {

void ILuaAuxLib::L_OpenLibs() {
    using namespace lua;
    static constexpr NamedFunction libraries[] = {
        {"_G", openBase},       {"package", openPackage}, {"coroutine", openCoroutine}, {"table", openTable},
        {"string", openString}, {"bit32", openBit32},     {"math", openMath},           {"debug", openDebug}};
    for (const auto& [name, open] : libraries) {
        L_RequireF(name, open, true);
        Pop(1);
    }
}

}  // namespace legions
