/*
 * Times the longest client frame after a local server's bot sends a burst to a world channel that
 * is already open and filled. Sending is off the clock; only the client's steps are measured.
 */
#include <benchmark/benchmark.h>

#include <chrono>

#include "localserver/features/social/chat.h"
#include "localserver/world/bots.h"
#include "social/chat/ui_group_chat.h"
#include "support/flow/game_client.h"

namespace legions {
namespace {

/// The world channel shown with a hundred messages; then twenty more arrive in one frame.
void TwentyMessagesInOneFrameOnAFullWorldChannel(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    GameClient client;
    client.logIn();
    localserver::Player& speaker = *client.server.world().bots().front();
    for (int index = 0; index < 100; ++index)
        localserver::sayOnWorld(speaker, "Message " + std::to_string(index) + " #[7] of the full channel");
    client.settle();
    GroupChat::Show(cs_groupchat_channel::world);
    // These frames let the window finish opening before the first burst.
    for (int frame = 0; frame < 30; ++frame) client.step();
    int round = 0;
    for (auto _ : state) {
        for (int index = 0; index < 20; ++index)
            localserver::sayOnWorld(speaker, "Burst " + std::to_string(round) + "." + std::to_string(index));
        ++round;
        std::chrono::duration<double> longest{};
        // Four steps follow each burst and the slowest one counts. Earlier messages are not
        // cleared here, so the 20 rounds send 400 more on top of the first hundred.
        for (int frame = 0; frame < 4; ++frame) {
            const auto start = Clock::now();
            client.step();
            // The clock's difference has its own duration type, so the type for max must be named.
            longest = std::max<std::chrono::duration<double>>(longest, Clock::now() - start);
        }
        state.SetIterationTime(longest.count());
    }
    state.SetLabel("target 8 ms");
}
BENCHMARK(TwentyMessagesInOneFrameOnAFullWorldChannel)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace legions
