// The forced guide of the arena, when it opens: from the world map into the arena, where the guide tells of the rival
// just above.

#include "guide/forced/step_info.h"
#include "player/player_targets.h"

namespace legions::forceGuide {
namespace {

using enum ForceGuideRoot;

Steps EnterArena() {
    return {tip("fguide_dialog_0403f_01"),
            {MainBtn, getName_MainButton_Button(E_g_function::worldMap)},
            {ForceGuideRoot::WorldMap, getName_MainButton_Button(E_g_function::arena)},
            tip("fguide_dialog_0403f_02")};
}

const StepList lists[] = {{"EnterArena", EnterArena}};

}  // namespace
}  // namespace legions::forceGuide
