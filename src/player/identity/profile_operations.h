#pragma once

#include "player/state/outcome.h"
#include "player/state/player_state.h"

/// Renaming, looking other players up, and the player's own picture.
namespace legions::Profile {

LEGIONS_ENUM(canChangeName, int, no_card, ok);
LEGIONS_ENUM(E_CanSendWorldMsg, int, OK, NotEnoughRes);

canChangeName CanChangeName(const PlayerState& player);

/// The new name arrives by a push, which raises `MineInfo::changePlayerName`.
void changeName(const PlayerState& player, const std::string& name, Answer answered);

/// A message to the whole server, paid by one barrage item, or else by the resource of the design data.
E_CanSendWorldMsg canSendWorldMsg(const PlayerState& player);
/// Pays with the item, the resource, or paid diamonds when the resource is diamonds; sends nothing, and does not call
/// back, when none suffices.
void sendWorldMsg(const PlayerState& player, const std::string& content, Answer answered);

/// How another player looks and what he wears, for his profile.
void getPlayerShow(uint32_t playerId, VerdictWith<cs_player_show> shown);
void GetPlayerInfo(uint32_t playerId, VerdictWith<cs_player_info> answered);

/// Has the waiting screen up. Too many ids are refused.
void GetPlayerId(std::vector<uint32_t> playerIds, VerdictWith<cs_lookup_player_info_list> answered);

/// Asks leave, uploads the picture and reports that to the game server. `answered` runs before the icons are told; a
/// failure on any of the three legs is refused as a failed upload, whatever the server that refused it.
void PlayerIconChange(std::string picture, Answer answered);

}  // namespace legions::Profile
