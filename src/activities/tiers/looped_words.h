#pragma once

#include "core/refusals/refusal.h"

namespace legions {

/// The words of the looped ladders (looped top-ups, looped spending), for their refusals and for a claim of all that
/// finds nothing to claim: rows of content/texts/pay_activities.txt.
inline constexpr RefusalWords loopedWords{"ui_loop_activity_"};

/// Why a claim of all would be refused before anything is sent: a round with no tier reached yet.
inline Verdict nothingToClaim() {
    return Refusal(loopedWords, std::string("NoRewards"));
}

}  // namespace legions
