#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <utility>

#include "core/refusals/refusal.h"
#include "player/state/outcome.h"
#include "player/state/player_state.h"

namespace legions {

/// A request for none of something asks for nothing, whatever is held: it is refused as no count that can be used,
/// before the feature's own check. A dialog may stand open while what it counts changes, so none can reach here.
inline Verdict refusingNone(uint64_t count, Verdict check) {
    return count == 0 ? Verdict(Refusal(commonWords, std::string("InvalidCnt"))) : std::move(check);
}

/// Whether the player can pay a price that a count made of a price of the tables: taken in 64 bits, a price past what
/// 32 bits hold is more than anyone has, where a narrower product would wrap round to a few.
inline bool affords(const PlayerState& player, E_g_res_type type, uint64_t price, bool useDiamondReal = false) {
    return price <= std::numeric_limits<uint32_t>::max() &&
           player.isEnoughResource(type, static_cast<uint32_t>(price), useDiamondReal);
}

}  // namespace legions
