/*
 * Sets the picker's trace action only where the hook that it calls is filled.
 */
#include "heroes/picker/select_options.h"

#include "player/items/item_hooks.h"

namespace legions {

void SelectOptions::TraceHeroes() {
    if (!ItemHooks::openSourceTrace.filled()) return;
    ClickTraceAction = [] { ItemHooks::openSourceTrace(E_g_trace_type::hero, std::nullopt); };
}

}  // namespace legions
