// The decisive war's map while its feed takes twenty messages a second, half of them advances that send markers
// across the map, beside the same map with a quiet feed: the difference is what the feed costs a frame. A minute of
// either holds no more rows and markers than are shown at once.
#include <benchmark/benchmark.h>

#include <chrono>

#include "bench/anchors.h"
#include "localserver/features/wars/decisive_war.h"
#include "support/flow/game_client.h"
#include "wars/decisive/model/juezhan_mgr_state.h"
#include "wars/decisive/windows/decisive_war_open_data.h"
#include "wars/decisive/windows/ui_juezhan_message_obj_pools.h"

namespace legions {
namespace {

using Clock = std::chrono::steady_clock;
constexpr int kMessagesASecond = 20;
constexpr int kSeconds = 60;
constexpr int kFramesASecond = static_cast<int>(1 / GameClient::frameSeconds + 0.5f);

/// The veteran of the first camp on the campaign's map, in the war's fight; the bots' battles, one every few seconds,
/// go on in both benchmarks.
void openTheMap(GameClient& client) {
    client.server.moveTo(localserver::kDecisiveWarSchedule, "fight");
    cs_jueZhan_player_info& part = client.server.player().state.jueZhan_info;
    part.jueZhan_id = 1;
    part.camp_id = 1;
    client.logIn();
    openDecisiveWar(JueZhanMgrState::current().find(1));
    client.settle();
    client.wait(1);
}

cs_jueZhan_msg messageNumber(int index) {
    const bool advance = index % 2 == 0;
    return {.juezhanId = 1,
            .battlefield_id = static_cast<uint8_t>(1 + index % 3),
            .type = static_cast<uint8_t>(advance ? E_g_jueZhan_msg::juezhan_msg_jinJun
                                                 : E_g_jueZhan_msg::jueZhan_msg_beatPlayer),
            .player_id = {.id = static_cast<uint32_t>(1000 + index % 40), .name = "Lady Wen"},
            .rival_id = {.id = 2000, .name = "Old Huang"},
            .camp_id = static_cast<uint8_t>(1 + index % 2)};
}

/// Each iteration is a second of frames, timed as its mean frame.
void playSeconds(benchmark::State& state, int messagesASecond) {
    GameClient client;
    client.startManager();
    openTheMap(client);
    Node* rows = client.find("RowPool");
    Node* markers = client.find("MarkerPool");
    if (!rows || !markers) return state.SkipWithError("the map did not open with its feed");
    int sent = 0;
    int frames = 0;
    for (auto _ : state) {
        std::chrono::duration<double> spent{};
        for (int frame = 0; frame < kFramesASecond; ++frame) {
            // The messages spread over the frames, as the server sends them.
            for (++frames; sent * kFramesASecond < frames * messagesASecond;) {
                client.server.player().push<cs_s_push_type::jueZhan_msg>(messageNumber(sent++));
            }
            const auto start = Clock::now();
            client.step();
            spent += Clock::now() - start;
        }
        state.SetIterationTime(spent.count() / kFramesASecond);
    }
    const size_t madeRows = rows->get<UI_JueZhan_MessageObj_Pool>().Count();
    const size_t madeMarkers = markers->get<UI_JueZhan_MessageObj_Pool>().Count();
    if (madeRows > 10 || madeMarkers > 50) return state.SkipWithError("the feed made more rows or markers than shown");
    state.counters["rows"] = static_cast<double>(madeRows);
    state.counters["markers"] = static_cast<double>(madeMarkers);
}

void AFrameOfTheWarsMapWhileItsFeedTakesTwentyMessagesASecond(benchmark::State& state) {
    playSeconds(state, kMessagesASecond);
    state.SetLabel("target 0.5 ms beyond the quiet map");
}
BENCHMARK(AFrameOfTheWarsMapWhileItsFeedTakesTwentyMessagesASecond)
    ->UseManualTime()
    ->Iterations(kSeconds)
    ->Unit(benchmark::kMillisecond);

void AFrameOfTheWarsMapWithAQuietFeed(benchmark::State& state) {
    playSeconds(state, 0);
}
BENCHMARK(AFrameOfTheWarsMapWithAQuietFeed)->UseManualTime()->Iterations(kSeconds)->Unit(benchmark::kMillisecond);

const BenchAnchor beyondTheQuietMap("AFrameOfTheWarsMapWhileItsFeedTakesTwentyMessagesASecond",
                                    "AFrameOfTheWarsMapWithAQuietFeed");

}  // namespace
}  // namespace legions
