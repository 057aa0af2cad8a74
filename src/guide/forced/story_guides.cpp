// The forced guides of the guide line, the story and the studies.

#include "engine/services/preferences.h"
#include "guide/forced/step_info.h"
#include "guide/guide_targets.h"
#include "modes/modes_targets.h"
#include "modes/story/story_state.h"
#include "player/guide_line/guide_line.h"
#include "player/player_targets.h"
#include "player/state/player_state.h"
#include "tables/rows.h"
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

/// Whether the task of the guide line is a practice battle, whose Practise the Tactics window names for the guide.
bool taskIsAStudy() {
    const GuideState* task = PlayerState::current().feature<GuideLine>().curGuideState();
    return task && task->type() == E_g_guide_type::study;
}

/// Leads to the practice battle of the task; once the task has moved on, there is none to lead to.
Steps Battle_Study() {
    if (!taskIsAStudy()) return {};
    return {{TaskArea, getName_MainGuide()}, {TopWindow, getName_Battle_Study_Open()}};
}

/// Where the study's button stands: in the player's window when its group is there, else on the main screen.
Steps toTheStudyButton() {
    using Group = E_g_function_button_group;
    const g_function_display* display = g_function_display_k.find(E_g_function::study);
    const bool inPlayerWindow =
        display && (display->group == idOf(Group::player_lb) || display->group == idOf(Group::player_rb));
    const std::string study = getName_MainButton_Button(E_g_function::study);
    if (!inPlayerWindow) return {{MainBtn, study}};
    return {{MainBtn, getName_MainButton_Button(E_g_function::player_info)}, {TopWindow, study}};
}

/// Leads to the practice battles when they open; the closing word only the first time on this device. When the task
/// is a practice battle, on to its Practise: a player left at the window after the word has no hand to follow.
Steps FistOpenBattleStudyWindow() {
    Steps steps = toTheStudyButton();
    const std::string seen = fmt::format("Battle_Study:{}", PlayerState::current().playerId());
    if (Preferences::getInt(seen) == 0) {
        Preferences::setInt(seen, 1);
        steps.push_back(tip("fguide_dialog_open_battle_study"));
    }
    if (taskIsAStudy()) steps.push_back({TopWindow, getName_Battle_Study_Open()});
    return steps;
}

Steps Guide_3_8_ok() {
    return {tip("fguide_dialog_Guide_3_8_1"), {TopWindow, getName_Story_Index(4)}, startBattle()};
}

Steps Guide_3_8_error() {
    return {tip("fguide_dialog_Guide_3_8_3")};
}

const StepList lists[] = {
    {"ClickMainGuide", ClickMainGuide},
    {"GetGuideBox", GetGuideBox},
    {"FirstBattleGuide", FirstBattleGuide},
    {"FirstEliteBattleGuide", FirstEliteBattleGuide},
    {"Story_Battle", Story_Battle},
    {"Battle_Study", Battle_Study},
    {"Guide_3_8_ok", Guide_3_8_ok},
    {"Guide_3_8_error", Guide_3_8_error},
    {"FistOpenBattleStudyWindow", FistOpenBattleStudyWindow},
};

}  // namespace
}  // namespace legions::forceGuide
