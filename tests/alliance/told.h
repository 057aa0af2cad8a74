#pragma once

#include <string>

#include "core/refusals/refusal.h"

namespace legions {

/// How the player is told the end of a request: "done", or the key of the words that tell its refusal.
inline std::string told(const Verdict& verdict) {
    return verdict.done() ? "done" : refusalKey(verdict.refusal());
}

}  // namespace legions
