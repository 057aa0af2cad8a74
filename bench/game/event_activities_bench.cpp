// The turnplate's page with its sixteen prizes and two hundred wins of the server: the frames from the benefits'
// window opening at it until its ring and its list of wins stand.
#include <benchmark/benchmark.h>

#include <chrono>

#include "activities/hub/hub_records.h"
#include "support/flow/game_client.h"
#include "tables/rows.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

constexpr int kRecords = 200;

std::vector<cs_new_turnplate_record> serverWins() {
    std::vector<cs_new_turnplate_record> wins;
    for (int n = 0; n < kRecords; ++n)
        wins.push_back({"Player " + std::to_string(n), static_cast<uint8_t>(E_g_reward_type::item), 121,
                        static_cast<uint32_t>(n % 5 + 1)});
    return wins;
}

void OpenTheTurnplateWith200Records(benchmark::State& state) {
    GameClient client;
    client.startManager();
    client.server.serve<cs_request_type::new_turnplate_get_records>(
        [wins = serverWins()](localserver::Player&) { return cs_new_turnplate_record_list{wins}; });
    client.logIn();
    const BenefitData atTheTurnplate(E_g_activity_type::new_turnplate);
    // The template and its pictures are loaded once, as on a player's device.
    UIWindowMgr::open("UI_Benefit", atTheTurnplate);
    client.settle();
    UIWindowMgr::close();
    client.settle();
    using Clock = std::chrono::steady_clock;
    for (auto _ : state) {
        UIWindowMgr::open("UI_Benefit", atTheTurnplate);
        // The longest frame until the ring's cells and the server's list stand, and one more.
        double longest = 0;
        for (int frame = 0, after = 0; frame < 60 && after < 2; ++frame) {
            const auto start = Clock::now();
            client.step();
            longest = std::max(longest, std::chrono::duration<double>(Clock::now() - start).count());
            if (client.find("ring_15") && client.find("recordCell(Clone)")) ++after;
        }
        state.SetIterationTime(longest);
        if (!client.find("ring_15")) state.SkipWithError("the turnplate did not open with its ring");
        UIWindowMgr::close();
        client.settle();
    }
    state.SetLabel("target 8 ms");
}
BENCHMARK(OpenTheTurnplateWith200Records)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace legions
