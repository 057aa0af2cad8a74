#pragma once

#include <cstdint>
#include <vector>

#include "base/text/enum_names.h"
#include "protocol/messages/battle_array.h"

namespace legions {

/// The line-ups that a hero may stand in: first the three saved ones, numbered as their `cs_ba_type`, then the pool of
/// the real-time duels and the hegemony's teams. The rules that ask whether a hero stands in any line-up go through
/// every kind, so a kind added here counts everywhere.
LEGIONS_ENUM(LineUpKind, uint8_t, offensive, defensive, competition, realTimePool, hegemony);

static_assert(static_cast<int>(LineUpKind::offensive) == static_cast<int>(cs_ba_type::offensive) &&
              static_cast<int>(LineUpKind::defensive) == static_cast<int>(cs_ba_type::defensive) &&
              static_cast<int>(LineUpKind::competition) == static_cast<int>(cs_ba_type::competition));

/// Every kind, in the order of their declaration.
const std::vector<LineUpKind>& lineUpKinds();

/// Whether standing in it keeps a hero from being fed, sold or broken up: every kind does but the competition's.
bool keepsItsHeroes(LineUpKind kind);

}  // namespace legions
