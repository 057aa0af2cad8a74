/*
 * Logs a client in, puts fifty walkers into the town's room and times engine frames while they
 * move about. Before each frame a walker that has stopped is sent to a new random point, so the
 * load lasts through all the iterations.
 */
#include <benchmark/benchmark.h>

#include "base/math/random.h"
#include "engine/runtime/engine.h"
#include "support/flow/game_client.h"
#include "town/characters/room_du.h"
#include "town/room/room.h"

namespace legions {
namespace {

/// One frame without drawing: walking, clips, the camera, labels and the main screen. The budget is 3 ms.
void TownWithFiftyWalkers(benchmark::State& state) {
    GameClient client;
    client.logIn();
    // The fixed seed gives the same sequence of numbers in every run.
    Random random(1);
    std::vector<Ref<RoomDu>> walkers;
    for (uint32_t id = 5000; id < 5050; ++id) {
        const cs_room_du_info duInfo{.du_id = id,
                                     .role_id = 1,
                                     .name = "Walker",
                                     .model = "role_man",
                                     .attachments = {1},
                                     .mount_id = id % 4 == 0};
        // Every fourth id is mounted, from 5000 to 5048, which makes 13 of the fifty.
        walkers.push_back(Room::inst()->login(duInfo, false));
    }
    for (auto _ : state) {
        for (const Ref<RoomDu>& walker : walkers) {
            if (!walker->isWalking())
                walker->syncPos({walker->duId(), random.range(-10.0f, 10.0f), random.range(-3.0f, 4.0f)});
        }
        Engine::frame(1.0 / 60);
    }
    state.SetLabel("target 3 ms");
}
BENCHMARK(TownWithFiftyWalkers)->Iterations(600)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace legions
