#pragma once

#include "base/events/hook.h"
#include "tables/enums.h"
#include "ui/windows/open_data.h"

namespace legions {

/// Opens "UI_EnergyBuy".
struct EnergyData : OpenData {
    E_g_energy_type Type = E_g_energy_type::pve;
};

void openEnergyBuy(E_g_energy_type type);

/// The alliance's maze sells further tries.
LEGIONS_HOOK(buyMazeTries, void());

}  // namespace legions
