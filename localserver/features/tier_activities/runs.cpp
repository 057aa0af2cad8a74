/*
 * Turns a run's timers, each a stamp plus a duration, into the bounds that claims and counts are
 * checked against, and cuts time into days at the server's own midnight.
 */
#include "localserver/features/tier_activities/runs.h"

#include <algorithm>

#include "localserver/world/world.h"
#include "tables/rows.h"

namespace legions::localserver::tiers {

constexpr int64_t kDay = 86400;

uint32_t stampIn(const Player& player, const cs_activity& run) {
    // With a start of 1000 and a clock at 1000 this gives 1001, the first second that inRun
    // accepts.
    return std::max(player.now(), run.start_timer.ts + run.start_timer.dur + 1);
}

bool inRun(const cs_activity& run, uint32_t stamp) {
    const uint32_t start = run.start_timer.ts + run.start_timer.dur;
    const uint32_t end = run.end_timer.ts + run.end_timer.dur;
    return start < stamp && stamp < end;
}

uint32_t midnightOf(const World& world, uint32_t stamp) {
    // In zone 2, stamp 100000 is local 107200, which is 20800 past midnight, so the result is
    // 79200.
    const int64_t local = int64_t{stamp} + world.timezone * 3600;
    return static_cast<uint32_t>(stamp - local % kDay);
}

cs_timer untilMidnight(const Player& player, uint32_t from) {
    const uint32_t next = midnightOf(player.world(), player.now()) + kDay;
    return {.ts = from, .dur = next > from ? next - from : 0};
}

uint32_t diamondsIn(const std::vector<Goods>& costs) {
    uint32_t diamonds = 0;
    for (const Goods& cost : costs) {
        const bool diamond = cost.id == idOf(E_g_res_type::diamond) || cost.id == idOf(E_g_res_type::diamond_real);
        if (cost.type == E_g_reward_type::resource && diamond) diamonds += cost.count;
    }
    return diamonds;
}

}  // namespace legions::localserver::tiers
