#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "ui/windows/target_names.h"

/// The names of the controls of the modes: the rob, the arena, the story, the studies and the trials at which forced
/// guides point, built by `targetName`.
namespace legions::forceGuide {

/// The treasure rob's first treasure, its first missing piece, and the action of the third rival.
inline std::string getName_RobList() {
    return targetName("RobListFirst");
}
inline std::string getName_RobPiece() {
    return targetName("RobBattle");
}
inline std::string getName_RobChallenger() {
    return targetName("RobChallengerFirst");
}
/// The challenge of the arena's rival just above the player.
inline std::string getName_Arean_Rival() {
    return targetName("Arean_Rival");
}
inline std::string getName_GuideBoxBtn() {
    return targetName("GuideBoxBtn");
}
inline std::string getName_Story_Stage(int stageId) {
    return targetName("StoryStageName", stageId);
}
inline std::string getName_Story_Index(int battleIndex) {
    return targetName("StoryStageIndex", battleIndex);
}
inline std::string getName_Story_Battle() {
    return targetName("StoryBattleName");
}
inline std::string getName_story_battle_start() {
    return targetName("StoryBattleStart");
}
inline std::string getName_Battle_Study_Open() {
    return targetName("Battle_Study_Open");
}
/// The door of a trial type, and the start button of a difficulty, in the trials' window.
inline std::string getName_Trial_OpenBtn(std::string_view type) {
    return targetName("TrialOpenBtn", type);
}
inline std::string getName_Trial_BattleStartBtn(int diff) {
    return targetName("TrialBattleStart", diff);
}

}  // namespace legions::forceGuide
