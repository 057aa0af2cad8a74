// The forced guides that lead through the player's own window.

#include "guide/forced/step_info.h"
#include "player/functions/func_util.h"
#include "player/player_targets.h"

namespace legions::forceGuide {
namespace {

Steps FirstMount() {
    // A function without a route has no button to point at.
    if (!FunctionRoute::exists(E_g_function::mount)) return {};
    // The player's own window opens from the head on the main screen.
    return {{ForceGuideRoot::PlayerInfo, getName_PlayerHeadBtn()},
            {ForceGuideRoot::TopWindow, getName_MainButton_Button(E_g_function::mount)},
            tip("fguide_dialog_0700f_01")};
}

const StepList firstMount("FirstMount", FirstMount);

}  // namespace
}  // namespace legions::forceGuide
