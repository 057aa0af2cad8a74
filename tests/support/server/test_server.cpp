#include "support/server/test_server.h"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <limits>

#include "localserver/world/calendar.h"
#include "support/server/served_tables.h"
#include "tables/rows/role.h"

namespace legions {

using namespace localserver;

namespace {

/// Loopback delivers at once as a rule; this only bounds the wait for a kernel that has put the delivery off.
constexpr std::chrono::seconds kDeliveryLimit(5);
constexpr uint64_t kFloodSize = 32 << 10;
/// Bounds one wait for bytes still on their way, which loopback hands over within microseconds.
constexpr int kNewsWaitMilliseconds = 1;

bool isClosed(const TcpSocket& client) {
    pollfd watched{client.descriptor(), POLLRDHUP, 0};
    return !client.isOpen() || ::poll(&watched, 1, 0) > 0;
}

std::filesystem::path& defaultTables() {
    static std::filesystem::path directory;
    return directory;
}

}  // namespace

const std::filesystem::path& tablesServedByDefault() {
    return defaultTables();
}

void serveTablesByDefault(std::filesystem::path resourceDirectory) {
    defaultTables() = std::move(resourceDirectory);
}

uint32_t TestServer::startTime() {
    const char* clock = std::getenv("LEGIONS_TEST_CLOCK");
    if (!clock || *clock == '\0') return kStartTime;
    char* end = nullptr;
    const unsigned long long time = std::strtoull(clock, &end, 10);
    if (*end != '\0' || time > std::numeric_limits<uint32_t>::max())
        fail("LEGIONS_TEST_CLOCK={} is no Unix time", clock);
    return static_cast<uint32_t>(time);
}

TestServer::TestServer(const std::filesystem::path& resourceDirectory)
    : LocalServer({.ports = {0, 0, 0, 0, 0, 0},
                   .startTime = startTime(),
                   .resourceDirectory = resourceDirectory.empty() ? tablesServedByDefault() : resourceDirectory}) {
    with([&](World&) { interventions_.recording = true; });
}

Player& TestServer::player(const std::string& account) {
    return *with([&](World& world) { return &world.player(account); });
}

Player& TestServer::playerWithRole(const std::string& account) {
    Player& player = this->player(account);
    cs_player_id& card = player.state.player_info;
    if (card.name.empty()) {
        card.name = account;
        card.role_id = g_role_info_k.begin()->id;
    }
    return player;
}

void TestServer::moveTo(const std::string& schedule, const std::string& phase) {
    with([&](World& world) { Calendar::of(world).moveTo(world, schedule, phase); });
    step();
}

void TestServer::refuseNext(cs_request_type type, cs_error error) {
    interventions_.mishaps[type].push_back({.refusal = error});
}

void TestServer::delayNext(cs_request_type type, double seconds) {
    interventions_.mishaps[type].push_back({.delaySeconds = seconds});
}

void TestServer::dropNext(cs_request_type type) {
    interventions_.mishaps[type].push_back({.dropped = true});
}

void TestServer::route(const std::string& path, HttpHandler handler) {
    const std::scoped_lock guard(lock_);
    interventions_.routes.erase(path);
    if (handler) interventions_.routes[path] = std::move(handler);
}

void TestServer::route(const std::string& path, HttpReply reply) {
    route(path, [reply = std::move(reply)](World&, const HttpCall&) { return reply; });
}

void TestServer::disconnect() {
    for (const auto& link : game_->links()) link->close();
    step();
}

std::vector<int> TestServer::holdTheEnds() const {
    std::vector<int> held;
    for (const auto& link : game_->links()) held.push_back(::dup(link->socket().descriptor()));
    return held;
}

void TestServer::sendBytes(ByteView bytes) {
    for (const auto& link : game_->links()) link->sendBytes(bytes);
}

int TestServer::requestCount(cs_request_type type) const {
    return static_cast<int>(
        std::ranges::count(interventions_.seenRequests, type, [](auto& seen) { return seen.first; }));
}

std::vector<HttpCall> TestServer::httpCalls(const std::string& path) {
    std::vector<HttpCall> calls = with([&](World&) { return interventions_.seenHttpCalls; });
    std::erase_if(calls, [&](const HttpCall& call) { return call.path != path; });
    return calls;
}

int TestServer::portOf(HttpHost host) const {
    switch (host) {
        case HttpHost::Entry: return ports().entry;
        case HttpHost::File: return ports().file;
        case HttpHost::Log: return ports().log;
        case HttpHost::BattleCheck: return ports().battleCheck;
    }
    return 0;
}

std::string TestServer::url(HttpHost host, const std::string& pathAndQuery) const {
    return fmt::format("http://{}:{}{}", kLoopback, portOf(host), pathAndQuery);
}

void TestServer::settleWith(const TcpSocket& client) {
    const auto deadline = std::chrono::steady_clock::now() + kDeliveryLimit;
    for (step(); !isSettledWith(client) && std::chrono::steady_clock::now() < deadline; step()) awaitNews();
}

bool TestServer::isSettledWith(const TcpSocket& client) const {
    if (!game_ || isClosed(client)) return true;
    const auto link =
        std::ranges::find_if(game_->links(), [&](const auto& link) { return link->peerPort() == client.localPort(); });
    // A dropped link has handed what it sent, and its end, to the system, which may put their delivery off: the client
    // is settled once it can see the end, or once a flood stands before it that it must read first.
    if (link == game_->links().end()) return client.bytesArrived() - client.bytesRead() >= kFloodSize;
    const ClientLink& served = **link;
    // A flood that outgrows the system's buffers moves on only as the client reads.
    const bool delivered = client.bytesArrived() - client.bytesRead() >= kFloodSize ||
                           served.socket().bytesSent() == client.bytesArrived();
    // A client that has not read its answers is served no further until it does.
    if (served.unsentBytes() > GameService::kMostUnsent) return delivered;
    // What the server has read may wait for a later step.
    return delivered && !served.holdsMessage() && served.socket().bytesRead() == client.bytesSent();
}

void TestServer::awaitNews() const {
    // The client's side may already hold bytes that it has not read, so only the server's side can tell of news.
    std::vector<pollfd> watched;
    for (const int descriptor : game_->descriptors()) watched.push_back({descriptor, POLLIN, 0});
    ::poll(watched.data(), watched.size(), kNewsWaitMilliseconds);
}

}  // namespace legions
