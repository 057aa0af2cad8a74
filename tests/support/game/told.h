#pragma once

#include <optional>
#include <string>

#include "base/text/enum_names.h"
#include "core/refusals/refusal.h"

namespace legions {

/// What a verdict tells the player, in a form that a test compares: "done", "lacking " and the currency that the
/// store is offered for, or the text key of the refusal's words.
inline std::string toldBy(const Verdict& verdict) {
    if (verdict.done()) return "done";
    if (const auto lacking = verdict.refusal().lackingCurrency()) return "lacking " + enumName(*lacking);
    return refusalKey(verdict.refusal());
}

/// A callback of a request that keeps what its verdict told: `state.Buy(Told{&told}, 2)`.
struct Told {
    std::optional<std::string>* into;
    void operator()(const Verdict& verdict, const auto&...) const { *into = toldBy(verdict); }
};

}  // namespace legions
