#pragma once

#include <cstddef>

#include "protocol/push_types.h"

namespace legions::localserver {

/// The most bytes that the record of a push of this type may take, so that the message, with its frame and header,
/// fits the client's buffer (`IMPORTANT_RecvBufSize`): a longer one loses the client his connection.
size_t pushRoom(cs_s_push_type type);

}  // namespace legions::localserver
