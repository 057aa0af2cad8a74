/*
 * Steps a client and a local server in turn: before each engine frame the workers may finish, the
 * server advances and its connection settles. Whatever takes time, such as loading tables or
 * logging in, hands over a callback that fills a local variable, and frames run until it is
 * filled. The constructor sets up process-wide settings, preferences, random numbers and clock, so
 * it has to run before the manager starts. The manager must exist before a login is verified, and
 * openSession keeps the whole order.
 */
#include "support/session/client_rig.h"

#include <cmath>

#include "base/log.h"
#include "core/config/client_build.h"
#include "core/config/client_settings.h"
#include "core/game_mgr.h"
#include "core/session/session.h"
#include "core/time/device_clock.h"
#include "core/util/workers.h"
#include "engine/runtime/engine.h"
#include "engine/services/preferences.h"
#include "localserver/net/tcp_listener.h"
#include "support/base/test_deadline.h"
#include "tables/texts/localization.h"

namespace legions {
namespace {

// Frames, not wall time: 1800 at 1/30 s each are 60 s of stepped time.
constexpr int kPatience = 1800;

constexpr std::chrono::milliseconds kWorkerSlice(1);

/// A worker may be waiting for the server's battle check service, which serves only between frames. A busy machine
/// may keep one from its work for long, so it is waited for as long as the test may run.
void awaitWorkers(TestServer& server) {
    // The wait is cut into slices of 1 ms because a worker that needs a battle check would never
    // end during one long wait.
    while (!Workers::waitUntilIdle(kWorkerSlice)) {
        server.serveBattleChecks();
        if (testDeadline::hasGivenUp()) fail("a worker of the client does not end");
    }
}

}  // namespace

ClientRig::ClientRig(const std::filesystem::path& serverResources) : server(serverResources) {
    const localserver::Ports& ports = server.ports();
    ClientSettings::current() = {.entryHost = localserver::kLoopback,
                                 .entryPort = ports.entry,
                                 .logPort = ports.log,
                                 .filePort = ports.file,
                                 .dataFolder = data_.path()};
    Preferences::open(data_.path());
    // A fixed seed gives each rig the same sequence of random numbers.
    Random::shared() = Random(1);
    // The device's calendar agrees with the server's, so that what the client counts by the day (today's popup, the
    // trials of the weekday) is the same on any day that the tests run.
    DeviceClock::set(DateTime::localFromUnix(TestServer::startTime()));
    GameMgr::setMainThreadId();
}

ClientRig::~ClientRig() {
    // The engine goes first, then the workers get what time the test has left, and only then are
    // the process-wide settings put back for the next rig.
    Engine::reset();
    Workers::waitUntilIdle(testDeadline::leftToGiveUp());
    ClientSettings::current() = {};
    setDebugBuild(false);
}

void ClientRig::exchange(double seconds) {
    if (waitsForWorkers) awaitWorkers(server);
    server.step(seconds);
    // Before the login there may be no manager or no connection; then the server is only stepped.
    const Ref<GameMgr> manager = GameMgr::inst();
    if (const Connection* connection = manager ? manager->session().connection() : nullptr)
        server.settleWith(connection->socket());
}

void ClientRig::runFrames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        exchange();
        Engine::frame(frameSeconds);
    }
}

void ClientRig::runFor(double seconds) {
    // Rounded, since a division such as 0.1 / (1.0 / 30) may fall just short of 3 and would lose a
    // frame if cut off.
    runFrames(static_cast<int>(std::lround(seconds / frameSeconds)));
}

void ClientRig::runUntil(const std::function<bool()>& condition) {
    // The condition is tested before the first frame, so one that already holds runs none.
    for (int frame = 0; !condition(); ++frame) {
        if (frame == kPatience) fail("the awaited condition did not come within {} frames", kPatience);
        runFrames();
    }
}

void ClientRig::startManager() {
    GameMgr::setBasicGameConfig();
    GameMgr::createInstance();
    bool loaded = false;
    GameMgr::inst()->initGame([&] { loaded = true; });
    runUntil([&] { return loaded; });
    Localization::refresh();
}

std::string ClientRig::verify(const std::string& account) {
    // Empty optional means no answer yet, which "" could not tell, as that means admitted.
    std::optional<std::string> outcome;
    GameMgr::inst()->verifyLogin(ClientBuild::loginVersion(), localserver::kServerId, account, localserver::kLoopback,
                                 std::to_string(server.ports().game),
                                 [&](bool accepted, const std::string& reason) { outcome = accepted ? "" : reason; });
    runUntil([&] { return outcome.has_value(); });
    return *outcome;
}

ClientRig::LoginOutcome ClientRig::loginGame() {
    std::optional<LoginOutcome> outcome;
    GameMgr::inst()->loginGame([&](bool connected, cs_login_result result) { outcome = {connected, result}; });
    runUntil([&] { return outcome.has_value(); });
    return *outcome;
}

void ClientRig::openSession(const std::string& account) {
    // A manager that is there already is kept, with the tables it has loaded.
    if (!GameMgr::inst()) startManager();
    if (const std::string reason = verify(account); !reason.empty()) fail("{} is not admitted: {}", account, reason);
    const LoginOutcome outcome = loginGame();
    if (GameMgr::inst()->session().isPSCorrupt()) fail("the login ended with {}", enumName(outcome.result));
}

}  // namespace legions
