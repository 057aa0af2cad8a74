#pragma once

// The record of each push, as messages/pushes.schema declares it. It is only forward-declared here: include its topic
// too. A push that this client ignores has none, so handling it does not compile.

#include "protocol/push_types.h"

namespace legions {

/// For a member of cs_s_push_type or cs_c_push_type; NoRecord when the push carries nothing.
template <auto type>
using PushBody = typename PushTypes<type>::Body;

}  // namespace legions
