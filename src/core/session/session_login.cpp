/*
 * Takes a player from user id to loaded state in two steps: an HTTP verification that yields a
 * session token, then a login over the game connection that yields a snapshot. setUser and
 * doVerifyLogin come before doLoginGame, because the login record carries the version, user id and
 * token they leave behind. The server's answer arrives through msgReceived in loginResultReceived,
 * while doConnect waits for login_ to change.
 */
#include "base/failure.h"
#include "base/log.h"
#include "core/config/client_settings.h"
#include "core/config/server_params.h"
#include "core/http/http_transfer.h"
#include "core/http/json_members.h"
#include "core/platform_hooks.h"
#include "core/session/session.h"
#include "core/session/session_hooks.h"
#include "core/session/session_identity.h"
#include "core/time/server_clock.h"
#include "engine/services/device.h"
#include "protocol/messages/login.h"
#include "protocol/messages/snapshot.h"

namespace legions {
namespace {

constexpr const char* kNoConnection = "ui_failTips_disconnect";

/// Empty, with an error in the log, for a reply that lacks what its outcome needs.
JsonMembers readVerification(const std::string& reply) {
    JsonMembers members;
    if (!guarded("the reply to the login verification", [&] { members = parseJsonMembers(reply); })) return {};
    // An "ok" needs a `session` and any other result needs a `reason`, so a reply holding only
    // result=ok comes back empty.
    if (members.contains(members["result"] == "ok" ? "session" : "reason")) return members;
    logError("the reply to the login verification is incomplete");
    return {};
}

}  // namespace

void Session::setUser(std::string version, std::string userid) {
    version_ = std::move(version);
    userid_ = std::move(userid);
}

Routine Session::doVerifyLogin(VerifyCallback cb) {
    const auto addressWith = [&](const std::string& token) {
        return ServerParams::getURL_verify(version_, SessionIdentity::current().serverID, userid_, token);
    };
    // The address is logged with an empty token, which keeps the real one out of this line.
    logInfo("Start verigy login. URL is: {}", addressWith(""));
    const HttpTransfer transfer({.url = addressWith(PlatformHooks::token())});
    co_await transfer;
    if (transfer.response().ok()) co_return acceptVerification(transfer.response().body, cb);
    logError("WWW Error: {}", transfer.response().error);
    cb(false, kNoConnection);
}

void Session::acceptVerification(const std::string& reply, const VerifyCallback& cb) {
    JsonMembers members = readVerification(reply);
    if (members.empty()) return cb(false, kNoConnection);
    // The token is taken out before the members are logged, so it does not appear in the debug
    // output.
    const std::string token = std::exchange(members["session"], "");
    if (isDebugBuild()) logInfo("Request session finish. Result is: {}", writeJsonMembers(members));
    if (members["result"] != "ok") return cb(false, members["reason"]);
    if (members["is_new"] == "1") PlatformHooks::extendInfoSubmit("register");
    // Stored before the callback runs, since the callback may go straight on to the login, whose
    // record reads it.
    session_ = token;
    cb(true, "");
}

Routine Session::doLoginGame(std::function<void(bool, cs_login_result)> cb) {
    co_await doConnect();
    // The callback runs whatever the outcome and gets both facts, as a server can refuse the login
    // while the connection stays open.
    cb(connected(), login_);
}

Bytes Session::loginRecord() const {
    // The record is put together when it is sent, after the connection is up, so it holds the
    // values current at that moment.
    return serializeRecord(cs_login_info{.version = version_,
                                         .server_id = SessionIdentity::current().serverID,
                                         .channel = ClientSettings::current().channel,
                                         .sdk_channel = PlatformHooks::getSdkChannel(),
                                         .channelnew = PlatformHooks::getSubChannel(),
                                         .userid = userid_,
                                         .deviceid = PlatformHooks::device_id(),
                                         .os_version = Device::current().operatingSystem,
                                         .model = Device::current().model,
                                         .session = session_});
}

void Session::loginResultReceived(std::span<const uint8_t> bytes) {
    // The first byte is the result and the snapshot starts at byte 1. The message must not be
    // empty, which msgReceived checks before calling.
    login_ = static_cast<cs_login_result>(bytes[0]);
    if (login_ == cs_login_result::version_error) logInfo("Error:{}", enumName(login_));
    // Only these two results are followed by a snapshot. With any other, isPSCorrupt_ stays true
    // and doConnect ends its wait because login_ has changed.
    if (login_ != cs_login_result::ok && login_ != cs_login_result::new_login) return;
    // The player is told why, and not that the connection was lost.
    try {
        // The offset 1 goes along so that a decoding error gives the position within the whole
        // message.
        return acceptSnapshot({bytes.subspan(1), 1});
    } catch (const std::exception& failure) {
        snapshotFailure_ = failure.what();
        logCurrentException("the login snapshot");
    } catch (...) {
        snapshotFailure_ = "an unknown error";
        logCurrentException("the login snapshot");
    }
    // Without a player the login must not pass for a success.
    login_ = cs_login_result::session_timeout;
    // close() leaves snapshotFailure_ alone, so the reason can still be read afterwards.
    close();
}

void Session::acceptSnapshot(RecordBytes bytes) {
    cs_player_state snapshot;
    // Half a player is no player: the login fails as when there is none.
    if (!codec::decode(bytes.bytes, snapshot)) {
        fail("FATAL ERROR: deserialize faild!!! Info: startId({0}), length({1}), objType({2}), login_({3}).",
             bytes.startId, bytes.bytes.size(), "cs_player_state", enumName(login_));
    }
    // Identity and clock change only after a complete decode. The clock must be set before
    // makePlayerState, which counts on the snapshot's time.
    SessionIdentity::setPlayerId(snapshot.player_id);
    ServerClock::setCurrent(ServerClock(snapshot.server_ts, snapshot.server_millisecond, snapshot.timezone));
    // If building the state throws, the previous player state stays in place and isPSCorrupt_
    // stays true.
    playerState_ = SessionHooks::makePlayerState(snapshot);
    SessionHooks::snapshotAccepted();
    // From here on msgReceived reads messages as pushes and responses. It follows the hooks, so a
    // failure in one of them leaves the session marked as having no snapshot.
    isPSCorrupt_ = false;
    PlatformHooks::extendInfoSubmit("onLogin");
}

}  // namespace legions
