#pragma once

#include <map>

#include "core/net/connection.h"
#include "core/session/net_request.h"
#include "engine/routines/routine.h"

namespace legions {

class PlayerState;
struct Message;

inline constexpr std::string_view kCommonTipsPrefix = "COMMON_TIPS_";

/// The game manager's session with the game server. Features reach it through `GameMgr`; its routines are started on
/// components of the manager's node, so none outlives it.
class Session {
public:
    using VerifyCallback = std::function<void(bool accepted, const std::string& reason)>;

    // Logging in: session_login.cpp.

    void setUser(std::string version, std::string userid);
    Routine doVerifyLogin(VerifyCallback cb);
    Routine doLoginGame(std::function<void(bool connected, cs_login_result)> cb);

    // The connection: session_connection.cpp.

    /// Makes up to six attempts, sends the login record, and ends with the login result or the connection.
    Routine doConnect();
    /// The pump; it ends by announcing the loss of the connection.
    Routine doStartNetwork();
    Routine doStartPing();
    void updateNetwork(bool oneMsg = false);
    void pongReceived() { lastPingResponsed_ = true; }
    /// Ends the connection for good, and drops the pending requests.
    void close();
    bool connected() const { return connection_ && connection_->connected(); }
    /// Null before the first connection.
    const Connection* connection() const { return connection_.get(); }

    // Messages: session_messages.cpp.

    void netRequest(cs_request_type type, const Bytes& param, ResponseHandler callback);
    void netPush(cs_c_push_type type, const Bytes& param);
    void msgReceived(std::span<const uint8_t> bytes);
    size_t pendingCount() const { return pendingReqs_.size(); }
    /// True while the session holds no current snapshot; every message is then a login result.
    bool isPSCorrupt() const { return isPSCorrupt_; }
    /// Why the snapshot of the latest login could not be taken, which ended the connection; empty otherwise.
    const std::string& snapshotFailure() const { return snapshotFailure_; }
    const std::shared_ptr<PlayerState>& playerState() const { return playerState_; }

private:
    struct NetRequest {
        ResponseHandler callback;
        cs_request_type csRequestType;
        uint32_t frameId;
    };

    void acceptVerification(const std::string& reply, const VerifyCallback& cb);
    Bytes loginRecord() const;
    void loginResultReceived(std::span<const uint8_t> bytes);
    void acceptSnapshot(RecordBytes bytes);

    Routine attemptConnection(std::string address, int port);
    void open(TcpSocket socket);

    bool fillSendBuf(const Bytes& message);
    bool repeatsTooSoon(cs_request_type type, uint32_t frameId) const;
    void pushReceived(cs_s_push_type type, RecordBytes record);
    void responseReceived(uint32_t requestId, cs_error error, RecordBytes result);

    std::string version_;
    std::string userid_;
    std::string session_;
    cs_login_result login_ = cs_login_result::none;
    std::string snapshotFailure_;
    bool isPSCorrupt_ = true;
    std::shared_ptr<PlayerState> playerState_;

    std::shared_ptr<Connection> connection_;
    bool lastPingResponsed_ = false;

    uint32_t requestId_ = 0;
    std::map<uint32_t, NetRequest> pendingReqs_;
};

}  // namespace legions
