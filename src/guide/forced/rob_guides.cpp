// The forced guide of the treasure rob: from the world map to the first rival of the first missing piece.

#include "guide/forced/step_info.h"
#include "modes/modes_targets.h"
#include "modes/rob/rob_state.h"
#include "player/energy/energy_state.h"
#include "player/player_targets.h"
#include "tables/table_util.h"

namespace legions::forceGuide {
namespace {

using enum ForceGuideRoot;

/// Only with the vigour of one rob; the treasure's steps only while there is a treasure with a piece to seek.
Steps Rob() {
    PlayerState& player = PlayerState::current();
    const int price = TableUtil::GetGlobalVarInt(E_g_global_var::rob_need_energy_num);
    if (player.feature<EnergyManager>().pvpEnergy().energy() < price) return {};
    Steps steps{{MainBtn, getName_MainButton_Button(E_g_function::worldMap)},
                {ForceGuideRoot::WorldMap, getName_MainButton_Button(E_g_function::rob)}};
    const RobState& rob = player.feature<RobState>();
    if (rob.list_show().empty()) return steps;
    steps.push_back({TopWindow, getName_RobList()});
    if (!rob.CheckFirstTreasurePieceNumIsZero()) return steps;
    steps.push_back({TopWindow, getName_RobPiece()});
    steps.push_back({TopWindow, getName_RobChallenger()});
    return steps;
}

const StepList lists[] = {{"Rob", Rob}};

}  // namespace
}  // namespace legions::forceGuide
