#pragma once

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <future>
#include <mutex>
#include <stop_token>

#include "localserver/game_service.h"
#include "localserver/net/http_listener.h"

namespace legions::localserver {

/// Stands in for the game, entry, content, file and log servers, on loopback.
///
/// HTTP is served on threads of its own. The game protocol is served by whichever thread calls `run`, or `step`
/// between the frames of a test. Use the world only through `with` while another thread may be serving.
class LocalServer {
public:
    struct Options {
        /// A port given as 0 becomes a free one.
        Ports ports{};
        uint32_t startTime = 0;
        int8_t timezone = 0;
        /// Draws the bots: one seed, one population.
        uint64_t populationSeed = 20240306;
        /// How long a lone duellist waits for another before a bot takes the other side.
        double pvpBotSeconds = 3;
        /// Where the tables are read from; the packed content's resources when empty.
        std::filesystem::path resourceDirectory;
    };

    /// Loads the tables and starts listening. Throws when a port is in use, and TableFileError for a table that is
    /// missing, damaged or needed and empty.
    explicit LocalServer(const Options& options);
    ~LocalServer();

    const Ports& ports() const { return world_.ports; }

    /// Serves the game protocol in real time until asked to stop.
    void run(std::stop_token stop);
    /// Moves the clock on, and serves what has arrived.
    void step(double seconds = 0);
    /// Only the battle checks that wait, for a caller that must not move the clock.
    void serveBattleChecks();

    /// Calls `action(World&)` while nothing else is served.
    template <class Action>
    decltype(auto) with(Action action) {
        const std::scoped_lock guard(lock_);
        return action(world_);
    }

protected:
    /// Closing the game port drops every client and refuses new ones.
    void closeGamePort();
    void openGamePort();

    std::recursive_mutex lock_;
    World world_;
    Interventions interventions_;
    std::unique_ptr<GameService> game_;

private:
    int listen(HttpHost host, int port);
    HttpReply answer(HttpHost host, const HttpCall& call);
    /// A battle check waits for `step`, so that battles are fought on the serving thread alone.
    HttpReply answerInStep(HttpHost host, const HttpCall& call);
    void runWaitingChecks();

    std::mutex checksLock_;
    std::deque<std::packaged_task<HttpReply()>> waitingChecks_;
    bool closing_ = false;
    std::vector<std::unique_ptr<HttpListener>> http_;
};

}  // namespace legions::localserver
