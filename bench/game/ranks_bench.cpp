// The leaderboard of power: its first page of fifty rows, made in the frame in which the answer arrives, and a later
// page, made a row a frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "engine/ui/controls/scroll_view.h"
#include "support/flow/game_client.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

using Clock = std::chrono::steady_clock;

size_t rowsShown(GameClient& client) {
    return client.findAll("showArea_power/m_Rows/m_PlayerRow(Clone)").size();
}

/// The longest frame until the rows number `rows`, from the one in which the window opens or the page is asked.
double longestFrameUntil(GameClient& client, size_t rows, const std::function<void()>& first) {
    double longest = 0;
    for (int frame = 0; frame < 200 && rowsShown(client) < rows; ++frame) {
        const auto start = Clock::now();
        if (frame == 0) first();
        client.step();
        longest = std::max(longest, std::chrono::duration<double>(Clock::now() - start).count());
    }
    return longest;
}

void ShowTheFirstPageOf50Rows(benchmark::State& state) {
    GameClient client;
    client.startManager();
    client.logIn();
    // The template and its pictures are loaded once, as on a player's device.
    UIWindowMgr::open("UI_Rank");
    client.settle();
    UIWindowMgr::close();
    client.settle();
    for (auto _ : state) {
        state.SetIterationTime(longestFrameUntil(client, 50, [] { UIWindowMgr::open("UI_Rank"); }));
        if (rowsShown(client) < 50) state.SkipWithError("the first page has fewer than fifty rows");
        UIWindowMgr::close();
        client.settle();
    }
    state.SetLabel("target 10 ms, the longest frame");
}
BENCHMARK(ShowTheFirstPageOf50Rows)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

void AddALaterPageARowAFrame(benchmark::State& state) {
    GameClient client;
    client.startManager();
    client.logIn();
    for (auto _ : state) {
        UIWindowMgr::open("UI_Rank");
        client.settle();
        const size_t first = rowsShown(client);
        // Scrolled to the end, the list asks its next page; its rows then come one a frame.
        client.find("showArea_power")->get<ScrollView>().setNormalizedPosition(AxisY, 0);
        double slowest = 0;
        int growing = 0;
        for (size_t made = first, frame = 0; frame < 200; ++frame) {
            const auto start = Clock::now();
            client.step();
            const double took = std::chrono::duration<double>(Clock::now() - start).count();
            if (rowsShown(client) == made) {
                if (growing > 0) break;
                continue;
            }
            slowest = std::max(slowest, took);
            made = rowsShown(client);
            ++growing;
        }
        state.counters["rows a frame"] = growing > 0 ? static_cast<double>(rowsShown(client) - first) / growing : 0;
        state.SetIterationTime(slowest);
        if (rowsShown(client) <= first) state.SkipWithError("no later page came");
        UIWindowMgr::close();
        client.settle();
    }
    state.SetLabel("target 1 ms a frame while the later page's rows are made");
}
BENCHMARK(AddALaterPageARowAFrame)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace legions
