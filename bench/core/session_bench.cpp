/*
 * Times the handling of a burst of small item pushes, from bytes on the test server to a typed
 * handler that adds up the item counts.
 */
#include <benchmark/benchmark.h>

#include "base/system/byte_order.h"
#include "core/game_mgr.h"
#include "core/session/session.h"
#include "core/session/svr_push_msg.h"
#include "support/session/client_rig.h"

namespace legions {
namespace {

constexpr int kPushesPerBurst = 2000;

/// From the socket to the handler, with the server's share of the work included.
void SmallPushes(benchmark::State& state) {
    ClientRig rig;
    rig.openSession("veteran");
    int64_t handled = 0;
    // Each pushed item has a count of 1, so this sum equals the number of pushes handled, and the
    // rate rests on what arrived.
    const SvrPushMsg<cs_s_push_type::update_item> counting([&](const cs_item& item) { handled += item.count; });

    const Bytes message = serverPushMessage(cs_s_push_type::update_item, codec::encode(cs_item{5001, 1}));
    Bytes burst;
    for (int i = 0; i < kPushesPerBurst; ++i) {
        // The length goes before its message as a big-endian 32-bit number.
        appendBigEndian(burst, static_cast<uint32_t>(message.size()));
        burst.insert(burst.end(), message.begin(), message.end());
    }
    for (auto _ : state) {
        rig.server.sendBytes(burst);
        rig.exchange(0);
        GameMgr::inst()->session().updateNetwork();
    }
    state.SetItemsProcessed(handled);
    state.SetLabel("no target");
}
BENCHMARK(SmallPushes);

}  // namespace
}  // namespace legions
