#pragma once

#include "localserver/feature.h"
#include "tables/enums.h"

namespace legions::localserver {

/// Whether the player has opened the function, worked out as his client works it out: its parent open, and any one
/// of its unlock's conditions met (a level, which a payment may stand in for, a VIP level, or a guide passed).
bool functionOpen(const Player& player, E_g_function function);

/// Trading at the auction opens to a player who has recharged enough, or who holds the unlimited privilege.
bool mayTradeAtTheAuction(const Player& player);

/// Refuses the request, as the client tells a function that is not open yet, unless it is open.
void requireFunction(const Player& player, E_g_function function);

}  // namespace legions::localserver
