// The loop consume's dot on the events' button and tab.
#include "activities/events/loop_consume/loop_consume.h"
#include "activities/hub/hub_hints.h"
#include "activities/tiers/looped_ladder_hint.h"

namespace legions {
namespace {

const ActivitiesHint::Child<LoopedLadderHint<ActivityLoopAccumulateConsume>> hint(E_g_activity_type::cycle_consume);

}  // namespace
}  // namespace legions
