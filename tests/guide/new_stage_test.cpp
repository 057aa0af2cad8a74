// The announcement of a new chapter of the guide line, over the town.

#include "engine/ui/layout/ui_rect.h"
#include "player/functions/ui_func_button.h"
#include "support/game/journey.h"
#include "town/main_screen/ui_town_buttons.h"
#include "ui/windows/ui_scene.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

bool overlap(const Rect& a, const Rect& b) {
    return a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax();
}

using NewStage = Journey;

TEST_F(NewStage, TheNewChapterLiesClearOfTheTownsButtonsAndPanels) {
    logIn();
    settle();
    UIWindowMgr::UISceneEvent_add(UIScene::EventType::guide_new_stage, 2);
    UIWindowMgr::inst()->townScene()->playEvents();
    waitForText("The Commission");
    const Rect band = UiRect::of(*find("UI_GuideNewStage/band")).worldBounds();
    for (const Ref<UI_FuncButton>& button : UI_TownButtons::Inst()->node().findAllDown<UI_FuncButton>())
        EXPECT_FALSE(overlap(band, UiRect::of(button->node()).worldBounds())) << button->node().path();
    for (const char* panel : {"UI_TaskArea", "UI_PlayerInfo", "ResourcesState"})
        EXPECT_FALSE(overlap(band, UiRect::of(*find(panel)).worldBounds())) << panel;
}

}  // namespace
}  // namespace legions
