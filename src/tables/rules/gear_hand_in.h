#pragma once

// What an alliance task of gear may ask to be handed in: the pieces whose sources a window traces.

#include <cstdint>
#include <optional>

#include "tables/enums.h"

namespace legions {

/// The source window that finds an item of the kind, for a gear task's hand-in: a hero's pieces, gear's and a
/// treasure's; none for any other kind, which no window traces.
std::optional<E_g_trace_type> gearTraceOf(E_g_item_type kind);

/// The treasure whose fragment a piece is, as far as the sources that show it care.
struct TreasureOfAPiece {
    uint8_t rarity;
    E_g_hero_magic_weapon_type type;
};

/// Whether the treasure rob lists a treasure, with its fragments and a rob button on each, to a player who holds none
/// of them: a common treasure that is not one of experience. Any other it lists once one of its fragments is held.
bool robListsWithoutAFragment(const TreasureOfAPiece& treasure);

/// Whether a source that the hand-in lists shows a piece to a player who has none of it; `treasure` is the treasure
/// whose fragment the piece is, if it is one. The hand-in names no piece, so a search of the story's battles or of a
/// pool, and the furthest battle won, find nothing of it; the hero list's pieces page lists only the pieces held; and
/// the auction sells heroes alone. The treasure rob shows the fragments of the treasures that it lists without one.
/// A source not known here to show pieces is taken to show none.
bool showsAPieceNotHeld(E_g_trace_target target, const std::optional<TreasureOfAPiece>& treasure);

}  // namespace legions
