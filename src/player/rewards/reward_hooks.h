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
inline constinit Hook<bool()> canShare;
inline constinit Hook<void(uint16_t heroId)> shareHero;

/// The main screen flies the item to the function's button, with a quartic ease-in, and then calls `arrived`.
inline constinit Hook<void(E_g_function, Node& item, float seconds, float delay, std::function<void()> arrived)>
    flyToFuncButton;

/// The highest level that a hero can reach at the player's level.
inline constinit Hook<int(int playerLevel)> heroMaxLevel;
/// Shows a hero, as the table has it, on the "UI_HeroCard" under `card`.
inline constinit Hook<void(Node& card, uint16_t heroId)> showHeroCard;

/// Opens "UI_Sweep" as the presentation of opened boxes.
inline constinit Hook<void(const cs_rewards_sweep&)> showOpenedBoxes;

}  // namespace RewardHooks
}  // namespace legions
