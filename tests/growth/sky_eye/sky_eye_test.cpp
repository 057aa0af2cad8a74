/*
 * Plays the opening of a hero's sky eye through the real windows: a test raises a hero, sets its
 * duel and exploration counts on the record, gives items, taps, and then reads both the window and
 * the hero's state. The opening passes checks of stage, tasks and item in the client before the
 * server decides, so the tests remove one condition at a time. A parameterized suite follows the
 * Go of each task to the place where that task is met.
 */
#include <map>

#include "engine/runtime/scenes.h"
#include "engine/ui/layout/ui_rect.h"
#include "engine/ui/screen.h"
#include "growth/details/hero_details_data.h"
#include "growth/sky_eye/sky_eye_data.h"
#include "heroes/card_hooks.h"
#include "heroes/model/hero_state.h"
#include "heroes/skills/sky_eye_task.h"
#include "support/game/go_ways.h"
#include "support/game/hero_journey.h"
#include "ui/dialogs/ui_dlg_mgr.h"

namespace legions {
namespace {

/// A purple hero: its eye takes level 50, stage 6, 8 duels, 12 explorations and 4 of the opening item.
constexpr uint16_t kPurple = 14002;
// An ordinary opening spends four of these, and a refused one leaves the count as it was.
constexpr uint16_t kOpeningItem = 106;
// One of these opens the eye even while the duels and explorations are still at zero.
constexpr uint16_t kForcingItem = 107;

// Keeps the common starting point in one place: a hero whose level and stage suffice, with the
// remaining tasks filled in separately.
class SkyEyeJourney : public HeroJourney {
protected:
    // Level 50 and stage 6 finish the first two tasks at once; duels and explorations still stand
    // at 0, so the eye cannot be opened normally yet.
    HeroPtr heroAtTheEye() { return giveHero(kPurple, 50, 6); }

    // Sets both counts to exactly what is required, 8 and 12, so a check that asked for more than
    // the requirement would fail these tests.
    void meetTheTasks(const HeroPtr& hero) {
        change(hero->hero_guid(), [](cs_hero& record) {
            record.eye_data.rtsPvp_value = 8;
            record.eye_data.explore_value = 12;
        });
    }
};

TEST_F(SkyEyeJourney, TheEyeOpensOnceItsTasksAreMetAndTheItemIsAtHand) {
    const HeroPtr hero = heroAtTheEye();
    CardHooks::openSkyEye(hero);
    waitFor("UI_Hero_SkyEye");
    // The cells follow the order of taskType: #0 level, #1 stage, #2 duels, #3 explorations. The
    // paths below rely on it.
    EXPECT_EQ(findAll("cell(Clone)").size(), 4u);
    EXPECT_EQ(textOf("cell(Clone)#0/progressText"), "50/50");
    EXPECT_TRUE(isShown("cell(Clone)#0/finishTag"));
    EXPECT_EQ(textOf("cell(Clone)#2/progressText"), "0/8");
    EXPECT_FALSE(isShown("cell(Clone)#2/finishTag"));

    tapText("Open the Eye");
    // Neither the tasks nor the item are there at this point, and the tasks are what the player
    // hears about: they are checked before the item.
    waitForText("The hero has not met every task yet.");
    meetTheTasks(hero);
    tapText("Open the Eye");
    waitForText("You do not have the item that opening takes.");

    giveItem(kOpeningItem, 4);
    tapText("Open the Eye");
    waitForText("The sky eye is open.");
    waitUntilGone("UI_Hero_SkyEye");
    EXPECT_TRUE(hero->IsUnlockSkyEye());
    // No details window is open here to play the animation and clear the flag, so it is still set.
    EXPECT_TRUE(hero->getSkyEyeTask()->OpenEyeSuccess) << "for the details window's animation";
    EXPECT_EQ(items().at(kOpeningItem)->count(), 0u);
}

TEST_F(SkyEyeJourney, AFinishedTasksGoTakesNoTapWhileAnUnfinishedOneLeadsOn) {
    // Stage 5 is one short of the 6 needed, which leaves cell #1 unfinished next to the finished
    // level task in cell #0.
    CardHooks::openSkyEye(giveHero(kPurple, 50, 5));
    waitFor("UI_Hero_SkyEye");
    ASSERT_TRUE(isShown("cell(Clone)#0/finishTag")) << "the level task is done";
    tap("cell(Clone)#0/goBtnObj");
    settle();
    EXPECT_TRUE(isShown("UI_Hero_SkyEye")) << "a finished task leads nowhere";
    // The level task's Go would lead to the world map, so the scene is checked as well as the
    // window.
    EXPECT_NE(Scenes::current(), "world_map");

    tap("cell(Clone)#1/goBtnObj");
    waitFor("UI_HeroEducate");
}

TEST_F(SkyEyeJourney, TheTitleStandsClearOfTheScreensTopWithEveryTask) {
    CardHooks::openSkyEye(heroAtTheEye());
    waitFor("UI_Hero_SkyEye");
    ASSERT_EQ(findAll("cell(Clone)").size(), 4u);
    // The title's parent is measured, not the text itself, because the plate is larger than its
    // letters.
    const Rect plate = UiRect::of(*find("UI_Hero_SkyEye/frame/title")->parent()).worldBounds();
    // World y grows upwards, so the plate's top edge must stay 8 scaled units below the screen's
    // height; at a scale of 2 that is 16 pixels.
    EXPECT_LE(plate.yMax(), Screen::size().y - 8 * Screen::scale()) << "the screen's top is at " << Screen::size().y;
}

TEST_F(SkyEyeJourney, TheButtonOfTheSkillTabsSlotLeadsThereAndTheDetailsWindowPlaysTheEyeOnceOnReturn) {
    const HeroPtr hero = heroAtTheEye();
    meetTheTasks(hero);
    giveItem(kOpeningItem, 4);
    open("UI_HeroDetails", UI_HeroDetails::Data(hero));
    tapText("Skills");
    tap("SkyEyebtn");
    waitFor("UI_Hero_SkyEye");
    tapText("Open the Eye");
    waitUntilGone("UI_Hero_SkyEye");
    waitFor("OpenEyeAni");
    // Leaves the animation time to end; the checks after it look at the state once it is over.
    wait(3);
    EXPECT_FALSE(isShown("OpenEyeAni"));
    EXPECT_FALSE(hero->getSkyEyeTask()->OpenEyeSuccess) << "the eye plays once";
    EXPECT_FALSE(isShown("SkyEyebtn")) << "an open eye needs its button no more";
}

// The map is entered anew; an error in the log, that its scene is on the top already, fails the test.
TEST_F(SkyEyeJourney, AGoFromTheWorldMapLeadsToItsModeOnTheMapAgain) {
    const HeroPtr hero = heroAtTheEye();
    goToTheWorldMap();
    open("UI_HeroDetails", UI_HeroDetails::Data(hero));
    tapText("Skills");
    tap("SkyEyebtn");
    waitFor("UI_Hero_SkyEye");
    // This hero has no explorations yet, so the fourth cell is unfinished and its Go takes the
    // tap.
    tap("cell(Clone)#3/goBtnObj");
    waitFor("UI_HangUp");
    EXPECT_FALSE(isShown("UI_Hero_SkyEye"));
    EXPECT_FALSE(isShown("UI_HeroDetails"));
    closeWindow();
    EXPECT_TRUE(WorldMap::inst()) << "under the mode's window lies the map";
    EXPECT_FALSE(UIDlgMgr::isWaiting());
}

using UI_Hero_SkyEye::taskType;

/// The veteran has every mode open.
const std::map<taskType, GoWay> kWays = {
    {taskType::level, toTheWorldMap()},
    {taskType::stage, toWindow("UI_HeroEducate")},
    {taskType::rts, toTheWorldMap("UI_RealTimeFight")},
    {taskType::explore, toTheWorldMap("UI_HangUp")},
};

// Adds the task kind as a parameter while keeping the fixture's helpers.
class SkyEyeWays : public SkyEyeJourney, public testing::WithParamInterface<taskType> {};

// A purple hero fresh at level 1 has every task before him, so every cell is there with its Go.
TEST_P(SkyEyeWays, TheGoOfEachTaskLeadsWhereItIsMet) {
    const GoWay& way = wayOf(kWays, GetParam());
    CardHooks::openSkyEye(giveHero(kPurple));
    waitFor("UI_Hero_SkyEye");
    const std::vector<taskType> kinds = enumValues<taskType>();
    ASSERT_EQ(findAll("cell(Clone)").size(), kinds.size());
    // The position in the enum is also the position of the cell: explore comes fourth, which gives
    // "cell(Clone)#3/goBtnObj".
    const auto index = std::ranges::find(kinds, GetParam()) - kinds.begin();
    const std::string go = "cell(Clone)#" + std::to_string(index) + "/goBtnObj";
    ASSERT_TRUE(isShown(go)) << "the Go of " << enumName(GetParam()) << " leads nowhere";
    tap(go);
    followTheGo(*this, way);
}

// Values come from the enum itself, so a new task kind gets its own test and then needs an entry
// in kWays.
INSTANTIATE_TEST_SUITE_P(Every, SkyEyeWays, testing::ValuesIn(enumValues<taskType>()),
                         [](const auto& info) { return enumName(info.param); });

TEST_F(SkyEyeJourney, ForcingAsksFirstAndTakesTheRarerItem) {
    const HeroPtr hero = heroAtTheEye();
    open("UI_Hero_SkyEye", UI_Hero_SkyEye::SkyEyeData(hero));
    tapText("Open at Once");
    tapText("No");
    // The hero's tasks are unmet and no item is held, yet the question comes first; the shortage
    // is told after "Yes".
    EXPECT_FALSE(hero->IsUnlockSkyEye());
    tapText("Open at Once");
    tapText("Yes");
    waitForText("Not enough");

    giveItem(kForcingItem, 1);
    tapText("Open at Once");
    tapText("Yes");
    waitForText("The sky eye is open.");
    waitUntilGone("UI_Hero_SkyEye");
    EXPECT_TRUE(hero->IsUnlockSkyEye());
}

TEST_F(SkyEyeJourney, ARefusedOpeningLowersTheWaitingScreenAndChangesNothing) {
    const HeroPtr hero = heroAtTheEye();
    meetTheTasks(hero);
    giveItem(kOpeningItem, 4);
    open("UI_Hero_SkyEye", UI_Hero_SkyEye::SkyEyeData(hero));
    // The tasks and the item are in place, so the client sends the request and the refusal comes
    // from the server alone.
    server.refuseNext(cs_request_type::request_hero_open_eye, cs_error::COMMON_TIPS_unknown_error);
    tapText("Open the Eye");
    settle();
    EXPECT_FALSE(UIDlgMgr::isWaiting());
    EXPECT_TRUE(isShown("UI_Hero_SkyEye"));
    EXPECT_FALSE(hero->IsUnlockSkyEye());
    EXPECT_FALSE(hero->getSkyEyeTask()->OpenEyeSuccess);
}

TEST_F(SkyEyeJourney, AnOpeningThatTheServerFindsShortOfADuelIsRefusedAndTheEyeStaysShut) {
    const HeroPtr hero = heroAtTheEye();
    meetTheTasks(hero);
    giveItem(kOpeningItem, 4);
    // The server counts the duels; a duel that it no longer counts has not reached the client yet.
    localserver::heroOf(account(), hero->hero_guid()).eye_data.rtsPvp_value = 7;
    open("UI_HeroDetails", UI_HeroDetails::Data(hero));
    tapText("Skills");
    tap("SkyEyebtn");
    waitFor("UI_Hero_SkyEye");
    // The client still counts 8 duels, so its own check lets the request go out; the server counts
    // 7 and turns it down.
    tapText("Open the Eye");
    waitForText("That cannot be done right now.");
    EXPECT_FALSE(UIDlgMgr::isWaiting());
    EXPECT_TRUE(isShown("UI_Hero_SkyEye"));
    EXPECT_FALSE(hero->IsUnlockSkyEye());
    EXPECT_EQ(items().at(kOpeningItem)->count(), 4u);
}

TEST_F(SkyEyeJourney, AHeroBelowTheStageOfTheEyeCannotOpenIt) {
    const HeroPtr hero = giveHero(kPurple, 50, 5);
    // The duels are short as well, but the stage decides first: the answer is NotFunction, and the
    // message differs from the one about unmet tasks.
    EXPECT_EQ(hero->getSkyEyeTask()->can_open(), SkyEyeTask::can_sky_eye::NotFunction);
    open("UI_Hero_SkyEye", UI_Hero_SkyEye::SkyEyeData(hero));
    tapText("Open the Eye");
    waitForText("cannot be opened for this hero yet");
}

}  // namespace
}  // namespace legions
