#pragma once

#include <cstdint>

#include "base/events/hook.h"
#include "player/state/outcome.h"
#include "tables/enums.h"
#include "ui/windows/open_data.h"

namespace legions {

/// Opens "UI_EnergyBuy".
struct EnergyData : OpenData {
    E_g_energy_type Type = E_g_energy_type::pve;
};

void openEnergyBuy(E_g_energy_type type);

/// Opens "UI_EnergyBuy" on the further entries of the alliance's maze.
struct NumberDate : OpenData {
    int t = 0;
};

/// The alliance's maze sells further entries; the answer comes once they are counted.
LEGIONS_HOOK(buyMazeTries, void(uint8_t count, Answer answered));

}  // namespace legions
