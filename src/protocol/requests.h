#pragma once

// The records of each request, as messages/requests.schema declares them. They are only forward-declared here: include
// their topics too. A request that this client never sends has none, so sending it does not compile.

#include <concepts>

#include "protocol/request_types.h"

namespace legions {

/// NoRecord when the request has no parameter.
template <cs_request_type type>
using RequestParam = typename RequestTypes<type>::Param;

/// NoRecord when a successful answer carries nothing.
template <cs_request_type type>
using RequestResult = typename RequestTypes<type>::Result;

/// Holds for the usual result, and for the other one of a request whose sender decides between two.
template <class T, cs_request_type type>
concept ResultOf = std::same_as<T, RequestResult<type>> || std::same_as<T, typename RequestTypes<type>::OtherResult>;

}  // namespace legions
