// The alliance's members window with a hundred members: its opening frame, and the re-sort that a member's push brings.
#include <benchmark/benchmark.h>

#include <chrono>

#include "alliance/state/alliance_home.h"
#include "alliance/state/alliance_member.h"
#include "localserver/features/alliance/alliance.h"
#include "support/flow/game_client.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

constexpr size_t kMembers = 100;
using Clock = std::chrono::steady_clock;

/// The veteran presides over a hundred members, bots of the world and new ones.
void presideOverAHundred(GameClient& client) {
    localserver::World& world = client.server.world();
    localserver::presideOverAlliance(client.server.player());
    localserver::ServerAlliance& own = *localserver::allianceOf(client.server.player());
    while (own.members.size() < kMembers) {
        localserver::Player& bot = world.addBot();
        bot.state.player_info.name = "Recruit " + std::to_string(own.members.size());
        bot.state.player_info.level = static_cast<uint8_t>(10 + own.members.size() % 70);
        own.members.push_back({.playerId = bot.id(),
                               .active = static_cast<uint32_t>(own.members.size() * 7),
                               .offlineTs = world.now() - static_cast<uint32_t>(own.members.size() * 600)});
    }
    own.info.member_max = kMembers;
    client.logIn();
}

double longestFrameUntil(GameClient& client, std::string_view shown) {
    double longest = 0;
    for (int frame = 0, after = 0; frame < 30 && after < 2; ++frame) {
        const auto start = Clock::now();
        client.step();
        longest = std::max(longest, std::chrono::duration<double>(Clock::now() - start).count());
        if (client.find(shown) || after > 0) ++after;
    }
    return longest;
}

void OpenTheMembersWindowWith100Members(benchmark::State& state) {
    GameClient client;
    presideOverAHundred(client);
    // The template and its pictures are loaded once, as on a player's device.
    UIWindowMgr::open("UI_AllianceMembers");
    client.settle();
    UIWindowMgr::close();
    client.settle();
    for (auto _ : state) {
        UIWindowMgr::open("UI_AllianceMembers");
        state.SetIterationTime(longestFrameUntil(client, "UI_AllianceMembers/m_Cell(Clone)"));
        if (client.findAll("UI_AllianceMembers/m_Cell(Clone)").size() < kMembers)
            state.SkipWithError("the window did not open with its rows");
        UIWindowMgr::close();
        client.settle();
    }
    state.SetLabel("target 8 ms");
}
BENCHMARK(OpenTheMembersWindowWith100Members)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

/// A member's push while the window is open: the row takes the record and the rows are put in order again.
void ReSortTheMembersAfterAPush(benchmark::State& state) {
    GameClient client;
    presideOverAHundred(client);
    UIWindowMgr::open("UI_AllianceMembers");
    client.settle();
    AllianceState& alliance = *allianceOf(PlayerState::current());
    cs_alliance_mb record = alliance.members().back()->cs();
    for (auto _ : state) {
        record.is_online = !record.is_online;
        const auto start = Clock::now();
        alliance.memberUpdate(record);
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    }
    state.SetLabel("target 1 ms");
}
BENCHMARK(ReSortTheMembersAfterAPush)->UseManualTime()->Iterations(50)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace legions
