/*
 * Times the worst frame of opening the backpack over 2,000 pieces of hero equipment, which are put
 * into the server's player before the login.
 */
#include <benchmark/benchmark.h>

#include <chrono>

#include "support/flow/game_client.h"
#include "tables/rows.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

/// The longest frame from the request until the window stands.
double openBackpack(GameClient& client) {
    using Clock = std::chrono::steady_clock;
    UIWindowMgr::open("UI_BackPack");
    std::chrono::duration<double> longest{};
    // The call to open is off the clock; the steps after it are timed one by one, and the longest
    // counts, not their sum.
    for (int frame = 0; frame < 15; ++frame) {
        const auto start = Clock::now();
        client.step();
        longest = std::max<std::chrono::duration<double>>(longest, Clock::now() - start);
    }
    return longest.count();
}

void OpenABackpackOf2000Entries(benchmark::State& state) {
    GameClient client;
    localserver::Player& player = client.server.player();
    // The loop tests the list's size, so equipment the player already has counts towards the
    // 2,000. The index wraps around the table: with 300 rows, i = 301 takes row 1.
    for (size_t i = 0; player.state.hero_equip_l.size() < 2000; ++i)
        player.state.hero_equip_l.push_back(
            {.guid = player.newGuid(), .id = g_hero_equip_k.nth(i % g_hero_equip_k.size()).id});
    client.logIn();
    for (auto _ : state) {
        state.SetIterationTime(openBackpack(client));
        UIWindowMgr::close();
        client.settle();
    }
    state.SetLabel("no target");
}
BENCHMARK(OpenABackpackOf2000Entries)->UseManualTime()->Iterations(30)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace legions
