#pragma once

// The callbacks of operations, for headers that need no more than to name them.

#include <functional>

#include "core/refusals/refusal.h"
#include "protocol/enums.h"

namespace legions {

/// How an operation ends: true when the server accepted it.
using Done = std::function<void(bool accepted)>;

/// The same with the server's code, as `onSuccess` takes it.
using Outcome = std::function<void(cs_error error)>;

/// With a result, which is blank unless the code is `ok`.
template <class Result>
using OutcomeWith = std::function<void(cs_error error, const Result& result)>;

/// How a request and the checks before it end, with a result that is blank unless the verdict is done.
template <class Result>
using VerdictWith = std::function<void(const Verdict& verdict, const Result& result)>;

}  // namespace legions
