#pragma once

#include "localserver/feature.h"

namespace legions::localserver {

/// Saves a line-up and pushes it; refuses one with a hero that the player does not have.
void keepLineUp(Player& player, const cs_ba& lineUp);

/// The player's offensive line-up, or an empty one.
cs_ba offensiveLineUp(const Player& player);
/// The player's power: the sum of the powers of the offensive line-up's heroes, as their client shows them.
uint32_t lineUpPower(const Player& player);
/// The army of a line-up of the player's heroes, under the player's name; refuses one without any hero.
cs_battle_player_info armyOf(const Player& player, const cs_ba& lineUp);
/// Pushes the player's card when its power has changed, by the line-up, a hero, its gear or the player's bonuses.
void updatePower(Player& player);

}  // namespace legions::localserver
