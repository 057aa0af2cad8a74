#pragma once

#include "localserver/feature.h"

namespace legions::localserver {

/// Refuses a list of heroes that the client's formation would not send: a hero that the player lacks or that is no
/// fighter (of the normal type), one that stands twice, in two forms too, more than `most` places, or no hero at all.
/// Empty places are 0.
void requireFighters(const Player& player, const std::vector<uint64_t>& guids, size_t most);
/// Refuses a line-up from a client as its formation would: of an unknown kind, of heroes that `requireFighters`
/// refuses in more places than a formation has, of more heroes than the player's level leads, or dearer than it
/// allows.
void requireLineUp(const Player& player, const cs_ba& lineUp);
/// Saves a line-up that a client sent and pushes it; refuses one that `requireLineUp` refuses.
void keepLineUp(Player& player, const cs_ba& lineUp);

/// The player's offensive line-up, or an empty one.
cs_ba offensiveLineUp(const Player& player);
/// The player's power: the sum of the powers of the offensive line-up's heroes, as their client shows them.
uint32_t lineUpPower(const Player& player);
/// The army of a line-up of the player's heroes, under the player's name; refuses one without any hero.
cs_battle_player_info armyOf(const Player& player, const cs_ba& lineUp);
/// Refuses what a battle's result tells that one side has left, unless it is of the side's own legions, each once at
/// most, with health from nothing to the most it had: a hand-made result would otherwise deal more than a side holds,
/// or heal a hero past his whole health.
void requireRemains(const std::vector<cs_battle_legion_info>& legions,
                    const std::vector<cs_battle_legion_remainInfo>& remains);
/// Pushes the player's card when its power has changed, by the line-up, a hero, its gear or the player's bonuses.
void updatePower(Player& player);

}  // namespace legions::localserver
