// The loop pay's page of the events: the rounds done and time left, the current group's tiers and a claim of all.
#include "activities/hub/hub_page.h"
#include "activities/pay_activities/loop_accumulate_pay.h"
#include "activities/tiers/looped_ladder_page.h"

namespace legions {
namespace {

const HubPage page(Hub::activity, E_g_activity_type::cycle_pay, "UI_CyclePayActivite");

class UI_CyclePayActivite final : public LoopedLadderPage<ActivityLoopAccumulatePay> {};
LEGIONS_COMPONENT(UI_CyclePayActivite);

}  // namespace
}  // namespace legions
