#include <benchmark/benchmark.h>

#include "base/log.h"
#include "localserver/features/social/mail.h"
#include "support/server/bare_client.h"
#include "support/server/test_server.h"

namespace legions {
namespace {

/// A look-up of a player by a veteran to whom the server has mailed so many times, as it once did at every login:
/// every request copies his state, so what his box holds is paid by each of them. The box keeps its most, so the
/// figure is the same at every count past it.
void LookUpAPlayerWithAMailedBox(benchmark::State& state) {
    setDebugBuild(false);
    TestServer server;
    BareClient client(server);
    client.logIn();
    localserver::Player& player = server.player();
    for (int64_t sent = 0; sent < state.range(0); ++sent) localserver::sendSystemMail(player, "news", {});
    const cs_player_id_list asked{.playerL = {player.id()}};
    for (auto _ : state) benchmark::DoNotOptimize(client.ask<cs_request_type::get_player_id>(asked));
    state.counters["mails"] = static_cast<double>(player.state.mails.mails.size());
    state.SetLabel("target: the same at every count");
}
BENCHMARK(LookUpAPlayerWithAMailedBox)->Arg(0)->Arg(9000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace legions
