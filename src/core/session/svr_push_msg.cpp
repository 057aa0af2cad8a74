/*
 * Keeps a table from push type to the handlers now alive for it. Constructing a handler appends
 * it, destroying it removes it, and lookup takes the last, so the end of a later handler brings an
 * earlier one back.
 */
#include "core/session/svr_push_msg.h"

#include <unordered_map>

#include "core/game_mgr.h"

namespace legions {
namespace {

// Built on first use, so static handlers can register in whatever order their files are
// initialised.
std::unordered_map<cs_s_push_type, std::vector<const NetPushHandler*>>& svrPushHandlers() {
    static std::unordered_map<cs_s_push_type, std::vector<const NetPushHandler*>> table;
    return table;
}

}  // namespace

NetPushHandler::NetPushHandler(cs_s_push_type type, Call call) : type_(type), call_(std::move(call)) {
    svrPushHandlers()[type].push_back(this);
}

NetPushHandler::~NetPushHandler() {
    std::erase(svrPushHandlers()[type_], this);
}

PlayerState& NetPushHandler::player() {
    return GameMgr::playerState();
}

const NetPushHandler* findPushHandler(cs_s_push_type type) {
    const auto found = svrPushHandlers().find(type);
    return found == svrPushHandlers().end() || found->second.empty() ? nullptr : found->second.back();
}

bool isChatter(cs_s_push_type type) {
    using enum cs_s_push_type;
    return type == pong || type == room_login || type == room_logout || type == room_sync_pos ||
           type == room_sync_display;
}

}  // namespace legions
