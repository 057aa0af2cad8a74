#include <benchmark/benchmark.h>

#include <string>

#include "base/log.h"
#include "localserver/features/social/chat.h"
#include "support/server/bare_client.h"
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

}  // namespace
}  // namespace legions
