#pragma once

#include "engine/routines/routine.h"

namespace legions {

class BattleDlgMgr;
struct DlgAction;

/// Reads the action's parameters and carries it out. The handle is empty unless the action goes on over several
/// frames. Throws for an unknown action, and for a number or truth value that is absent or is none; an absent text
/// counts as empty.
RoutineHandle performAction(BattleDlgMgr& mgr, const DlgAction& action);

/// "True" or "False", in any case; throws for anything else.
bool parseTruth(std::string_view text);

}  // namespace legions
