// The forced guides of the hegemony war, at the first visit of its map and of a city: what the war is about, and
// what can be done there.

#include "guide/forced/step_info.h"

namespace legions::forceGuide {
namespace {

Steps Hegemony_Map() {
    return {tip("fguide_dialog_Guide_Hegemony_Map_1"), tip("fguide_dialog_Guide_Hegemony_Map_2"),
            tip("fguide_dialog_Guide_Hegemony_Map_3")};
}

Steps Hegemony_Block() {
    return {tip("fguide_dialog_Guide_Hegemony_Block_1"), tip("fguide_dialog_Guide_Hegemony_Block_2"),
            tip("fguide_dialog_Guide_Hegemony_Block_3")};
}

const StepList lists[] = {{"Hegemony_Map", Hegemony_Map}, {"Hegemony_Block", Hegemony_Block}};

}  // namespace
}  // namespace legions::forceGuide
