// The exploration's information window over a queue of 300 records: opening it, and one more record pushed while it
// is open, which must be its last line.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "modes/explore/explore_state.h"
#include "modes/explore/windows/hang_up_data.h"
#include "support/flow/game_client.h"
#include "tables/rows.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

using Clock = std::chrono::steady_clock;
constexpr uint32_t kRecords = 300;

cs_queue_record recordAt(uint64_t guid, uint32_t ts) {
    const uint32_t event = static_cast<uint32_t>(guid % 5 + 1);
    return {.guid = guid,
            .queue_type = 1,
            .creat_ts = ts,
            .result = static_cast<uint8_t>(guid % 2 == 0 ? E_g_explore_result_type::victory
                                                         : E_g_explore_result_type::failure),
            .event_guid = event,
            .hp_zj = 1,
            .use_heroL = {15001}};
}

/// A long exploration of the first queue, with its records.
void seedQueue(localserver::Player& player) {
    cs_queue queue{.end_timer = player.timer(86400), .queue_type = 1, .current_hp = 80, .map = 1};
    const auto& heroes = player.state.heros;
    queue.hero01_guid = heroes.at(0).guid;
    queue.hero01_temp_id = heroes.at(0).id;
    for (uint32_t index = 0; index < kRecords; ++index) queue.record_list.push_back(recordAt(index + 1, 1000 + index));
    player.state.explore.queue_list = {queue};
}

double openOnce(GameClient& client) {
    const auto start = Clock::now();
    UIWindowMgr::open("UI_HangUp_Info", std::make_shared<HangUpQueueData>(1));
    client.step();
    return std::chrono::duration<double>(Clock::now() - start).count();
}

void OpenTheExplorationOf300Records(benchmark::State& state) {
    GameClient client;
    client.startManager();
    seedQueue(client.server.player());
    client.logIn();
    // The window's template and pictures are loaded once, as on a player's device.
    openOnce(client);
    client.settle();
    UIWindowMgr::close();
    client.settle();
    for (auto _ : state) {
        state.SetIterationTime(openOnce(client));
        if (client.findAll("msgCell").size() < kRecords) state.SkipWithError("not every record has its line");
        UIWindowMgr::close();
        client.settle();
    }
    state.SetLabel("target 10 ms");
}
BENCHMARK(OpenTheExplorationOf300Records)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

void APushedRecordBecomesTheLastLine(benchmark::State& state) {
    GameClient client;
    client.startManager();
    seedQueue(client.server.player());
    client.logIn();
    openOnce(client);
    client.settle();
    uint64_t guid = kRecords;
    for (auto _ : state) {
        ++guid;
        const cs_queue_record pushed = recordAt(guid, static_cast<uint32_t>(100000 + guid));
        // What the push's handler does: the window hears of the record at once.
        const auto start = Clock::now();
        ExploreState::current().update_record(pushed);
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        client.settle();
    }
    if (client.findAll("msgCell").size() != guid) state.SkipWithError("a pushed record has no line");
    state.SetLabel("target 1 ms");
}
BENCHMARK(APushedRecordBecomesTheLastLine)->UseManualTime()->Iterations(50)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace legions
