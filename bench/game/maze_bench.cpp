// The alliance maze's board on a map of 30 rows of 12 cells: the pass over its 96 pooled cells that a point's push
// brings, and the pass that gives them to other rows when a scroll has moved the top row.
#include <benchmark/benchmark.h>

#include <chrono>

#include "alliance/activities/maze/maze_home.h"
#include "core/game_mgr.h"
#include "engine/services/preferences.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/layout/ui_rect.h"
#include "localserver/features/alliance/alliance.h"
#include "localserver/features/alliance/alliance_maze.h"
#include "support/flow/game_client.h"
#include "tables/rows.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

constexpr uint8_t kMap = 2;
constexpr uint32_t kRows = 30;
constexpr uint32_t kColumns = 12;
using Clock = std::chrono::steady_clock;

/// A map of plain cells, with its start at the top left.
void putTallMap() {
    for (uint32_t y = 0; y < kColumns; ++y) {
        for (uint32_t x = 0; x < kRows; ++x) {
            g_alliance_maze_map row = g_alliance_maze_map_k.at(1, 1);
            row.id = kMap;
            row.index = y * kRows + x + 1;
            row.point_x = x;
            row.point_y = y;
            row.is_stat_point = row.index == 1 ? 1 : 0;
            g_alliance_maze_map_k.put(row);
        }
    }
}

/// The veteran's alliance runs its maze on the tall map, and its board stands open.
void openTheTallMaze(GameClient& client) {
    putTallMap();
    localserver::presideOverAlliance(client.server.player());
    localserver::ServerMaze& maze =
        localserver::mazeOf(client.server.world(), *localserver::allianceOf(client.server.player()));
    maze.mapId = kMap;
    maze.realBosses.clear();
    client.logIn();
    Preferences::setInt("UI_Alliance_Maze_" + std::to_string(client.server.player().id()), 1);
    UIWindowMgr::open("UI_Alliance_Maze");
    client.settle();
}

void RefreshThePooledCellsAfterAPointsPush(benchmark::State& state) {
    GameClient client;
    client.startManager();
    openTheTallMaze(client);
    const std::shared_ptr<AllianceMazeState> maze = mazeOf(GameMgr::playerState());
    if (!maze || maze->Map() != kMap) return state.SkipWithError("the tall maze did not come");
    uint32_t progress = 0;
    for (auto _ : state) {
        progress = (progress + 1) % 100;
        const auto start = Clock::now();
        maze->updatePoint({.index = 1, .current_hp = progress});
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    }
    state.SetLabel("target 2 ms");
}
BENCHMARK(RefreshThePooledCellsAfterAPointsPush)->UseManualTime()->Iterations(50)->Unit(benchmark::kMillisecond);

void GiveThePoolToOtherRowsAfterAScroll(benchmark::State& state) {
    GameClient client;
    client.startManager();
    openTheTallMaze(client);
    Node* board = client.find("m_bg");
    Node* view = client.find("m_Scroll");
    if (!board || !view) return state.SkipWithError("the board did not open");
    UiRect& content = UiRect::of(*board);
    const float rowHeight = content.height() / kRows;
    int top = 0;
    for (auto _ : state) {
        top = (top + 5) % (kRows - 8);
        content.setAnchoredPosition(AxisY, rowHeight * static_cast<float>(top) + 1);
        const auto start = Clock::now();
        view->get<ScrollView>().onValueChanged.raise(content.anchoredPosition());
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    }
    state.SetLabel("target 1 ms");
}
BENCHMARK(GiveThePoolToOtherRowsAfterAScroll)->UseManualTime()->Iterations(50)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace legions
