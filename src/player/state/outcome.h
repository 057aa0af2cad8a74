#pragma once

// The one answer of a state's request, for headers that need no more than to name it.
//
// A request of a state answers once, on one channel, with a `Verdict` that holds both its local checks and the
// server's code: done, or a `Refusal` whose words tell why. A window tells a refusal by `allowed`, `onSuccess` or
// `tell`, and never checks again what the state checks.

#include <functional>

#include "core/refusals/refusal.h"
#include "protocol/enums.h"

namespace legions {

/// How a request and the checks before it end.
using Answer = std::function<void(const Verdict& verdict)>;

/// The same with a result, which is blank unless the verdict is done.
template <class Result>
using VerdictWith = std::function<void(const Verdict& verdict, const Result& result)>;

}  // namespace legions
