#include <benchmark/benchmark.h>

#include "base/log.h"
#include "bench/anchors.h"
#include "support/server/bare_client.h"
#include "support/server/test_server.h"

namespace legions {
namespace {

/// What every request pays for its undo: a copy of the asking player's state, here a veteran's.
void CopyAVeteransState(benchmark::State& state) {
    setDebugBuild(false);
    TestServer server;
    const cs_player_state& held = server.player().state;
    for (auto _ : state) {
        cs_player_state copy = held;
        benchmark::DoNotOptimize(copy);
    }
}
BENCHMARK(CopyAVeteransState)->Unit(benchmark::kMicrosecond);

/// A veteran's request from its bytes to its answer, through the whole service: the luck round's state, which reads
/// the player's own records.
void AnswerAVeteransRequest(benchmark::State& state) {
    setDebugBuild(false);
    TestServer server;
    BareClient client(server);
    client.logIn();
    for (auto _ : state) benchmark::DoNotOptimize(client.ask(cs_request_type::activity_lucky_round_get_state));
}
BENCHMARK(AnswerAVeteransRequest)->Unit(benchmark::kMicrosecond);

const BenchAnchor theUndoOfARequest("CopyAVeteransState", "AnswerAVeteransRequest");

}  // namespace
}  // namespace legions
