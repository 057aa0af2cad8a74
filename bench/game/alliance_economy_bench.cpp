// The alliance's red packets window with sixty packets: the rebuild that a push of a share taken brings.
#include <benchmark/benchmark.h>

#include <chrono>

#include "alliance/economy/alliance_red_packets.h"
#include "alliance/state/alliance_home.h"
#include "localserver/features/alliance/alliance.h"
#include "support/flow/game_client.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

constexpr uint32_t kPackets = 60;
using Clock = std::chrono::steady_clock;

cs_alliance_red_packet packetOf(localserver::Player& sender, uint32_t guid) {
    return {.guid = guid,
            .packet_id = 1,
            .player_id = sender.state.player_info,
            .timer = sender.timer(3600),
            .state = cs_alliance_red_packet_state::open};
}

/// Each iteration the player takes a share of another packet that he could still take from: the list is built anew.
void RebuildTheRedPacketsAfterAShareIsTaken(benchmark::State& state) {
    GameClient client;
    localserver::presideOverAlliance(client.server.player());
    client.logIn();
    localserver::Player& sender = *client.server.world().bots().front();
    AllianceRedPackets& packets = allianceOf(PlayerState::current())->part<AllianceRedPackets>();
    for (uint32_t guid = 1; guid <= kPackets; ++guid) packets.redPacketAdd(packetOf(sender, guid));
    UIWindowMgr::open("UI_AllianceRedPacket");
    client.settle();
    uint32_t next = 0;
    for (auto _ : state) {
        cs_alliance_red_packet taken = packetOf(sender, ++next);
        taken.info_list.push_back(
            {.packet_guid = next, .times = 1, .player_id = client.server.player().state.player_info, .num = 20});
        const auto start = Clock::now();
        packets.redPacketUpdate(taken);
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        client.step();
    }
    if (client.findAll("UI_AllianceRedPacket/m_packetListPanel/packet_1").empty())
        state.SkipWithError("the list did not show its packets");
    state.SetLabel("target 2 ms");
}
BENCHMARK(RebuildTheRedPacketsAfterAShareIsTaken)->UseManualTime()->Iterations(50)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace legions
