// The forced guides of the guide line, the story and the studies.

#include "guide/forced/step_info.h"
#include "guide/guide_targets.h"
#include "modes/modes_targets.h"
#include "modes/story/story_state.h"
#include "player/player_targets.h"
#include "ui/windows/target_names.h"

namespace legions::forceGuide {
namespace {

using enum ForceGuideRoot;

StepInfo openWorldMap() {
    return {WorldMapBtn, getName_MainButton_Button(E_g_function::worldMap)};
}

StepInfo openFirstChapter() {
    return {ForceGuideRoot::WorldMap, getName_Story_Stage(1)};
}

StepInfo startBattle() {
    return {TopWindow, getName_story_battle_start()};
}

Steps ClickMainGuide() {
    return {StepInfo(TaskArea, getName_MainGuide())};
}

Steps GetGuideBox() {
    return {tip("fguide_dialog_0106f_01"),
            openWorldMap(),
            openFirstChapter(),
            tip("fguide_dialog_0106f_02"),
            {TopWindow, getName_GuideBoxBtn()},
            {TopWindow, getName_GuideBoxBtnBtn()},
            {TopWindow, getName_Loot_OKBtn()},
            {TopWindow, getName_Window_CloseBtn()},
            {ForceGuideRoot::WorldMap, getName_Window_CloseBtn()}};
}

Steps FirstBattleGuide() {
    return {openWorldMap(), openFirstChapter(), {TopWindow, getName_Story_Index(1)}, startBattle()};
}

Steps FirstEliteBattleGuide() {
    return {openWorldMap(),
            openFirstChapter(),
            {TopWindow, getName_FuncToggle(E_g_function::elite_battle)},
            {TopWindow, getName_Story_Index(StoryState::getStageFirstEliteBattleIndex(1))},
            startBattle()};
}

Steps Story_Battle() {
    return {{TopWindow, getName_Story_Battle()}, startBattle()};
}

Steps Battle_Study() {
    return {{TaskArea, getName_MainGuide()}, {TopWindow, getName_Battle_Study_Open()}};
}

Steps Guide_3_8_ok() {
    return {tip("fguide_dialog_Guide_3_8_1"), {TopWindow, getName_Story_Index(4)}, startBattle()};
}

Steps Guide_3_8_error() {
    return {tip("fguide_dialog_Guide_3_8_3")};
}

const StepList lists[] = {
    {"ClickMainGuide", ClickMainGuide},     {"GetGuideBox", GetGuideBox},
    {"FirstBattleGuide", FirstBattleGuide}, {"FirstEliteBattleGuide", FirstEliteBattleGuide},
    {"Story_Battle", Story_Battle},         {"Battle_Study", Battle_Study},
    {"Guide_3_8_ok", Guide_3_8_ok},         {"Guide_3_8_error", Guide_3_8_error},
};

}  // namespace
}  // namespace legions::forceGuide
