/*
 * Opens, pumps, watches and closes the connection to the game server. doConnect retries until a
 * socket is open, queues the login record and pumps until a login result arrives; after that
 * doStartNetwork pumps once a frame, and doStartPing closes a connection whose pong stays away.
 * The routines share connection_ and learn of a loss through connected(), which ends their loops.
 */
#include "base/failure.h"
#include "base/log.h"
#include "core/game_mgr.h"
#include "core/net/address_family.h"
#include "core/session/session.h"
#include "core/session/session_hooks.h"
#include "core/session/svr_push_msg.h"
#include "core/text/string_util.h"
#include "core/util/workers.h"
#include "engine/runtime/time.h"
#include "tables/table_util.h"

namespace legions {
namespace {

constexpr int kConnectRetries = 5;
constexpr double kRetryDelay = 3;
constexpr double pingInterval = 10;
constexpr double waitPongMaxTime_ = 30;

const SvrPushMsg<cs_s_push_type::pong> handle_pong([] { GameMgr::inst()->session().pongReceived(); });

size_t bufferSize(E_g_global_var row) {
    // A size of zero or less fails the attempt: attemptConnection catches it and logs it as a
    // warning.
    const int32_t size = TableUtil::GetGlobalVarInt(row);
    if (size <= 0) fail("the global variable {} must be positive", enumName(row));
    return size;
}

}  // namespace

Routine Session::doConnect() {
    // The wait below takes any result but `none` as the answer, so one left from an earlier login
    // would end it at once.
    login_ = cs_login_result::none;
    snapshotFailure_.clear();
    const std::string address = GameMgr::serverAddr();
    const int port = StringUtil::ParseInt(GameMgr::serverPort()).value_or(0);
    logInfo("connecting game server {} {}", address, port);

    co_await attemptConnection(address, port);
    // One attempt has been made above, so this makes six in all, with at most five pauses of 3
    // seconds, 15 in total.
    for (int retries = kConnectRetries; !connected() && retries > 0; --retries) {
        logInfo("connecting game server failed.");
        co_await realSeconds(kRetryDelay);
        logInfo("reconnecting game server.");
        co_await attemptConnection(address, port);
    }
    if (!connected() || !fillSendBuf(loginRecord())) {
        close();
        login_ = cs_login_result::session_timeout;
        co_return;
    }

    // The ping is not running yet, so nothing else would notice a server that accepts and then says nothing.
    const double deadline = Time::realNow() + waitPongMaxTime_;
    // The first update comes before any wait for a frame, so the login record is flushed at once.
    for (updateNetwork(); connected() && login_ == cs_login_result::none; updateNetwork()) {
        co_await nextFrame();
        if (Time::realNow() >= deadline) connection_->close();
    }
}

Routine Session::attemptConnection(std::string address, int port) {
    connection_.reset();
    const std::string probe = addressProbeHost();
    // The job works on copies of the address, port and probe host, and so needs nothing of the
    // session while it runs.
    Job<TcpSocket> attempt([=] { return TcpSocket::connect(address, port, checkIpV6(probe, address)); });
    co_await attempt;
    try {
        // A failure leaves connection_ null, as reset above, and that is how doConnect knows to
        // try again.
        open(attempt.take());
    } catch (const std::exception& failure) {
        logWarning("{}", failure.what());
    }
}

void Session::open(TcpSocket socket) {
    logInfo("game server connected.");
    const size_t RecvBufSize = bufferSize(E_g_global_var::IMPORTANT_RecvBufSize);
    const size_t SendBufSize = bufferSize(E_g_global_var::IMPORTANT_SendBufSize);
    logInfo("RecvBufSize is {0}, SendBufSize is {1}", RecvBufSize, SendBufSize);
    // Drops requests left from before and sets isPSCorrupt_, so the first message on the new
    // connection is read as a login result.
    close();
    connection_ = std::make_shared<Connection>(std::move(socket), RecvBufSize, SendBufSize);
}

void Session::close() {
    isPSCorrupt_ = true;
    // The member is emptied before the connection is closed, so code that runs during the closing
    // already finds the session without one.
    if (const auto closing = std::exchange(connection_, nullptr)) closing->close();
    // What the callbacks hold may act when it is released, so the table is empty by then.
    std::exchange(pendingReqs_, {}).clear();
}

void Session::updateNetwork(bool oneMsg) {
    // A handler may end the session, and the buffer must outlast the message that lies in it.
    const std::shared_ptr<Connection> connection = connection_;
    if (!connection) return;
    connection->receive(
        [&](std::span<const uint8_t> message) {
            // Once a handler has closed or replaced the connection, the messages still in the old
            // buffer are skipped.
            if (connection == connection_) msgReceived(message);
        },
        oneMsg);
    // Flushing after receiving lets requests made by the handlers leave in the same frame.
    connection->flushSendBuf();
}

Routine Session::doStartNetwork() {
    for (updateNetwork(); connected(); updateNetwork()) co_await nextFrame();
    isPSCorrupt_ = true;
    SessionHooks::disconnected();
}

Routine Session::doStartPing() {
    const std::weak_ptr<Connection> watched = connection_;
    while (connected()) {
        netPush(cs_c_push_type::ping, {});
        const double lastpingTime = Time::realNow();
        lastPingResponsed_ = false;
        co_await realSeconds(pingInterval);
        // A pong within 10 seconds puts the next ping 10 seconds after the last; without one the
        // wait runs on until 30 seconds after the ping.
        co_await until([&] { return lastPingResponsed_ || Time::realNow() - lastpingTime >= waitPongMaxTime_; });
        // A ping of a lost connection must not judge the one that has replaced it.
        if (watched.expired()) co_return;
        if (lastPingResponsed_ || !connected()) continue;
        logWarning("Pong timeout!!!");
        connection_->close();
        co_return;
    }
}

}  // namespace legions
