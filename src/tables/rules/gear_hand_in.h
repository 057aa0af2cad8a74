#pragma once

// What an alliance task of gear may ask to be handed in: the pieces whose sources a window traces.

#include <optional>

#include "tables/enums.h"

namespace legions {

/// The source window that finds an item of the kind, for a gear task's hand-in: a hero's pieces, gear's and a
/// treasure's; none for any other kind, which no window traces.
std::optional<E_g_trace_type> gearTraceOf(E_g_item_type kind);

/// Whether a source that the hand-in lists shows a piece to a player who has none of it. The hand-in names no piece,
/// so a search of the story's battles or of a pool, and the furthest battle won, find nothing of it; and the hero
/// list's pieces page lists only the pieces held.
bool showsAPieceNotHeld(E_g_trace_target target);

}  // namespace legions
