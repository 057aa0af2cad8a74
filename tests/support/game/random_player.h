#pragma once

#include <deque>
#include <map>
#include <optional>
#include <string>

#include "base/log.h"
#include "base/math/random.h"
#include "support/base/expected_error.h"
#include "support/flow/game_client.h"
#include "support/game/window_census.h"

namespace legions {

/// Taps, drags, types and presses back at random on whatever is on screen, while the server refuses, delays and drops
/// answers and cuts the connection. The same seed plays the same game.
///
/// Errors in the log are allowed while it lives, since refusals are logged as such; exceptions are not.
class RandomPlayer {
public:
    RandomPlayer(GameClient& client, uint64_t seed);
    ~RandomPlayer();

    /// Throws, naming the latest actions, once an exception is logged, a waiting or loading screen stays for good, or
    /// the screen shows a key without its text.
    void play(int actions);
    /// The windows of the gallery that have been on the screen after an action.
    const std::set<std::string>& windowsSeen() const { return windows_.seen(); }

private:
    using Mishap = localserver::Interventions::Mishap;

    void act();
    void tapControl();
    void drag();
    void cutConnection();
    Vec2 anyPoint();
    /// A point on a control that a tap reaches, those least used first; any point when there is none.
    Vec2 controlPoint();
    Mishap chooseMishap(cs_request_type type);

    void awaitFreeScreen();
    void checkTexts();
    void note(std::string event);
    [[noreturn]] void report(std::string_view problem) const;

    GameClient& client_;
    Random random_;
    std::map<std::string, int> uses_;
    std::string lastTouched_;
    WindowCensus windows_;
    std::deque<std::string> trail_;
    int actionsDone_ = 0;
    bool serverBehaves_ = false;
    /// The client waits for a dropped answer as long as the connection lasts.
    bool answerDropped_ = false;
    std::optional<std::string> exception_;
    ExpectedError anyError_{""};
    LogSink watcher_;
};

}  // namespace legions
