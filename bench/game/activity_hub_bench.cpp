// The events' window with thirty events running: its opening frame, with the tabs and the first page standing; and the
// pass over the tabs that marks the dots scrolled out of view.
#include <benchmark/benchmark.h>

#include <chrono>
#include <list>

#include "activities/hub/hub_page.h"
#include "activities/hub/hub_records.h"
#include "activities/hub/hub_tabs.h"
#include "localserver/features/activities/activities.h"
#include "support/flow/game_client.h"
#include "tables/rows.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

constexpr int kEvents = 30;

/// Thirty types of the events' window; those without a row of their own get a copy of the lucky draw's.
std::vector<E_g_activity_type> thirtyEvents() {
    constexpr uint8_t kIds[kEvents] = {1,  2,  3,  5,  6,  9,  10, 12, 13, 15, 16, 17, 18, 19, 20,
                                       21, 24, 25, 26, 27, 28, 30, 52, 53, 54, 60, 63, 64, 65, 66};
    std::vector<E_g_activity_type> types;
    for (const uint8_t id : kIds) {
        g_activity_type row = g_activity_type_k.at(E_g_activity_type::luckyDraw);
        if (const g_activity_type* own = g_activity_type_k.find(E_g_activity_type{id})) row = *own;
        row.id = id;
        row.isactivity_bonus = 1;
        row.need_gm = 1;
        g_activity_type_k.put(row);
        types.push_back(E_g_activity_type{id});
    }
    return types;
}

void OpenTheEventsWindowWith30Running(benchmark::State& state) {
    GameClient client;
    client.startManager();
    const std::vector<E_g_activity_type> types = thirtyEvents();
    std::list<HubPage> pages;
    for (const E_g_activity_type type : types) pages.emplace_back(Hub::activity, type, "empty");
    for (uint32_t weight = 0; const E_g_activity_type type : types)
        localserver::openActivity(client.server.world(), type, {.seconds = 86400, .weight = ++weight});
    client.logIn();
    // The template and its pictures are loaded once, as on a player's device.
    UIWindowMgr::open("UI_Activity", ActivityData());
    client.settle();
    UIWindowMgr::close();
    client.settle();
    using Clock = std::chrono::steady_clock;
    for (auto _ : state) {
        UIWindowMgr::open("UI_Activity", ActivityData());
        // The longest frame until the tabs and the first page stand, and one more.
        double longest = 0;
        for (int frame = 0, after = 0; frame < 30 && after < 2; ++frame) {
            const auto start = Clock::now();
            client.step();
            longest = std::max(longest, std::chrono::duration<double>(Clock::now() - start).count());
            if (client.find("UI_Activity/ActiviteBody/empty(Clone)") || after > 0) ++after;
        }
        state.SetIterationTime(longest);
        const Node* tabs = client.find("UI_Activity/toggleContainer");
        if (!tabs || tabs->children().size() < kEvents) state.SkipWithError("the window did not open with its tabs");
        UIWindowMgr::close();
        client.settle();
    }
    state.SetLabel("target 16 ms");
}
BENCHMARK(OpenTheEventsWindowWith30Running)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

/// The pass that a scroll brings: which lit tabs stand above or below the view.
void MarkTheDotsOutOfViewAfterAScroll(benchmark::State& state) {
    std::vector<bool> lit(kEvents);
    for (size_t i = 0; i < lit.size(); i += 3) lit[i] = true;
    float offset = 0;
    for (auto _ : state) {
        offset = offset > 1200 ? 0 : offset + 37;
        benchmark::DoNotOptimize(dotsOutOfView(lit, offset, 58, 9, true));
    }
    state.SetLabel("target 0.3 ms");
}
BENCHMARK(MarkTheDotsOutOfViewAfterAScroll)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace legions
