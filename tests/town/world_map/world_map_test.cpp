/*
 * Plays through a logged-in game and checks what the world map puts on screen: pins, labels, the
 * campaign's list, the camera's position and the windows opened from the map. Most tests begin
 * with travel(), which logs in, taps the main button and lets arrive() wait for the WorldMap
 * singleton. The others take these steps themselves, to look earlier, resize the screen or enter
 * another way. Server state edited before the login shapes what the map shows, while a later edit
 * has to be pushed to the client.
 */
#include "town/world_map/world_map.h"

#include <gmock/gmock.h>

#include "engine/text/label.h"
#include "engine/ui/layout/ui_rect.h"
#include "engine/ui/screen.h"
#include "flow/game_flow.h"
#include "modes/modes_targets.h"
#include "player/guide_line/guide_line.h"
#include "player/player_targets.h"
#include "support/engine/missing_texts.h"
#include "support/game/gallery.h"
#include "support/game/journey.h"
#include "tables/rows.h"
#include "ui/popups/ui_rule.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

class WorldMapJourney : public Journey {
protected:
    void travel() {
        logIn();
        tap(forceGuide::getName_MainButton_Button(E_g_function::worldMap));
        arrive();
    }

    // The singleton has to exist before focus() or a test dereferences it. Settling comes second,
    // so that positions measured afterwards belong to the opened map and not to its way in.
    void arrive() {
        waitUntil([] { return static_cast<bool>(WorldMap::inst()); }, "the world map");
        settle();
    }

    static Vec3 focus() { return WorldMap::inst()->worldCamera().node().position(); }

    /// The chapter whose pin stands nearest the middle of the map that the bars and the campaign's list leave.
    std::string chapterInTheMiddle() {
        // World y grows upwards, so the free area ends at the list's left edge, the top bar's
        // lower edge and the button group's upper edge. With the list starting at 1000, the bar at
        // 900 and the buttons ending at 100, the middle is (500, 500).
        const float right = UiRect::of(waitFor("m_Right")).worldBounds().x;
        const float top = UiRect::of(waitFor("topBar")).worldBounds().y;
        const float bottom = UiRect::of(waitFor("BottomBtnGroup")).worldBounds().yMax();
        const Vec2 middle{right / 2, (top + bottom) / 2};
        std::vector<Node*> pins = findAll("m_Guide");
        const auto distance = [&](Node* pin) { return glm::distance(UiRect::of(*pin).worldBounds().center(), middle); };
        // The two stars go through the iterator and then the Node pointer, so at least one pin
        // must be on screen.
        Node& nearest = **std::ranges::min_element(pins, {}, distance);
        return nearest.findDescendant("m_Stage")->get<Label>().shownText();
    }
};

TEST_F(WorldMapJourney, NamesTheCampaignFromItsFirstFrame) {
    logIn();
    tap(forceGuide::getName_MainButton_Button(E_g_function::worldMap));
    // Waits for the title alone, without arrive(), because a placeholder that is replaced a moment
    // later would go unnoticed once the map had settled.
    waitFor("m_RightTitle");
    EXPECT_THAT(missingTextsOnScreen(), testing::IsEmpty());
    EXPECT_EQ(textOf("m_RightTitle"), "Campaign");
}

TEST_F(WorldMapJourney, IsDraggedAndLeftByTheBackKey) {
    travel();
    EXPECT_EQ(chapterInTheMiddle(), "2") << "it opens on the latest chapter with a star";

    // The ground stays under the finger, also when the drag starts on a marker, which is then not tapped.
    const Node& marker = waitFor("m_Guide#1");
    // A copy, since the marker's own position changes as the map is dragged. The marker should end
    // 100 to the left and 60 lower, within a distance of 2.
    const Vec3 before = marker.position();
    dragBetween(Vec2(before), Vec2(before) + Vec2(-100, -60));
    settle();
    EXPECT_LT(glm::distance(Vec2(marker.position()), Vec2(before) + Vec2(-100, -60)), 2);
    EXPECT_FALSE(isShown("UI_Story_Battle"));

    const Vec3 held = focus();
    drag("m_Right", {-200, 0});
    EXPECT_EQ(focus(), held) << "the list does not drag the map";
    dragBetween({800, 150}, {20, 150});
    EXPECT_FLOAT_EQ(focus().x, 4);

    tap(forceGuide::getName_Story_Stage(1));
    waitFor("UI_Story_Battle");
    settle();
    // Choosing a stage in the list also brings the camera over that chapter, so its x is compared
    // with the table row of the same stage, 1.
    EXPECT_NEAR(focus().x, g_world_map_k.at(1).spawn_pos_x, 0.01);
    // The first press closes the battle window and the second leaves the map. Waiting in between
    // keeps the second press from reaching a window that is still closing.
    pressBack();
    waitUntilGone("UI_Story_Battle");
    settle();
    pressBack();
    waitFor("UIS_Town");
    EXPECT_FALSE(WorldMap::inst());
}

TEST_F(WorldMapJourney, EveryPinStandsClearOfTheTitleBarWhenTheMapOpens) {
    travel();
    const float barBottom = UiRect::of(waitFor("topBar")).worldBounds().y;
    const auto pins = findAll("m_Guide");
    // Stops here when there are fewer than three pins, as the loop would pass without checking
    // anything on an empty list.
    ASSERT_GE(pins.size(), 3u);
    for (Node* pin : pins) {
        const Rect bounds = UiRect::of(*pin).worldBounds();
        if (bounds.y >= Screen::size().y) continue;  // above the screen, to be dragged in
        EXPECT_LE(bounds.yMax(), barBottom) << pin->path();
    }
}

/// However far the player has come, the map opens with each chapter that it shows, pin and label, clear of the
/// campaign's list, on every screen: one cut under the list reads as a chapter that is not there.
class ChaptersBesideTheList : public WorldMapJourney, public testing::WithParamInterface<uint8_t> {};

TEST_P(ChaptersBesideTheList, StandClearOfItWhenTheMapOpens) {
    const uint8_t reached = GetParam();
    // Trims the battle record before the login reads it: with 2 as the parameter, battles of
    // stages 1 and 2 stay and later ones go.
    std::erase_if(server.player().state.story_battls,
                  [&](const auto& battle) { return battle.battle_index.stage_id > reached; });
    logIn();
    for (const Gallery::ScreenSize& size : {Gallery::kDesign, Gallery::kWide, Gallery::kLarge}) {
        // The size changes while the town is showing, so the map opens at the new size. Going back
        // to the town at the end of the round makes the next size start with a fresh map.
        Screen::setSize(size.width, size.height);
        step(2);
        tap(forceGuide::getName_MainButton_Button(E_g_function::worldMap));
        arrive();
        const Rect list = UiRect::of(waitFor("m_Right")).worldBounds();
        const Rect screen{0, 0, Screen::size().x, Screen::size().y};
        for (Node* pin : findAll("m_Guide")) {
            const Rect shown = UiRect::of(*pin).worldBounds();
            // Measures the parent of the name's node, so the whole label counts and not just its
            // text.
            const Rect label = UiRect::of(*pin->findDescendant("m_StageName")->parent()).worldBounds();
            if (!shown.overlaps(screen)) continue;  // further on, to be dragged in
            EXPECT_FALSE(shown.overlaps(list) || label.overlaps(list))
                << pin->path() << " under the list at " << size.width << "x" << size.height;
        }
        pressBack();
        waitFor("UIS_Town");
        settle();
    }
}

INSTANTIATE_TEST_SUITE_P(ReachedChapter, ChaptersBesideTheList, testing::Values(1, 2, 3));

// Three moves start and one reports its arrival: "a" is replaced after 0.4 seconds, "b" gets a
// full second, and "c" is dropped when the window opens.
TEST_F(WorldMapJourney, AMoveIsForgottenWhenAnotherBeginsOrAWindowOpens) {
    travel();
    std::string arrivals;
    WorldMap::inst()->playerTeleportToPoint({1, 1}, [&] { arrivals += "a"; });
    wait(0.4f);
    WorldMap::inst()->playerTeleportToPoint({2, 50}, [&] { arrivals += "b"; });
    wait(1);
    // The target's second number becomes z. The 50 asked for ends at 7, so the map limits how far
    // the focus goes, and the callback still runs.
    EXPECT_EQ(focus(), Vec3(2, 0, 7));
    WorldMap::inst()->playerTeleportToPoint({0, 0}, [&] { arrivals += "c"; });
    open("UI_Rule", Ruledata("ui_world_map_title", "ui_world_map_title"));
    wait(1);
    EXPECT_EQ(arrivals, "b");
    closeWindow();
    // A dropped move must not leave the map deaf to taps.
    tap("m_Guide#1");
    waitFor("UI_Story_Battle");
}

TEST_F(WorldMapJourney, AMoveIsForgottenWhenTheInterfaceIsResetOnTheWay) {
    travel();
    // The tap starts a move that would end by opening the battle window. The reset follows without
    // a wait, so it falls on the way there.
    tap(forceGuide::getName_Story_Stage(3));
    // As a restart after a lost connection does, while the old map lives on until the town replaces it.
    UIWindowMgr::Reset();
    wait(1);
    EXPECT_FALSE(isShown("UI_Story_Battle"));
}

TEST_F(WorldMapJourney, AChapterThatOpensJoinsTheList) {
    server.player().state.player_info.level = 5;
    travel();
    EXPECT_FALSE(isShown(forceGuide::getName_Story_Stage(3)));
    server.player().state.player_info.level = 7;
    // Changing the level on the server does not reach the running client by itself; the push
    // carries it over, and the third chapter must appear without reopening the map.
    server.player().push<cs_s_push_type::player_info_update>(server.player().state.player_info);
    waitFor(forceGuide::getName_Story_Stage(3));
    EXPECT_EQ(findAll("m_Guide").size(), 3u);
}

TEST_F(WorldMapJourney, TheGuideLeadsToItsBattle) {
    travel();
    // No pin or stage is tapped here: the hook alone has to bring up the battle button tapped
    // next.
    GuideHooks::showStoryBattle({.value0 = 3, .value1 = 1});
    tap(forceGuide::getName_Story_Battle());
    waitForText("Pine Foothills");
}

TEST_F(WorldMapJourney, OneCityAtATimeShowsItsButtons) {
    logIn();
    GameFlow::inst().initWorldMap({}, true);
    arrive();
    // Taps a city and returns how many button groups are then on screen. A second tap on Frostgate
    // closes its group, hence 1, 0, 1. Westguard then gives 1 and not 2, because choosing it
    // closes Frostgate's.
    const auto choose = [this](const char* city) {
        tap(fmt::format("m_Parent/={}", city));
        wait(1);
        return findAll("m_Buttons").size();
    };
    EXPECT_EQ(choose("Frostgate"), 1u);
    EXPECT_EQ(choose("Frostgate"), 0u);
    EXPECT_EQ(choose("Frostgate"), 1u);
    EXPECT_EQ(choose("Westguard"), 1u);
    tap("m_LookButton");
    waitForText("collects its tax");
}

}  // namespace
}  // namespace legions
