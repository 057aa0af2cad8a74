/*
 * Works out how many bytes a push may carry: the buffer size from the global variables less the
 * framed length of the same push with an empty record, or 0 when the framing alone fills it.
 */
#include "localserver/world/client_buffer.h"

#include "protocol/codec/lists.h"
#include "protocol/session/messages.h"
#include "tables/table_util.h"

namespace legions::localserver {

size_t clientBuffer() {
    return static_cast<size_t>(TableUtil::GetGlobalVarInt(E_g_global_var::IMPORTANT_RecvBufSize));
}

size_t pushRoom(cs_s_push_type type) {
    const size_t buffer = clientBuffer();
    const size_t framing = framedLength(serverPushMessage(type, {}));
    return buffer > framing ? buffer - framing : 0;
}

size_t pushListRoom(cs_s_push_type type, size_t most) {
    return codec::entriesRoom(pushRoom(type), most);
}

}  // namespace legions::localserver
