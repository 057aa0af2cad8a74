// The skill tower's grid of nine by nine over a roster of 500 heroes, which it builds a ring a frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "localserver/features/heroes/possessions.h"
#include "support/flow/game_client.h"
#include "tables/rows.h"
#include "tables/table_util.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

constexpr size_t kHeroes = 500;
constexpr uint32_t kFirstMadeSkill = 40000;

/// Fills every place of the grid with a skill of its own, as many as the player's tower knows.
void fillGrid(localserver::Player& player) {
    const int side = TableUtil::GetGlobalVarInt(E_g_global_var::skill_tower_x_max_length);
    uint32_t next = kFirstMadeSkill;
    for (int x = 0; x < side; ++x) {
        for (int y = 0; y < side; ++y) {
            const bool taken = std::ranges::any_of(g_skill_tower_k,
                                                   [&](const g_skill_tower& row) { return row.x == x && row.y == y; });
            if (taken) continue;
            g_hero_skill skill = g_hero_skill_k.at(3003);
            skill.id = next;
            g_hero_skill_k.put(skill);
            g_skill_tower_k.put(
                {.id = next, .skill_id = next, .x = static_cast<uint8_t>(x), .y = static_cast<uint8_t>(y)});
            ++next;
        }
    }
    auto& learned = player.state.skill_tower.list;
    learned.clear();
    for (const g_skill_tower& row : g_skill_tower_k) learned.push_back({row.skill_id});
}

void fillRoster(localserver::Player& player) {
    cs_player_state& state = player.state;
    state.heros.clear();
    state.bas.clear();
    const auto kinds = g_hero_k.filter([](const g_hero& row) { return row.type == E_g_hero_type::normal; });
    while (state.heros.size() < kHeroes) localserver::addHero(player, kinds[state.heros.size() % kinds.size()]->id);
}

size_t cellsShown(GameClient& client) {
    size_t cells = 0;
    for (const g_skill_tower& row : g_skill_tower_k)
        cells += client.findAll(fmt::format("Skill_CEll-{}-{}", row.x, row.y)).size();
    return cells;
}

/// The longest frame from the first in which the window stands until its grid is whole, and how many frames that took.
std::pair<double, int> buildTheGrid(GameClient& client) {
    using Clock = std::chrono::steady_clock;
    UIWindowMgr::open("UI_Skill_Tower");
    for (int frame = 0; frame < 60 && !client.isShown("UI_Skill_Tower"); ++frame) client.step();
    double longest = 0;
    int frames = 1;
    for (; frames <= 60 && cellsShown(client) < g_skill_tower_k.size(); ++frames) {
        const auto start = Clock::now();
        client.step();
        longest = std::max(longest, std::chrono::duration<double>(Clock::now() - start).count());
    }
    return {longest, frames};
}

void BuildTheTowerOf81SkillsOver500Heroes(benchmark::State& state) {
    GameClient client;
    client.startManager();
    fillGrid(client.server.player());
    fillRoster(client.server.player());
    client.logIn();
    int frames = 0;
    for (auto _ : state) {
        const auto [longest, took] = buildTheGrid(client);
        state.SetIterationTime(longest);
        frames = std::max(frames, took);
        UIWindowMgr::close();
        client.settle();
    }
    state.counters["frames"] = frames;
    state.SetLabel("target 4 ms a frame, whole within 5 frames");
}
BENCHMARK(BuildTheTowerOf81SkillsOver500Heroes)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace legions
