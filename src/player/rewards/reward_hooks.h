#pragma once

#include <cstdint>
#include <functional>

#include "base/events/hook.h"
#include "tables/enums.h"

namespace legions {

class Node;
struct cs_rewards_sweep;

/// What the windows that show rewards ask of other features.
namespace RewardHooks {

/// Whether the platform can share pictures, and the preview of one that shows this hero.
LEGIONS_HOOK(canShare, bool());
LEGIONS_HOOK(shareHero, void(uint16_t heroId));

/// The main screen flies the item to the function's button, with a quartic ease-in, and then calls `arrived`.
LEGIONS_HOOK(flyToFuncButton,
             void(E_g_function, Node& item, float seconds, float delay, std::function<void()> arrived));

/// The highest level that a hero can reach at the player's level.
LEGIONS_HOOK(heroMaxLevel, int(int playerLevel));
/// Shows a hero, as the table has it, on the "UI_HeroCard" under `card`.
LEGIONS_HOOK(showHeroCard, void(Node& card, uint16_t heroId));

/// Opens "UI_Sweep" as the presentation of opened boxes.
LEGIONS_HOOK(showOpenedBoxes, void(const cs_rewards_sweep&));

}  // namespace RewardHooks
}  // namespace legions
