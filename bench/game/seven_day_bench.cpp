// The seven days' window on the seventh day, with seven days of three labels each and 150 tasks: its opening frame,
// with the day tabs, the seventh day's panel and its first label's tasks standing.
#include <benchmark/benchmark.h>

#include <chrono>

#include "localserver/world/player.h"
#include "support/flow/game_client.h"
#include "tables/rows.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

constexpr int kTasks = 150;

/// The sample's days, each with its daily label and its own two, filled up to 150 tasks of kinds that the server
/// counts, spread over the days and labels.
void fillTheWeek() {
    int count = static_cast<int>(g_sevenDay_activities_k.size());
    for (uint8_t index = 10; count < kTasks; ++index) {
        for (const g_sevenDay& day : g_sevenDay_k) {
            for (const uint8_t label : {uint8_t{1}, day.label_1, day.label_2}) {
                if (count == kTasks) return;
                g_sevenDay_activities row = *g_sevenDay_activities_k.begin();
                row.type = idOf(E_g_sevenDay_activity_type::shop_diamond_cost);
                row.index = static_cast<uint8_t>(index + day.day * 20 + label % 3);
                row.need_value_0 = 100u * index;
                row.day = day.day;
                row.label = label;
                g_sevenDay_activities_k.put(row);
                ++count;
            }
        }
    }
}

void OpenTheSevenDaysOnTheSeventhDay(benchmark::State& state) {
    GameClient client;
    client.startManager();
    fillTheWeek();
    client.server.player();  // made now, so that its days begin before the clock moves on
    for (int day = 1; day < 7; ++day) client.server.moveTo("seven days", "day");
    client.logIn();
    // The template and its pictures are loaded once, as on a player's device.
    UIWindowMgr::open("UI_SevenDayActivities");
    client.settle();
    UIWindowMgr::close();
    client.settle();
    using Clock = std::chrono::steady_clock;
    for (auto _ : state) {
        UIWindowMgr::open("UI_SevenDayActivities");
        // The longest frame until the seventh day's panel and its tasks stand, and one more.
        double longest = 0;
        for (int frame = 0, after = 0; frame < 30 && after < 2; ++frame) {
            const auto start = Clock::now();
            client.step();
            longest = std::max(longest, std::chrono::duration<double>(Clock::now() - start).count());
            if (client.find("UI_SevenDayActivities/panel_7") || after > 0) ++after;
        }
        state.SetIterationTime(longest);
        if (!client.find("UI_SevenDayActivities/panel_7")) state.SkipWithError("the window did not open on day 7");
        UIWindowMgr::close();
        client.settle();
    }
    state.SetLabel("target 16 ms");
}
BENCHMARK(OpenTheSevenDaysOnTheSeventhDay)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace legions
