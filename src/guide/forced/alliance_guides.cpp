// The forced guide of the alliances, when they open: to the alliance's button, and a word on what an alliance is.

#include "guide/forced/step_info.h"
#include "player/player_targets.h"
#include "ui/windows/target_names.h"

namespace legions::forceGuide {
namespace {

using enum ForceGuideRoot;

Steps Alliance() {
    return {{MainBtn, getName_MainButton_Button(E_g_function::alliance)}, tip("fguide_dialog_alliancef_01")};
}

const StepList lists[] = {{"Alliance", Alliance}};

}  // namespace
}  // namespace legions::forceGuide
