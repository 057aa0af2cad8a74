#pragma once

#include "flow/game_flow.h"
#include "protocol/messages/battle_result.h"
#include "protocol/messages/battle_setup.h"

namespace legions {

/// How the tools' battles enter the battle scene: a setup of the editor, fought afresh through the formation screen,
/// or a replay, played at once.
namespace BattleEdMode {

BattleEntry editorEntry(cs_battle_field_info setup, bool autoSkill);
BattleEntry replayEntry(cs_battle_replay_info replay);

}  // namespace BattleEdMode
}  // namespace legions
