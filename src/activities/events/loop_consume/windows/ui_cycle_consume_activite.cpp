// The loop consume's page of the events: the rounds done and time left, the current group's tiers and a claim of all.
#include "activities/events/loop_consume/loop_consume.h"
#include "activities/hub/hub_page.h"
#include "activities/tiers/looped_ladder_page.h"

namespace legions {
namespace {

const HubPage page(Hub::activity, E_g_activity_type::cycle_consume, "UI_CycleConsumeActivite");

class UI_CycleConsumeActivite final : public LoopedLadderPage<ActivityLoopAccumulateConsume> {};
LEGIONS_COMPONENT(UI_CycleConsumeActivite);

}  // namespace
}  // namespace legions
