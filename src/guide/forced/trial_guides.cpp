// The forced guide of the trials, when they open: from the world map to the trial of coins.

#include "guide/forced/step_info.h"
#include "modes/modes_targets.h"
#include "player/player_targets.h"

namespace legions::forceGuide {
namespace {

using enum ForceGuideRoot;

Steps EnterTrial() {
    return {tip("fguide_dialog_1003f_01"),
            {MainBtn, getName_MainButton_Button(E_g_function::worldMap)},
            {ForceGuideRoot::WorldMap, getName_MainButton_Button(E_g_function::trial)},
            {TopWindow, getName_Trial_OpenBtn(enumName(E_g_trial_type::money))}};
}

const StepList lists[] = {{"EnterTrial", EnterTrial}};

}  // namespace
}  // namespace legions::forceGuide
