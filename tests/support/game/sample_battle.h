#pragma once

#include "protocol/messages/battle_result.h"

namespace legions {

class BattleField;
class GameClient;

/// Seven legions of as many professions against the five lanes of "The Warlord's Host"; always the same battle.
/// The tables must be loaded, as they are after logging in.
cs_battle_field_info sampleBattleRecord();
/// The same armies in a money trial, with a score line of three boxes.
cs_battle_field_info scoredBattleRecord();

/// Takes a client that is logged in to the battle scene, past the formation screen, and returns once the opening has
/// begun. The player attacks and casts by hand.
BattleField& enterBattle(GameClient& client, const cs_battle_field_info& record = sampleBattleRecord());
BattleField& enterReplay(GameClient& client, const cs_battle_replay_info& replay);

/// Those two end as soon as they are decided. These go on to the report and the result screen.
BattleField& enterToTheResult(GameClient& client, const cs_battle_field_info& record);
BattleField& enterToTheResult(GameClient& client, const cs_battle_replay_info& replay);

/// Casts every skill as soon as it is ready, until the battle is decided.
void fightToTheEnd(GameClient& client, BattleField& field);

/// `sampleBattleRecord` with one side so weak that it falls at once.
cs_battle_field_info oneSidedBattleRecord(bool attackersWin);
cs_battle_replay_info oneSidedReplay();

}  // namespace legions
