#include <benchmark/benchmark.h>
#include <malloc.h>

#include <memory>
#include <string>
#include <vector>

#include "base/log.h"
#include "localserver/features/social/chat.h"
#include "localserver/features/social/waiting_whispers.h"
#include "localserver/world/world.h"
#include "support/server/bare_client.h"
#include "support/server/longest_strings.h"
#include "support/server/test_server.h"

namespace legions {
namespace {

/// As many talks as the client keeps, of as many lines as it keeps of each.
constexpr int kTalks = 20;
constexpr int kLinesPerTalk = 50;

/// A whisper to an away player for whom so many talks wait, each full of the longest lines that a player may type:
/// what waits costs the next whisper nothing.
void WhisperToAnAwayPlayerBesideWaitingTalks(benchmark::State& state) {
    setDebugBuild(false);
    TestServer server;
    BareClient client(server);
    client.logIn();
    localserver::Player& away = server.playerWithRole("away");
    const std::string longest(240, 'w');
    for (int talk = 0; talk < state.range(0); ++talk) {
        localserver::Player& sender = server.playerWithRole("sender" + std::to_string(talk));
        for (int line = 0; line < kLinesPerTalk; ++line) localserver::whisper(sender, away, longest);
    }
    const cs_chat_msg whispered{.msg_type = cs_chat_msg_type::text, .content = longest, .param = away.id()};
    for (auto _ : state) benchmark::DoNotOptimize(client.ask<cs_request_type::send_whisper_msg>(whispered));
    state.SetLabel("target: the same at every count");
}
BENCHMARK(WhisperToAnAwayPlayerBesideWaitingTalks)->Arg(0)->Arg(kTalks)->Unit(benchmark::kMicrosecond);

/// The memory that the process's allocations hold, in megabytes: what it has freed, and not handed back to the system,
/// counts not.
double heldMegabytes() {
    const struct mallinfo2 held = mallinfo2();
    return static_cast<double>(held.uordblks + held.hblkhd) / 1e6;
}

/// A server that keeps no record of the requests that it serves, as a test's does, so that what its memory grows by
/// is the world's.
class UnrecordedServer : public TestServer {
public:
    UnrecordedServer() {
        with([this](localserver::World&) { interventions_.recording = false; });
    }
};

/// So many away players, each of whom as many long-time players as the client keeps talks of whisper as many of the
/// longest lines as it keeps of a talk, through their clients: what waits for all of them together stays within the
/// server's bound, however many they are. The counters tell what the server's allocations grew by, and what waits.
void WhisperTheLongestLinesToManyAwayPlayers(benchmark::State& state) {
    setDebugBuild(false);
    UnrecordedServer server;
    std::vector<std::unique_ptr<BareClient>> talkers;
    std::vector<cs_chat_msg> lines;
    for (int talk = 0; talk < kTalks; ++talk) {
        const std::string account = "veteran talker " + std::to_string(talk);
        localserver::Player& talker = server.playerWithRole(account);
        talkers.push_back(std::make_unique<BareClient>(server, account));
        talkers.back()->logIn();
        lines.push_back(longestLine(talker, 0));
    }
    std::vector<uint32_t> away;
    for (int player = 0; player < state.range(0); ++player)
        away.push_back(server.playerWithRole("away " + std::to_string(player)).id());
    const double before = heldMegabytes();
    for (const uint32_t to : away) {
        for (int talk = 0; talk < kTalks; ++talk) {
            lines[talk].param = to;
            for (int line = 0; line < kLinesPerTalk; ++line)
                talkers[talk]->ask<cs_request_type::send_whisper_msg>(lines[talk]);
        }
    }
    state.counters["held grown MB"] = heldMegabytes() - before;
    const size_t waiting =
        server.with([](localserver::World& world) { return world.data<localserver::WaitingWhispers>().bytes(); });
    state.counters["waiting MB"] = static_cast<double>(waiting) / 1e6;
    state.counters["bound MB"] = static_cast<double>(localserver::kAllWaitingWhisperBytes) / 1e6;
    for (auto _ : state) benchmark::DoNotOptimize(talkers[0]->ask<cs_request_type::send_whisper_msg>(lines[0]));
    state.SetLabel("target: waiting within the bound at every count");
}
BENCHMARK(WhisperTheLongestLinesToManyAwayPlayers)
    ->Arg(1)
    ->Arg(8)
    ->Arg(16)
    ->Arg(50)
    ->Iterations(100)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace legions
