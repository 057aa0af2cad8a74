#include "localserver/world/client_buffer.h"

#include <cstdint>

#include "protocol/session/messages.h"
#include "tables/table_util.h"

namespace legions::localserver {
namespace {

/// Each message comes after its length.
constexpr size_t kLengthSize = sizeof(uint32_t);

}  // namespace

size_t pushRoom(cs_s_push_type type) {
    const auto buffer = static_cast<size_t>(TableUtil::GetGlobalVarInt(E_g_global_var::IMPORTANT_RecvBufSize));
    const size_t framing = kLengthSize + serverPushMessage(type, {}).size();
    return buffer > framing ? buffer - framing : 0;
}

}  // namespace legions::localserver
