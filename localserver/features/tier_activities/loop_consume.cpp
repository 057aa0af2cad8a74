// The loop consume: diamonds spent count toward the current group's tiers, round after round.
#include "localserver/features/tier_activities/looped_ladder.h"
#include "tables/rows.h"

namespace legions::localserver {
namespace {

using Push = cs_s_push_type;
using Request = cs_request_type;

// Tells the shared ladder where spending is kept: record and claims point into the player's state,
// total into the record, so the ladder's code names no field of this activity.
struct LoopedSpending {
    using Record = cs_activity_loop_accumulate_consume;
    using Row = g_activity_loop_accumulate_consume_award;
    static constexpr auto type = E_g_activity_type::cycle_consume;
    static constexpr auto record = &cs_player_state::activity_loop_accumulate_consume;
    static constexpr auto claims = &cs_player_state::activity_loop_accumulate_consume_reward;
    // Grows through the whole run. Tiers are measured against residue_number instead, which drops
    // by the group's top when the group is done: 620 with a top of 500 leaves 120.
    static constexpr auto total = &Record::consume_number;
    static constexpr auto update = Push::activity_loop_accumulate_consume_update;
    static constexpr auto newGroup = Push::activity_loop_accumulate_consume_new_group;
    static constexpr auto claimed = Push::activity_loop_accumulate_consume_reward_update;
    static constexpr auto notReached = cs_error::activity_loop_accumulate_consume_enough;
    static const auto& rows() { return g_activity_loop_accumulate_consume_award_k; }
};

using Ladder = tiers::LoopedLadder<LoopedSpending>;

const AfterSpending counted([](Player& player, const std::vector<Goods>& costs) {
    // Costs without diamonds give 0, for which count returns before it changes or pushes anything.
    Ladder::count(player, tiers::diamondsIn(costs));
});

const Feature loopConsume("loop consume", [](Feature& feature) {
    feature.serve<Request::activity_loop_accumulate_consume_get_rewards>(Ladder::claim);
    // Takes each unclaimed tier already reached, and refuses when there is none.
    feature.serve<Request::activity_loop_accumulate_consume_get_all_rewards>(Ladder::claimAll);
});

}  // namespace
}  // namespace legions::localserver
