// The loop pay's dot on the events' button and tab.
#include "activities/hub/hub_hints.h"
#include "activities/pay_activities/loop_accumulate_pay.h"
#include "activities/tiers/looped_ladder_hint.h"

namespace legions {
namespace {

const ActivitiesHint::Child<LoopedLadderHint<ActivityLoopAccumulatePay>> hint(E_g_activity_type::cycle_pay);

}  // namespace
}  // namespace legions
