#pragma once

#include <cstddef>

#include "protocol/push_types.h"

namespace legions::localserver {

/// The most bytes that a message of the server may take in its frame: what the client's buffer holds
/// (`IMPORTANT_RecvBufSize`). A longer one loses the client his connection.
size_t clientBuffer();

/// The most bytes that the record of a push of this type may take, so that the message, with its frame and header,
/// fits the client's buffer.
size_t pushRoom(cs_s_push_type type);

/// What the entries of a push whose record is one list, of at most `most` entries, may take together.
size_t pushListRoom(cs_s_push_type type, size_t most);

}  // namespace legions::localserver
