#include <benchmark/benchmark.h>

#include "base/log.h"
#include "localserver/features/player/payments.h"
#include "support/server/bare_client.h"
#include "support/server/test_server.h"

namespace legions {
namespace {

constexpr uint8_t kSmallestPackage = 1;

/// An order of the smallest package, as the store places one, which a player may leave unpaid.
localserver::PaidOrder unpaidOrder() {
    return {.type = cs_pay_type::diamond, .id = kSmallestPackage, .price = 600, .deliver = [](localserver::Player&) {
                return cs_rewards{};
            }};
}

/// A package ordered and paid beside so many orders placed before and never paid: what a player leaves open costs
/// his next order nothing.
void OrderAndPayBesideUnpaidOrders(benchmark::State& state) {
    setDebugBuild(false);
    TestServer server;
    BareClient client(server);
    client.logIn();
    localserver::Player& player = server.player();
    for (int64_t placed = 0; placed < state.range(0); ++placed) localserver::openOrder(player, unpaidOrder());
    for (auto _ : state) {
        const cs_pay_result order = client.ask<cs_request_type::pay_request>(
            {.type = cs_pay_type::diamond, .id = kSmallestPackage, .use_voucher = false});
        benchmark::DoNotOptimize(
            client.ask(cs_request_type::pay_check, codec::encode(cs_pay_check{.guid = order.order_id})));
    }
    state.SetLabel("target: the same at every count placed");
}
BENCHMARK(OrderAndPayBesideUnpaidOrders)->Arg(0)->Arg(6000)->Arg(60000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace legions
