#pragma once

// A request to put a legion into a state, with what that state needs.

#include <string>
#include <variant>

#include "simulation/legion/legion_enums.h"
#include "simulation/scripting/script_func.h"
#include "simulation/simulation_fwd.h"

namespace legions {

struct SwitchState_March {
    /// A legion of the opening line-up is not seen to march until the opening ends.
    bool isConstructorContex = false;
};

struct SwitchState_Attack {
    BattleLegion* targetEnemyLegion = nullptr;
    bool attackByIntercept = false;
};

struct SwitchState_Heal {
    BattleLegion* target = nullptr;
};

struct SwitchState_Seek {};

struct SwitchState_Dance {
    FP::Number time;
    ScriptFunc endCB;
};

struct SwitchState_Provoked {
    BattleLegion* provoker = nullptr;
    FP::Number time;
};

struct SwitchState_Stun {
    FP::Number stunTime;
    std::string heroVfx;
    std::string clustersVfx;
    bool show_ui_state_icon = false;
};

struct SwitchState_Victory {};

/// The alternatives are in the order of LegionState.
using SwitchState = std::variant<SwitchState_March, SwitchState_Attack, SwitchState_Heal, SwitchState_Seek,
                                 SwitchState_Dance, SwitchState_Provoked, SwitchState_Stun, SwitchState_Victory>;

inline LegionState targetState(const SwitchState& request) {
    return static_cast<LegionState>(request.index());
}

}  // namespace legions
