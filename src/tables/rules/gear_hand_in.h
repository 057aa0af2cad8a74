#pragma once

// What an alliance task of gear may ask to be handed in: the pieces whose sources a window traces.

#include <optional>

#include "tables/enums.h"

namespace legions {

/// The source window that finds an item of the kind, for a gear task's hand-in: a hero's pieces, gear's and a
/// treasure's; none for any other kind, which no window traces.
std::optional<E_g_trace_type> gearTraceOf(E_g_item_type kind);

}  // namespace legions
