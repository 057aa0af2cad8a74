/*
 * Serves on two kinds of threads: the caller of run or step moves the world and the game port,
 * while the HTTP listeners answer on their own, and lock_ keeps the two apart. A battle check
 * crosses over: its listener queues a task and blocks on the future until step or
 * serveBattleChecks has run it. checksLock_ covers just that queue and closing_, and is let go
 * before a check runs or is waited for.
 */
#include "localserver/local_server.h"

#include <poll.h>

#include <chrono>

#include "base/failure.h"
#include "base/log.h"
#include "base/system/files.h"
#include "localserver/features/modes/pvp_room.h"
#include "localserver/features/servers/pictures.h"
#include "localserver/world/bots.h"
#include "tables/index/table_loading.h"

namespace legions::localserver {
namespace {

// Poll watches the game descriptors alone, so this bounds how long a queued battle check or a
// delayed answer waits for the next step.
constexpr int kLongestWaitMilliseconds = 10;
/// The file server takes only pictures, each in a form.
constexpr size_t kLargestForm = kLargestPicture + (4 << 10);

const HttpHandler* routeFor(HttpHost host, const std::string& path) {
    for (const auto& [key, handler] : Features::all().routes) {
        const bool matches = key.second.ends_with('/') ? path.starts_with(key.second) : path == key.second;
        if (key.first == host && matches) return &handler;
    }
    return nullptr;
}

}  // namespace

LocalServer::LocalServer(const Options& options) : world_(options.startTime) {
    loadAllTables(options.resourceDirectory.empty() ? packedContentFolder() / "resources" : options.resourceDirectory);
    // Each listener may get calls as soon as it opens; those that need the world wait here until
    // all ports are known.
    const std::scoped_lock guard(lock_);
    world_.timezone = options.timezone;
    populate(world_, options.populationSeed);
    setPvpBotWait(world_, options.pvpBotSeconds);
    Features::all().starts.run(world_);
    world_.ports.game = options.ports.game;
    openGamePort();
    world_.ports.entry = listen(HttpHost::Entry, options.ports.entry);
    world_.ports.file = listen(HttpHost::File, options.ports.file);
    world_.ports.log = listen(HttpHost::Log, options.ports.log);
    world_.ports.battleCheck = listen(HttpHost::BattleCheck, options.ports.battleCheck);
    world_.ports.pkCheck = listen(HttpHost::BattleCheck, options.ports.pkCheck);
}

// The waiting checks are dropped before the listeners go, since a listener's thread may be blocked
// on one that no step will run any more. Setting closing_ under the same lock as the swap leaves
// no gap in which a late check could be queued.
LocalServer::~LocalServer() {
    std::deque<std::packaged_task<HttpReply()>> unanswered;
    {
        const std::scoped_lock guard(checksLock_);
        closing_ = true;
        unanswered.swap(waitingChecks_);
    }
    // Dropping a task breaks its promise, which its waiting listener answers as a failure.
    unanswered.clear();
    http_.clear();
}

void LocalServer::run(std::stop_token stop) {
    auto last = std::chrono::steady_clock::now();
    while (!stop.stop_requested()) {
        std::vector<pollfd> watched;
        for (const int descriptor : game_->descriptors()) watched.push_back({descriptor, POLLIN, 0});
        ::poll(watched.data(), watched.size(), game_->hasWork() ? 0 : kLongestWaitMilliseconds);
        const auto now = std::chrono::steady_clock::now();
        // The time is measured from turn to turn, so the wait and the work of the last step both
        // count.
        step(std::chrono::duration<double>(now - std::exchange(last, now)).count());
    }
}

void LocalServer::step(double seconds) {
    const std::scoped_lock guard(lock_);
    world_.advance(seconds);
    // Null between closeGamePort and openGamePort; the clock and the checks go on meanwhile.
    if (game_) game_->step();
    runWaitingChecks();
}

void LocalServer::serveBattleChecks() {
    const std::scoped_lock guard(lock_);
    runWaitingChecks();
}

void LocalServer::runWaitingChecks() {
    for (;;) {
        std::packaged_task<HttpReply()> check;
        {
            const std::scoped_lock guard(checksLock_);
            if (waitingChecks_.empty()) return;
            check = std::move(waitingChecks_.front());
            waitingChecks_.pop_front();
        }
        // Runs with lock_ held by the caller, and answer locks it again on this thread, which
        // needs the recursive mutex.
        check();
    }
}

void LocalServer::closeGamePort() {
    for (const auto& link : game_->links()) link->close();
    // With the links closed, this step logs their players out and runs what follows a logout;
    // destroying the service at once would skip that.
    game_->step();
    game_.reset();
}

void LocalServer::openGamePort() {
    game_ = std::make_unique<GameService>(world_, interventions_, world_.ports.game);
    // A port asked for as 0 is replaced by the one it became, so reopening takes the same port
    // again.
    world_.ports.game = game_->port();
}

int LocalServer::listen(HttpHost host, int port) {
    const auto serve = [this, host](const HttpCall& call) {
        return host == HttpHost::BattleCheck ? answerInStep(host, call) : answer(host, call);
    };
    HttpListener::Limits limits;
    if (host == HttpHost::File) limits.largestBody = kLargestForm;
    return http_.emplace_back(std::make_unique<HttpListener>(port, serve, limits))->port();
}

// Must not be called on the thread that steps, which would wait for itself. The task may hold the
// call by reference because this returns only once the task has run or been dropped.
HttpReply LocalServer::answerInStep(HttpHost host, const HttpCall& call) {
    std::packaged_task<HttpReply()> check([this, host, &call] { return answer(host, call); });
    std::future<HttpReply> reply = check.get_future();
    {
        const std::scoped_lock guard(checksLock_);
        if (closing_) return {.status = 503};
        waitingChecks_.push_back(std::move(check));
    }
    try {
        return reply.get();
    } catch (const std::future_error&) {
        return {.status = 503};
    }
}

HttpReply LocalServer::answer(HttpHost host, const HttpCall& call) {
    const std::scoped_lock guard(lock_);
    if (interventions_.recording) interventions_.seenHttpCalls.push_back(call);
    // A replacement is found by path alone, whichever host was called.
    const auto replaced = interventions_.routes.find(call.path);
    const HttpHandler* handler =
        replaced != interventions_.routes.end() ? &replaced->second : routeFor(host, call.path);
    if (!handler) {
        logWarning("local server: nothing is served at {}", call.path);
        return {.status = 404};
    }
    // Stands as the answer unless the handler returns one.
    HttpReply reply{.status = 500};
    guardedStep("the local server's route " + call.path, [&] { reply = (*handler)(world_, call); });
    return reply;
}

}  // namespace legions::localserver
