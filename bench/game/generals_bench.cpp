// The hero collection of a large roster: 500 heroes and 100 kinds of cards in the card book.
#include <benchmark/benchmark.h>

#include <chrono>

#include "localserver/features/heroes/possessions.h"
#include "support/flow/game_client.h"
#include "tables/rows.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

constexpr size_t kHeroes = 500;
constexpr size_t kCardKinds = 100;

void fillRoster(localserver::Player& player) {
    cs_player_state& state = player.state;
    state.heros.clear();
    state.bas.clear();
    state.cards.clear();
    const auto kinds = g_hero_k.filter([](const g_hero& row) { return row.type == E_g_hero_type::normal; });
    while (state.heros.size() < kHeroes) localserver::addHero(player, kinds[state.heros.size() % kinds.size()]->id);
    // The card book holds kinds of the sample and made-up ones alike, so that there are a hundred.
    for (size_t i = 0; state.cards.size() < kCardKinds; ++i) {
        g_hero row = *kinds[i % kinds.size()];
        row.id = static_cast<uint16_t>(30000 + i);
        g_hero_k.put(row);
        state.cards.push_back({row.id, static_cast<uint32_t>(1 + i % 7)});
    }
}

/// From the request until the window's first frame has been drawn.
double openGenerals(GameClient& client) {
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    UIWindowMgr::open("UI_Generals");
    for (int frame = 0; frame < 60 && !client.isShown("UI_Generals/HeroList"); ++frame) client.step();
    client.step();
    return std::chrono::duration<double>(Clock::now() - start).count();
}

void OpenTheGeneralsOf500HeroesAnd100Cards(benchmark::State& state) {
    GameClient client;
    client.startManager();
    fillRoster(client.server.player());
    client.logIn();
    for (auto _ : state) {
        state.SetIterationTime(openGenerals(client));
        UIWindowMgr::close();
        client.settle();
    }
    state.SetLabel("target 25 ms");
}
BENCHMARK(OpenTheGeneralsOf500HeroesAnd100Cards)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace legions
