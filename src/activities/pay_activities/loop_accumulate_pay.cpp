/*
 * Connects the shared looped ladder to the loop pay. The snapshot gives the ladder its first
 * state, and five pushes drive it from then on: start, end, update, new group and tier update.
 * LoopedPay::group supplies the award table's rows for a group id.
 */
#include "activities/pay_activities/loop_accumulate_pay.h"

#include "activities/tiers/looped_ladder_impl.h"
#include "player/state/player_feature.h"
#include "protocol/messages/snapshot.h"

namespace legions {

// The header declares these two extern, so units that include it emit no copy and link against the
// ones made here.
template class LoopedTier<LoopedPay>;
template class LoopedLadder<LoopedPay>;

namespace {

using Push = cs_s_push_type;
using Pay = ActivityLoopAccumulatePay;

const PlayerFeature<Pay> loopPay;

const FeaturePush<Push::activity_loop_accumulate_pay_start> handle_start(&Pay::start);
const FeaturePush<Push::activity_loop_accumulate_pay_end> handle_end(&Pay::end);
const FeaturePush<Push::activity_loop_accumulate_pay_update> handle_update(handlerOf<Pay>(&Pay::Update));
const FeaturePush<Push::activity_loop_accumulate_pay_new_group> handle_new_group(handlerOf<Pay>(&Pay::NextGroup));
const FeaturePush<Push::activity_loop_accumulate_pay_reward_update> handle_reward(handlerOf<Pay>(&Pay::UpdateReward));

}  // namespace

std::vector<const g_activity_loop_accumulate_pay_award*> LoopedPay::group(uint32_t id) {
    return rowsOfGroup<Row>(g_activity_loop_accumulate_pay_award_k, id);
}

ActivityLoopAccumulatePay::ActivityLoopAccumulatePay(PlayerState& player, const cs_player_state& snapshot)
    : LoopedLadder(player, snapshot.activity_loop_accumulate_pay, snapshot.activity_loop_accumulate_pay_reward) {}

// A new run builds the group that its record names.
void ActivityLoopAccumulatePay::start(const cs_start_activity_loop_accumulate_pay& record) {
    restart(record.activity, record.reward_list);
}

void ActivityLoopAccumulatePay::end(const cs_activity_loop_accumulate_pay&) {
    // An end push while nothing is present raises no event, so a repeated push is not heard twice.
    if (!isPresent()) return;
    // Cleared before the event, so a listener that asks IsPresent gets false.
    setPresent(false);
    eventEnd.raise();
}

}  // namespace legions
