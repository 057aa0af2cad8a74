#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "core/refusals/refusal.h"
#include "player/state/outcome.h"

namespace legions {

/// A request for none of something asks for nothing, whatever is held: it is refused as no count that can be used,
/// before the feature's own check. A dialog may stand open while what it counts changes, so none can reach here.
inline Verdict refusingNone(uint64_t count, Verdict check) {
    return count == 0 ? Verdict(Refusal(commonWords, std::string("InvalidCnt"))) : std::move(check);
}

}  // namespace legions
