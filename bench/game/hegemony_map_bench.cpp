// The war's map: the longest frame of its window's opening, until the land and every city's picture have come.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "core/config/setting_util.h"
#include "engine/object/node.h"
#include "hegemony/model/hegemony_state.h"
#include "localserver/features/hegemony/hegemony_war.h"
#include "resources/loaders/graphic_loaders.h"
#include "support/flow/game_client.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

/// Whether the land and the pictures of all its cities, on both maps, are in.
bool mapHasCome(GameClient& client) {
    Node* map = client.find("UI_Hegemony_Main");
    if (!map) return false;
    const auto loaders = map->findAllDown<TextureLoader>();
    return !loaders.empty() &&
           std::ranges::all_of(loaders, [](const Ref<TextureLoader>& loader) { return loader->IsLoadDone(); });
}

void OpenTheWarsMap(benchmark::State& state) {
    GameClient client;
    client.startManager();
    localserver::warOf(client.server.world()).botsAct = false;
    localserver::Player& veteran = client.server.player();
    const uint8_t season = localserver::warOf(client.server.world()).season;
    veteran.state.hegemony_info = {.season_id = season, .faction_id = 1, .current_season_id = season};
    client.logIn();
    // The device has shown the map's guide before.
    SettingUtil::SetBool("hegemony_map_ui_opened", true);
    HegemonyState::current().Enter({});
    client.settle();
    // The template and its pictures are loaded once, as on a player's device.
    UIWindowMgr::open("UI_Hegemony_Main");
    client.settle();
    UIWindowMgr::close();
    client.settle();
    using Clock = std::chrono::steady_clock;
    for (auto _ : state) {
        UIWindowMgr::open("UI_Hegemony_Main");
        double longest = 0;
        for (int frame = 0, after = 0; frame < 30 && after < 2; ++frame) {
            const auto start = Clock::now();
            client.step();
            longest = std::max(longest, std::chrono::duration<double>(Clock::now() - start).count());
            if (after > 0 || mapHasCome(client)) ++after;
        }
        state.SetIterationTime(longest);
        if (!mapHasCome(client)) state.SkipWithError("the map did not come with its cities");
        UIWindowMgr::close();
        client.settle();
    }
    state.SetLabel("no target");
}
BENCHMARK(OpenTheWarsMap)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace legions
