/*
 * Runs the placing guides against formations chosen hero by hero, and checks which picks and drags
 * they ask for, when they ask for nothing, and whether the screen is free afterwards. guide()
 * writes the line-up on the server, logs in and opens the formation; a test then follows the hand,
 * or reads the planned steps from init() without playing them. Places count from 0 along the front
 * in rows of five, so place % 5 is the lane and place / 5 the row: 13 is lane 3, last row.
 * SpearLesson adds a later battle and the stored mark that decides whether its lesson is due.
 */
#include "battle/battle_targets.h"
#include "battle/runtime/battle_mgr.h"
#include "engine/services/preferences.h"
#include "engine/ui/canvas/alpha_group.h"
#include "engine/ui/screen.h"
#include "guide/formation/battle_guide_info.h"
#include "guide/guide_targets.h"
#include "heroes/heroes_targets.h"
#include "heroes/model/hero_state.h"
#include "localserver/features/modes/story.h"
#include "modes/modes_targets.h"
#include "player/identity/player_info.h"
#include "player/state/player_state.h"
#include "simulation/field/battle_field.h"
#include "support/game/battle_guide_steps.h"
#include "support/game/gallery.h"
#include "tables/rows.h"

namespace legions {
namespace {

using namespace battleGuideSteps;
using formationSteps::pointOf;

class PlacingGuides : public Journey {
protected:
    // Gives 0 for an empty place. With isOffensive false it looks at the enemy's side.
    static uint16_t heroAt(int place, bool isOffensive = true) {
        const HeroPtr& hero = Battle_Embattle::inst()->getBoxInfo(isOffensive, place)->hero();
        return hero ? hero->hero_id() : 0;
    }

    static BattleGuideMgr& runner() { return *BattleGuideMgr::inst(); }

    /// A formation with only these heroes, by place, in which the guide runs when it is named.
    void guide(const char* name, const std::map<int, uint16_t>& heroes, int chapter = 1, int index = 2) {
        cs_player_state& state = server.player().state;
        std::vector<uint64_t> guids(EmbattleInfo::places);
        // Places not in the map keep guid 0 and stand empty. The search stops at the first hero
        // with the id, so the same id at two places would give both one guid; a second hero of a
        // profession needs an id of its own, as heroOf() can give.
        for (const auto [place, id] : heroes) guids[place] = std::ranges::find(state.heros, id, &cs_hero::id)->guid;
        state.bas = {{cs_ba_type::offensive, guids}};
        logIn();
        open("UI_Story_Battle", StoryStageParam(chapter));
        tap(forceGuide::getName_Story_Index(index));
        settle();
        tapText("Fight");
        formationSteps::waitForFormation(*this);
        if (name) BattleMgr::inst()->bf().listeners().guide->startGuideBattle(name);
    }

    // Two guided taps: the first on the box opens the picker, the second chooses the hero in it.
    void place(int box, int heroId) {
        follow(*this, forceGuide::getName_Battle_GuideIndex(box));
        follow(*this, forceGuide::getName_HeroSelect_Hero(heroId));
        settle();
    }

    /// The places of the drags that the guide plans, without running it.
    static std::vector<std::pair<int, int>> plannedDrags(const char* name) {
        std::vector<std::pair<int, int>> drags;
        // init() works the steps out from the formation as it stands. For the spear lesson it also
        // moves the stored mark on, so calling it again may give another list.
        for (const auto& step : runner().info().init(name)) {
            // Tips and taps are passed over; a drag holds its start in other[0] and its goal in
            // other[1].
            if (step.type == BattleGuideMgr::StepType::Drag)
                drags.emplace_back(step.other[0]->id(), step.other[1]->id());
        }
        return drags;
    }

    uint16_t heroOf(E_g_profession profession, int nth = 0) {
        for (const cs_hero& hero : server.player().state.heros) {
            // nth is lowered only at a hero of the right profession, because && stops before it at
            // the others. With nth 1 the first match compares 1 with 0 and leaves 0, and the
            // second match is returned. Too few matches give 0.
            if (g_hero_k.at(hero.id).prof == idOf(profession) && nth-- == 0) return hero.id;
        }
        return 0;
    }
};

TEST_F(PlacingGuides, TheFirstHeroIsChosenAndTheBattleStartedUnderTheFinger) {
    guide("Battle_Guide_1_1", {{7, 13048}});
    place(2, 13052);
    EXPECT_EQ(heroAt(2), 13052);
    waitForHand(*this, forceGuide::getName_BattlePrepare_StartBtn());
    follow(*this, forceGuide::getName_BattlePrepare_StartBtn());
    step(2);
    EXPECT_FALSE(showsText("another hero")) << "the tutorial asks for no more than it has placed";
    waitUntil([] { return EmbattleInfo::current().isStart(); }, "the battle");
    EXPECT_FALSE(isGuiding());
}

TEST_F(PlacingGuides, APickerClosedUnusedLetsTheScreenGo) {
    guide("Battle_Guide_1_1", {{7, 13048}});
    follow(*this, forceGuide::getName_Battle_GuideIndex(2));
    waitForHand(*this, forceGuide::getName_HeroSelect_Hero(13052));
    // Taken before the picker closes, to look at the formation's own panel afterwards.
    Battle_Embattle& formation = *Battle_Embattle::inst();
    // The picker goes while the hand still points into it. The guide has to end by itself then, or
    // its panel would keep the formation from being touched.
    UIWindowMgr::close();
    settle();
    step(3);
    EXPECT_FALSE(isGuiding());
    EXPECT_FALSE(formation.node().child("formationScreen/m_EvenPanel").activeSelf());
    EXPECT_TRUE(canTap(forceGuide::getName_BattlePrepare_StartBtn()));
}

TEST_F(PlacingGuides, NothingIsAskedOnceTheHeroesStandWhereTheyAreTaught) {
    // These are the places the three guides aim at: 1_1 and 2_3 send a hero to place 2, and 1_4
    // sends one to place 8.
    guide("Battle_Guide_1_1", {{2, 13045}, {8, 12055}});
    step(3);
    EXPECT_FALSE(isGuiding());
    for (const char* name : {"Battle_Guide_1_1", "Battle_Guide_1_4", "Battle_Guide_2_3"}) {
        EXPECT_TRUE(runner().info().init(name).empty()) << name;
    }
}

TEST_F(PlacingGuides, AnEmptyMiddleLaneOnlyHearsTheTip) {
    // Places 1 and 3 lie on either side of the middle lane, which is 2, 7 and 12, so there is
    // nobody to send out of it.
    guide(nullptr, {{1, 13048}, {3, 13052}});
    const auto& steps = runner().info().init("Battle_Guide_1_5");
    ASSERT_EQ(steps.size(), 1u);
    EXPECT_EQ(steps[0].type, BattleGuideMgr::StepType::ClickAnywhere);
}

TEST_F(PlacingGuides, TheHuntersHillGuidesOnItsOwnOnceItsFormationHasFadedIn) {
    logIn();
    open("UI_Story_Battle", StoryStageParam(1));
    tap(forceGuide::getName_Story_Index(4));
    settle();
    tapText("Fight");
    // Nothing here starts the guide by name; it has to come from the battle itself, and not before
    // the formation is fully opaque.
    waitUntil(isGuiding, "the guide");
    EXPECT_EQ(AlphaGroup::of(*find("m_NodeGO")).alpha(), 1);
    EXPECT_FALSE(isShown("m_EvenPanel"));
    // The veteran's third lane holds heroes in its first two rows.
    place(13, 12055);
    tapAnywhere(*this, "Well placed");
    EXPECT_EQ(heroAt(13), 12055);
}

TEST_F(PlacingGuides, AHeroIsSentIntoTheOpenLane) {
    // With only place 3 held, the next free place of that lane is 8. In the test before, 3 and 8
    // were both held and the hand showed 13.
    guide("Battle_Guide_1_4", {{3, 13048}});
    place(8, 12055);
    tapAnywhere(*this, "Well placed");
    EXPECT_EQ(heroAt(8), 12055);
    EXPECT_FALSE(isGuiding());
}

TEST_F(PlacingGuides, OnlyAPressAndAReleaseOnTheTargetCount) {
    guide("Battle_Guide_1_4", {{3, 13048}});
    const Vec2 icon = waitForHand(*this, forceGuide::getName_Battle_GuideIndex(8));
    // First the press misses and the release hits, then the other way round. A guide that looked
    // at only one of the two would open the picker in one of these rounds.
    Input::feedPress({5, 5});
    Input::feedRelease(icon);
    step(2);
    Input::feedPress(icon);
    Input::feedRelease({5, 5});
    step(2);
    EXPECT_FALSE(isShown("UI_HeroSelect"));
    EXPECT_TRUE(isWaitingForThePlayer());
}

TEST_F(PlacingGuides, TheMiddleLaneIsEmptiedAndAWrongDropTakenBack) {
    // Both heroes stand in the middle lane, at 7 and 12, so each of them has to be sent out of it.
    guide("Battle_Guide_1_5", {{7, 13048}, {12, 13052}});
    tapAnywhere(*this, "head on");
    // The hand shows 7 to 3, so a drop on 1 does not count: the hero is back on 7, and the same
    // drag is asked for again.
    dragWhileShown(*this, 7, 1);
    EXPECT_EQ(heroAt(7), 13048);
    dragAsShown(*this, 7, 3);
    dragAsShown(*this, 12, 6);
    EXPECT_EQ(std::pair(heroAt(3), heroAt(6)), (std::pair<uint16_t, uint16_t>(13048, 13052)));
    EXPECT_FALSE(isGuiding());
}

// Wherever the tip moves to leave the legions in sight, the counters of the line-up stay readable beside it, on every
// screen.
TEST_F(PlacingGuides, TheTipLeavesTheCountersOfTheLineUpToBeRead) {
    // The stockade's own guide, which starts as its formation comes in.
    cs_player_state& state = server.player().state;
    std::vector<uint64_t> guids(EmbattleInfo::places);
    // Above, on and below the middle lane, where the tip would stand and where it would go.
    const int places[] = {0, 1, 2, 3};
    for (size_t i = 0; i < std::size(places); ++i) guids[places[i]] = state.heros.at(i).guid;
    state.bas = {{cs_ba_type::offensive, guids}};
    logIn();
    open("UI_Story_Battle", StoryStageParam(1));
    tap(forceGuide::getName_Story_Index(5));
    settle();
    tapText("Fight");
    waitForText("head on");
    for (const Gallery::ScreenSize& size : guideSteps::kEveryScreen) {
        // The size changes while the tip is up, and the steps after it give the layout time to
        // follow before it is measured.
        Screen::setSize(size.width, size.height);
        step(3);
        const std::optional<Rect> tip = shownBounds(*this, "battleGuideMgr/Tips/dialogBackground");
        ASSERT_TRUE(tip);
        // Each counter is measured by itself, so that a failure can name the covered one by its
        // text.
        for (Node* counter : find("m_BarGo")->children()) {
            const Rect counted = UiRect::of(*counter).worldBounds();
            EXPECT_FALSE(tip->overlaps(counted))
                << "at " << size.width << "x" << size.height << " the tip at (" << tip->x << ", " << tip->y << ")-("
                << tip->xMax() << ", " << tip->yMax() << ") lies over \"" << visibleTexts(*counter).at(0) << "\"";
        }
    }
}

TEST_F(PlacingGuides, ANewHeroIsPlacedAndDraggedToTheFrontOnce) {
    guide("Battle_Guide_2_3", {{2, 13048}});
    // Place 2 is taken by 13048, so the new hero is first set on the free place 0 and then dragged
    // to the front.
    place(0, 13045);
    dragAsShown(*this, 0, 2);
    EXPECT_EQ(heroAt(2), 13045);
    EXPECT_FALSE(isGuiding());
    runner().startGuideBattle("Battle_Guide_2_3");
    step(2);
    EXPECT_FALSE(isGuiding()) << "the hero is already in front";
}

TEST_F(PlacingGuides, AHeroWhoIsAlreadyPlacedIsDraggedOnlyOnce) {
    // The hero is in the line already, at the back of the middle lane, so there is no pick, just
    // the drag.
    guide("Battle_Guide_2_3", {{12, 13045}});
    dragAsShown(*this, 12, 2);
    EXPECT_EQ(heroAt(2), 13045);
    step(3);
    EXPECT_FALSE(isGuiding()) << "the drag must not be asked for a second time";
}

TEST_F(PlacingGuides, ARiderWhoIsDisplacedByTheSpearsIsFollowed) {
    startManager();
    const uint16_t lancer = heroOf(E_g_profession::lancer);
    const uint16_t rider = heroOf(E_g_profession::rider);
    guide("Battle_Guide_5_4", {{2, rider}, {11, lancer}});
    waitForText("spears in front");
    // The drop on a held place swaps the two: the lancer comes to 2 and the rider goes to 11. That
    // is why the second drag starts from 11 again, and it takes the rider to 7, right behind the
    // lancer.
    dragAsShown(*this, 11, 2);
    dragAsShown(*this, 11, 7);
    EXPECT_EQ(std::pair(heroAt(2), heroAt(7)), std::pair(lancer, rider));
    EXPECT_FALSE(isGuiding());
}

TEST_F(PlacingGuides, ARiderInFrontOfTheGateChangesPlacesWithTheSpear) {
    startManager();
    // No hero moves while the drags are planned, so the plan has to carry each swap forward
    // itself: its second drag starts from where the first would leave the rider. The other lancer,
    // at 10, is not needed and stays.
    guide(nullptr, {{3, heroOf(E_g_profession::rider)},
                    {8, heroOf(E_g_profession::lancer)},
                    {10, heroOf(E_g_profession::lancer, 1)}});
    // The first drag swaps the rider into the second rank, from where the last one takes it to the back.
    EXPECT_EQ(plannedDrags("Battle_Guide_6_4"), (std::vector<std::pair<int, int>>{{8, 3}, {8, 13}}));
}

TEST_F(PlacingGuides, ASpearAlreadyInFrontOfTheGateStays) {
    startManager();
    guide(nullptr, {{3, heroOf(E_g_profession::lancer)},
                    {1, heroOf(E_g_profession::lancer, 1)},
                    {4, heroOf(E_g_profession::rider)}});
    // Places 8 and 13 are free, so nobody is swapped and both drags start from where the heroes
    // stand now. Lane 3 then holds spear, spear, rider from front to back.
    EXPECT_EQ(plannedDrags("Battle_Guide_6_4"), (std::vector<std::pair<int, int>>{{1, 8}, {4, 13}}));
}

// The lesson's mark is 0 before its turn, 1 when it is due and 2 once it has been planned with a
// spear at hand. Without a spear it stays at 1.
class SpearLesson : public PlacingGuides {
protected:
    std::string key() {
        // Server 1 and player 7 would give "1|7~Battle10014Guide". It has to match the guide's own
        // key letter for letter, and it needs a player who is logged in.
        return fmt::format("{}|{}~Battle10014Guide", player().playerInfo().ServerID(), player().playerId());
    }

    /// Battle 10014, whose enemy rider stands in the front of the middle lane.
    void open(const std::map<int, uint16_t>& heroes, int lesson) {
        // Three stars in each of the first three battles of chapter 3 open the way to the fourth.
        // They are awarded before guide() logs in.
        for (uint8_t index = 1; index < 4; ++index) localserver::awardStoryStars(server.player(), {3, index}, 3);
        // This open() hides the one that opens windows, but guide() belongs to the base class and
        // still calls that one. No guide is named, so none runs before the mark is set.
        guide(nullptr, heroes, 3, 4);
        // Comes after guide(), as key() reads the player who has logged in.
        Preferences::setInt(key(), lesson);
    }
};

TEST_F(SpearLesson, TheSpearGoesBehindTheRiderAndTheBlockersMakeRoom) {
    startManager();
    const uint16_t lancer = heroOf(E_g_profession::lancer);
    const uint16_t footman = heroOf(E_g_profession::infantry);
    const uint16_t archer = heroOf(E_g_profession::archer);
    const uint16_t rider = heroOf(E_g_profession::rider);
    open({{0, lancer}, {2, footman}, {7, archer}, {4, rider}}, 1);
    // The drags below rest on this enemy in the front of the middle lane; if he is not there, the
    // test stops here.
    ASSERT_EQ(heroAt(2, false), 54073);
    // The spear takes slot 7, whose archer is then in the spear's old place; the footman leaves the front for a free
    // place that is not kept, as the front was taken; the rider goes to the place beside the front.
    EXPECT_EQ(plannedDrags("Battle_Guide_3_4"), (std::vector<std::pair<int, int>>{{0, 7}, {2, 1}, {4, 3}}));
    // Planning alone moved the mark from 1 to 2; no drag has been played.
    EXPECT_EQ(Preferences::getInt(key()), 2);
    EXPECT_TRUE(plannedDrags("Battle_Guide_3_4").empty()) << "it is taught once";
}

TEST_F(SpearLesson, IsPlayedByDragsAndEndsOnTheLesson) {
    startManager();
    const uint16_t lancer = heroOf(E_g_profession::lancer);
    // The spear is in the middle lane already, but in its last row. One drag brings it from 12 to
    // 7, and there are no other heroes to make room.
    open({{12, lancer}}, 1);
    runner().startGuideBattle("Battle_Guide_3_4");
    dragAsShown(*this, 12, 7);
    tapAnywhere(*this, "Spears stop horse");
    EXPECT_EQ(heroAt(7), lancer);
    EXPECT_FALSE(isGuiding());
}

TEST_F(SpearLesson, WaitsForItsTurnAndNeedsASpear) {
    startManager();
    open({{0, heroOf(E_g_profession::archer)}}, 1);
    EXPECT_TRUE(plannedDrags("Battle_Guide_3_4").empty());
    EXPECT_EQ(Preferences::getInt(key()), 1) << "offered again next time";
    // At 0 the whole list is empty, tips included; the check at 1 looked at the drags only.
    Preferences::setInt(key(), 0);
    EXPECT_TRUE(runner().info().init("Battle_Guide_3_4").empty());
}

}  // namespace
}  // namespace legions
