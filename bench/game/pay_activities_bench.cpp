// The dots of the eight pay activities, each with fifty tiers, rows or bags: the pass of the events' dot over them
// once a payment has come in with its pushes.
#include <benchmark/benchmark.h>

#include <chrono>

#include "activities/hub/hub_hints.h"
#include "localserver/features/activities/activities.h"
#include "platform/sdk/for_sdk.h"
#include "support/flow/game_client.h"
#include "tables/rows.h"
#include "ui/hints/hint_mgr.h"

namespace legions {
namespace {

using Type = E_g_activity_type;

// Ids are made in a uint8_t and the packages take 100 + i, so fifty tiers reach 150; above 155
// tiers the package ids would wrap round to low numbers.
constexpr int kTiers = 50;
constexpr Type kPayActivities[] = {Type::total_pay,       Type::cycle_pay,           Type::once_pay,
                                   Type::today_first_pay, Type::new_today_first_pay, Type::activity_once_pay_diamond,
                                   Type::micropayments,   Type::new_micropayments};

/// Fifty of each, copied from the sample content's first.
void fiftyOfEach() {
    for (uint8_t i = 1; i <= kTiers; ++i) {
        auto total = *g_activity_accumulate_pay_award_k.begin();
        // The thresholds rise with the tier, from 1 to 50, under the set_id of 1 with which the
        // benchmark opens the activities.
        total.id = i, total.need_value = i, total.set_id = 1;
        g_activity_accumulate_pay_award_k.put(total);
        auto loop = *g_activity_loop_accumulate_pay_award_k.begin();
        loop.id = i, loop.group_id = 1, loop.index = i, loop.need_value = i, loop.set_id = 1;
        g_activity_loop_accumulate_pay_award_k.put(loop);
        auto day = *g_activity_once_pay_reward_k.begin();
        day.id = i, day.index = i;
        g_activity_once_pay_reward_k.put(day);
        auto first = *g_activity_today_first_pay_reward_k.begin();
        first.id = i, first.need_day = i;
        g_activity_today_first_pay_reward_k.put(first);
        auto newFirst = *g_activity_new_today_first_pay_reward_k.begin();
        newFirst.id = i, newFirst.need_day = i, newFirst.set_id = 1;
        g_activity_new_today_first_pay_reward_k.put(newFirst);
        auto package = *g_pay_diamond_real_k.begin();
        package.id = static_cast<uint8_t>(100 + i);
        g_pay_diamond_real_k.put(package);
        auto diamond = *g_activity_once_pay_diamond_k.begin();
        // The row shares the id of the package put just before it: for i = 7 both are 107.
        diamond.id = package.id, diamond.set_id = 1;
        g_activity_once_pay_diamond_k.put(diamond);
        auto bag = *g_new_micropayments_reward_k.begin();
        bag.id = i, bag.micropayments_index = i, bag.set_id = 1;
        g_new_micropayments_reward_k.put(bag);
    }
}

void ThePassOfTheEventsDotOverThePayActivitiesAfterAPayment(benchmark::State& state) {
    GameClient client;
    client.startManager();
    // The rows go in before the activities open and before the login, so that both meet the full
    // tables.
    fiftyOfEach();
    for (const Type type : kPayActivities)
        localserver::openActivity(client.server.world(), type, {.seconds = 86400, .setId = 1});
    client.logIn();
    bool paid = false;
    ForSDK::payRequest([&paid](const Verdict& verdict, const cs_ulong&) { paid = verdict.done(); }, 1,
                       cs_pay_type::diamond, false);
    // All sixty frames run even if the answer comes in the first, which leaves the pushes after
    // the payment time to arrive before anything is measured.
    for (int frame = 0; frame < 60; ++frame) client.step();
    // SkipWithError does not return: the set-up goes on, and the measuring loop then runs no
    // iteration.
    if (!paid) state.SkipWithError("the payment did not go through");
    const auto hub = HintMgr::Instance()->GetHintSystem<ActivitiesHint>();
    std::vector<std::shared_ptr<HintSystem>> children;
    for (const Type type : kPayActivities)
        if (auto child = hub->child(type)) children.push_back(child);
    // A type without a dot is left out of children, so seven found out of eight fails here instead
    // of passing as a faster run.
    if (children.size() != std::size(kPayActivities)) state.SkipWithError("a pay activity has no dot");
    using Clock = std::chrono::steady_clock;
    for (auto _ : state) {
        // Children and hub are marked anew for each pass, before the clock starts, so the time is
        // that of TryCheck alone.
        for (const auto& child : children) child->SetDirty();
        hub->SetDirty();
        const auto start = Clock::now();
        hub->TryCheck();
        // The duration counts in seconds, as SetIterationTime expects: a pass of 0.3 ms is handed
        // over as 0.0003.
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    }
    state.SetLabel("target 0.3 ms");
}
BENCHMARK(ThePassOfTheEventsDotOverThePayActivitiesAfterAPayment)
    ->UseManualTime()
    ->Iterations(200)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace legions
