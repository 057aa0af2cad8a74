// The announcement of a new chapter of the guide line, over the town.

#include "engine/ui/layout/ui_rect.h"
#include "player/functions/ui_func_button.h"
#include "player/player_targets.h"
#include "support/game/journey.h"
#include "tables/rows.h"
#include "town/main_screen/ui_town_buttons.h"
#include "town/world_map/world_map.h"
#include "ui/windows/ui_scene.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

bool overlap(const Rect& a, const Rect& b) {
    return a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax();
}

/// The chapter of the story whose battles the stage of the guide line leads through; 0 for none.
uint8_t chapterOf(uint8_t stage) {
    for (const g_guide& step : g_guide_k)
        if (step.stage == stage && step.type == idOf(E_g_guide_type::battle)) return static_cast<uint8_t>(step.value0);
    return 0;
}

class NewStage : public Journey {
protected:
    /// The number and the name that the card of the new stage shows, once it has gone again.
    std::pair<std::string, std::string> cardOf(uint8_t stage) {
        UIWindowMgr::UISceneEvent_add(UIScene::EventType::guide_new_stage, stage);
        UIWindowMgr::inst()->townScene()->playEvents();
        waitFor("UI_GuideNewStage/band/Chapters");
        std::pair card(textOf("UI_GuideNewStage/band/Title"), textOf("UI_GuideNewStage/band/Chapters"));
        waitUntilGone("UI_GuideNewStage");
        return card;
    }
};

TEST_F(NewStage, TheNewChapterLiesClearOfTheTownsButtonsAndPanels) {
    logIn();
    settle();
    UIWindowMgr::UISceneEvent_add(UIScene::EventType::guide_new_stage, 2);
    UIWindowMgr::inst()->townScene()->playEvents();
    waitForText("The River Crossing");
    const Rect band = UiRect::of(*find("UI_GuideNewStage/band")).worldBounds();
    for (const Ref<UI_FuncButton>& button : UI_TownButtons::Inst()->node().findAllDown<UI_FuncButton>())
        EXPECT_FALSE(overlap(band, UiRect::of(button->node()).worldBounds())) << button->node().path();
    for (const char* panel : {"UI_TaskArea", "UI_PlayerInfo", "ResourcesState"})
        EXPECT_FALSE(overlap(band, UiRect::of(*find(panel)).worldBounds())) << panel;
}

// The card that opens a stage of the guide line names the chapter whose battles it leads through, as the world map
// does.
TEST_F(NewStage, EachChapterHasOneNameOnItsCardAndOnTheWorldMap) {
    logIn();
    settle();
    std::vector<std::pair<uint8_t, std::pair<std::string, std::string>>> cards;
    for (const g_guide_stage& stage : g_guide_stage_k)
        if (const uint8_t chapter = chapterOf(stage.stage)) cards.emplace_back(chapter, cardOf(stage.stage));
    ASSERT_EQ(cards.size(), 3u);
    tap(forceGuide::getName_MainButton_Button(E_g_function::worldMap));
    waitUntil([] { return static_cast<bool>(WorldMap::inst()); }, "the world map");
    settle();
    for (const auto& [chapter, card] : cards) {
        for (const std::string& words : {card.first, card.second})
            EXPECT_FALSE(findAll("=" + words).empty())
                << "chapter " << int(chapter) << " is \"" << words << "\" on its card, and not on the world map";
    }
}

}  // namespace
}  // namespace legions
