#pragma once

// The families of global functions through which scripts reach the battle.

#include "simulation/simulation_fwd.h"

namespace legions {

/// bo_ and bdo_.
void registerObjectFunctions(ScriptEnvironment& environment);
/// bl_: record, head-up display, stats and combat.
void registerLegionFunctions(ScriptEnvironment& environment);
/// bl_: buffs and debuffs.
void registerBuffFunctions(ScriptEnvironment& environment);
/// bl_: the soldier clusters of the show.
void registerCrowdFunctions(ScriptEnvironment& environment);
/// bl_: states, ambush and tenacity.
void registerLegionStateFunctions(ScriptEnvironment& environment);
/// bp_ and bli_.
void registerArmyFunctions(ScriptEnvironment& environment);
/// sys_, math_, dlg_ and guide_.
void registerSystemFunctions(ScriptEnvironment& environment);

}  // namespace legions
