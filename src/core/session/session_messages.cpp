/*
 * Sends requests and pushes, and sorts what the server sends back. netRequest writes a request
 * under a fresh id and keeps its callback in pendingReqs_, where responseReceived finds it by the
 * id in the answer; a server push goes to the handler found for its type. Until a snapshot is
 * accepted, msgReceived passes messages to the login code instead. Exceptions from handlers and
 * callbacks are caught here, so one failure does not stop the pump.
 */
#include "base/failure.h"
#include "base/log.h"
#include "core/debug_mgr.h"
#include "core/refusals/refusal.h"
#include "core/session/session.h"
#include "core/session/session_hooks.h"
#include "core/session/svr_push_msg.h"
#include "protocol/session/messages.h"
#include "tables/rows/global_var.h"

namespace legions {
namespace {

void warn(const std::string& message) {
    DebugMgr::LogWarning(message, "NetConnection");
}

bool isInWhiteList(const std::string& typeName) {
    const g_global_var* list = g_global_var_k.find(E_g_global_var::netRequest_maxFrameCount_whiteList);
    // The list is a single text searched for the name, so its separators do not matter. Without
    // the row no type is listed.
    if (!list || list->val_string.find(typeName) == std::string::npos) return false;
    warn("In white list, white list is: " + list->val_string);
    return true;
}

void showIfCommonTip(cs_error error) {
    if (error == cs_error::ok) return;
    const Refusal refusal(serverWords, error);
    if (refusal.isCommonTip()) SessionHooks::showCommonTip(refusalKey(refusal));
}

}  // namespace

void Session::netRequest(cs_request_type type, const Bytes& param, ResponseHandler callback) {
    const uint32_t frameId = DebugMgr::getFrameCounter();
    // A repeat is dropped here: it uses no id, and its callback is not called.
    if (repeatsTooSoon(type, frameId)) return;
    // The id is read here but advanced only when the request is stored below, so a message that
    // could not be queued uses none up.
    if (!fillSendBuf(requestMessage(requestId_, type, param))) {
        // No answer will come, and the caller is behind a waiting screen.
        showIfCommonTip(cs_error::COMMON_TIPS_unknown_error);
        return callback(cs_error::COMMON_TIPS_unknown_error, {});
    }
    pendingReqs_.emplace(requestId_++, NetRequest{std::move(callback), type, frameId});
    if (isDebugBuild()) logInfo("request {} sended.", enumName(type));
}

bool Session::repeatsTooSoon(cs_request_type type, uint32_t frameId) const {
    const std::string name = enumName(type);
    // Repeats are held back only while DebugMgr is working and the type is not on the white list.
    if (isInWhiteList(name) || !DebugMgr::isWorking()) return false;
    const g_global_var* window = g_global_var_k.find(E_g_global_var::netRequest_maxFrameCount);
    // Without the row the window is -1, which blocks nothing: a request pending since frame 100
    // gives 99, less than any current frame.
    const int64_t maxFrame = window ? window->val_int : -1;
    for (const auto& [id, pending] : pendingReqs_) {
        if (pending.csRequestType != type) continue;
        warn(fmt::format("maxFrame is {}", maxFrame));
        // With a window of 3, a request pending since frame 100 blocks its type up to frame 103
        // and lets it through at 104. Once answered it has left the table and blocks nothing.
        if (pending.frameId + maxFrame >= frameId) {
            warn(fmt::format("Same requestType({0}), same frameId({1})", name, frameId));
            return true;
        }
        warn(fmt::format("Same requestType({0}), this frameId({1}), other frameId({2})", name, frameId,
                         pending.frameId));
    }
    return false;
}

void Session::netPush(cs_c_push_type type, const Bytes& param) {
    if (fillSendBuf(clientPushMessage(type, param)) && isDebugBuild())
        logInfo("client push {} sended.", enumName(type));
}

bool Session::fillSendBuf(const Bytes& message) {
    if (connection_ && connection_->fillSendBuf(message)) return true;
    // A missing connection gives false without an error; the error is for a live connection that
    // did not take the message.
    if (connected()) logError("a message of {} bytes does not fit into the send buffer", message.size());
    return false;
}

void Session::msgReceived(std::span<const uint8_t> bytes) {
    // An empty message is kept from loginResultReceived, which reads the first byte unchecked.
    if (isPSCorrupt_ && !bytes.empty()) return loginResultReceived(bytes);
    const std::optional<Message> message = parseServerMessage(bytes);
    if (!message) return logWarning("passing over a message of {} bytes, too short for its header", bytes.size());
    // The record is the tail of the message, so its offset is the difference in size: 12 bytes of
    // record in a message of 20 start at 8.
    const RecordBytes record{message->record, bytes.size() - message->record.size()};
    if (message->isPush) return pushReceived(static_cast<cs_s_push_type>(message->code), record);
    responseReceived(message->requestId, static_cast<cs_error>(message->code), record);
}

void Session::pushReceived(cs_s_push_type type, RecordBytes record) {
    if (isDebugBuild() && type != cs_s_push_type::room_sync_pos) logInfo("Server push received:{}", enumName(type));
    const NetPushHandler* handler = findPushHandler(type);
    // A push without a handler ends here, and pushHandled is not raised for it.
    if (!handler) return logInfo("passing over the push {}, which has no handler", enumName(type));
    try {
        (*handler)(record);
    } catch (...) {
        logCurrentException("the handler of the push " + enumName(type));
    }
    // Raised even when the handler has thrown, since the exception was logged and went no further.
    SessionHooks::pushHandled(type);
}

void Session::responseReceived(uint32_t requestId, cs_error error, RecordBytes result) {
    if (isDebugBuild()) logInfo("Server response received:{}", enumName(error));
    // Taken out first: the callback may repeat its request, or end the session.
    const auto entry = pendingReqs_.extract(requestId);
    if (!entry) return logWarning("passing over a response to request {}, which is not pending", requestId);
    // `entry` owns the request taken out of the table, so this reference holds even if the
    // callback adds requests or closes the session.
    const NetRequest& request = entry.mapped();
    showIfCommonTip(error);
    // The common tip is shown before the callback runs, and responseHandled is still raised if the
    // callback throws.
    guarded("the callback of " + enumName(request.csRequestType), [&] { request.callback(error, result); });
    SessionHooks::responseHandled(request.csRequestType);
}

}  // namespace legions
