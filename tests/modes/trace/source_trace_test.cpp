// The ways to a thing, from the window that lists them.
#include "modes/trace/source_trace_data.h"
#include "support/game/formation_steps.h"
#include "support/game/journey.h"

namespace legions {
namespace {

using SourceTraceJourney = Journey;

// A way leads out of the battle's scene, which the battle still holds: it says so and leaves the ways open.
TEST_F(SourceTraceJourney, AWayTappedDuringABattleSaysSoAndLeadsNowhere) {
    logIn();
    formationSteps::openStoryFormation(*this);
    open("UI_SourceTrace", SourceTraceData(E_g_trace_type::resource, static_cast<uint16_t>(E_g_res_type::diamond)));
    tapText("Arena: climb the ladder for daily gems");
    waitForText("You cannot go there during a battle.");
    EXPECT_TRUE(isShown("UI_SourceTrace"));
    EXPECT_FALSE(isShown("UI_Arena"));
}

}  // namespace
}  // namespace legions
