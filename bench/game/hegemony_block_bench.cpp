// A city of sixteen cells from the inside, every cell held: the longest frame of its window's opening, until its cells
// stand.
#include <benchmark/benchmark.h>

#include <chrono>

#include "hegemony/model/hegemony_state.h"
#include "hegemony/windows/hegemony_open_data.h"
#include "localserver/features/hegemony/hegemony_war.h"
#include "support/flow/game_client.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

/// Luoyang, Wei's main city.
constexpr uint8_t kCity = 1;

std::shared_ptr<HegemonyBlockData> luoyang() {
    auto data = std::make_shared<HegemonyBlockData>();
    data->cityId = kCity;
    return data;
}

void OpenACityOfSixteenCells(benchmark::State& state) {
    GameClient client;
    client.startManager();
    localserver::warOf(client.server.world()).botsAct = false;
    client.logIn();
    HegemonyState::current().Enter({});
    HegemonyState::current().City(kCity)->Enter({});
    client.settle();
    // The template and its pictures are loaded once, as on a player's device.
    UIWindowMgr::open("UI_Hegemony_Block", luoyang());
    client.settle();
    UIWindowMgr::close();
    client.settle();
    using Clock = std::chrono::steady_clock;
    for (auto _ : state) {
        UIWindowMgr::open("UI_Hegemony_Block", luoyang());
        double longest = 0;
        for (int frame = 0, after = 0; frame < 30 && after < 2; ++frame) {
            const auto start = Clock::now();
            client.step();
            longest = std::max(longest, std::chrono::duration<double>(Clock::now() - start).count());
            if (client.find("UI_Hegemony_Block/Cell_16") || after > 0) ++after;
        }
        state.SetIterationTime(longest);
        if (!client.find("UI_Hegemony_Block/Cell_16")) state.SkipWithError("the city did not open with its cells");
        UIWindowMgr::close();
        client.settle();
    }
    state.SetLabel("target 12 ms");
}
BENCHMARK(OpenACityOfSixteenCells)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace legions
