/*
 * Binds the looped ladder of tiers to the accumulated spending: the constructor gives the base its
 * two parts of the login snapshot, and four pushes then drive the ladder. The start push goes to
 * this class's own handler, which refreshes the base, while the update, new group and reward
 * pushes go to inherited members.
 */
#include "activities/events/loop_consume/loop_consume.h"

#include "activities/tiers/looped_ladder_impl.h"
#include "player/state/player_feature.h"
#include "protocol/messages/snapshot.h"

namespace legions {

// The header declares both instantiations extern, so their members are compiled once, here, where
// the implementation header supplies the bodies.
template class LoopedTier<LoopedSpending>;
template class LoopedLadder<LoopedSpending>;

namespace {

using Push = cs_s_push_type;
using Loop = ActivityLoopAccumulateConsume;

const PlayerFeature<Loop> loopConsume;

const FeaturePush<Push::activity_loop_accumulate_consume_start> handle_start(&Loop::start);
const FeaturePush<Push::activity_loop_accumulate_consume_update> handle_update(handlerOf<Loop>(&Loop::Update));
const FeaturePush<Push::activity_loop_accumulate_consume_new_group> handle_new_group(handlerOf<Loop>(&Loop::NextGroup));
const FeaturePush<Push::activity_loop_accumulate_consume_reward_update> handle_reward(
    handlerOf<Loop>(&Loop::UpdateReward));

}  // namespace

std::vector<const g_activity_loop_accumulate_consume_award*> LoopedSpending::group(uint32_t id) {
    return rowsOfGroup<Row>(g_activity_loop_accumulate_consume_award_k, id);
}

ActivityLoopAccumulateConsume::ActivityLoopAccumulateConsume(PlayerState& player, const cs_player_state& snapshot)
    : LoopedLadder(player, snapshot.activity_loop_accumulate_consume,
                   snapshot.activity_loop_accumulate_consume_reward) {}

// The state lives from login to logout, so a start refreshes it: its tiers stay until a new group replaces them.
void ActivityLoopAccumulateConsume::start(const cs_start_activity_loop_accumulate_consume& record) {
    refresh(record.activity, record.reward_list);
}

}  // namespace legions
