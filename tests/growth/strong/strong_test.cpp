/*
 * Checks the UI_Strong window against StrongWays, which picks the heroes shown, the ways each can
 * grow and the rows of the page of functions to come. Tests on StrongJourney give heroes and gear
 * and fill the line-up first, then open the window and compare its texts and taps with the lists
 * that StrongWays returns. The parameterised suite runs one body for each entry of everyWay() and
 * takes the expected destination from kWays. Tests on StrongOpenPage set the player's level on the
 * server before logging in, since what is locked hangs on that level.
 */
#include <map>

#include "battle/formation/arrays/battle_arrays.h"
#include "growth/strong/strong_ways.h"
#include "heroes/gear/hero_equip_state.h"
#include "heroes/model/hero_state.h"
#include "player/functions/func_util.h"
#include "support/game/go_ways.h"
#include "support/game/hero_journey.h"

namespace legions {
namespace {

constexpr uint16_t kFighter = 14002;
constexpr uint16_t kSecond = 13052;
constexpr uint16_t kSword = 2401;
constexpr uint16_t kTreasure = 3401;

class StrongJourney : public HeroJourney {
protected:
    // The cap moves with the player's level, so it is asked for at each use and not kept as a
    // number.
    uint8_t levelCap() const { return static_cast<uint8_t>(HeroRoster::heroMaxLevel(player().level())); }
};

TEST_F(StrongJourney, AnEmptyLineUpShowsNineEmptyPlacesAndNoWays) {
    open("UI_Strong");
    EXPECT_EQ(findAll("Empty").size(), 9u);
    EXPECT_FALSE(isShown("HeroIcon") || isShown("StrongHeroWay"));
    EXPECT_TRUE(isShown("EmptyTips"));
    EXPECT_FALSE(isShown("CurPowerPanel"));
}

TEST_F(StrongJourney, TheStrongestHeroesComeFirstAndEmptyPlacesMakeUpNine) {
    // The weaker hero goes into the line-up first, so a list that merely kept the line-up's order
    // would fail.
    const HeroPtr weak = giveHero(kFighter, 5), strong = giveHero(kSecond, 40);
    putInTheLineUp({weak, strong});
    const std::vector<HeroPtr> shown = StrongWays::heroes(player());
    ASSERT_EQ(shown.size(), 9u);
    EXPECT_EQ(shown[0], strong);
    EXPECT_EQ(shown[1], weak);
    // Empty places are null pointers behind the heroes: two heroes leave seven, and whoever walks
    // the list has to check each entry.
    EXPECT_TRUE(std::all_of(shown.begin() + 2, shown.end(), [](const HeroPtr& hero) { return !hero; }));

    open("UI_Strong");
    EXPECT_EQ(textOf("HeroName"), strong->name());
    EXPECT_EQ(findAll("HeroIcon").size(), 2u);
    EXPECT_EQ(findAll("Shade").size(), 1u) << "the other hero is shaded";
    // Copies are counted from zero, so #1 is the second card, the weaker hero's; the tap has to
    // move the highlight, not add one.
    tap("HeroCard(Clone)#1");
    EXPECT_EQ(textOf("HeroName"), weak->name());
    EXPECT_EQ(findAll("Highlight").size(), 1u);
}

TEST_F(StrongJourney, AFinishedWayComesLastAndSaysSo) {
    const HeroPtr hero = giveHero(kFighter, levelCap());
    putInTheLineUp({hero});
    const std::vector<E_g_function> ways = StrongWays::ways(*hero);
    ASSERT_EQ(ways.size(), 2u) << "a hero without gear has no ways for it";
    EXPECT_EQ(ways[0], E_g_function::hero_break);
    EXPECT_EQ(ways[1], E_g_function::hero_promote);

    // A bare record with the sword's id is enough to ask how high this player's gear may go,
    // before the sword is given at that level.
    const uint8_t top = HeroEquipState(&player(), {.id = kSword}).curMaxLevel();
    giveEquip({.id = kSword, .level = top}, hero);
    EXPECT_EQ(StrongWays::ways(*hero).back(), E_g_function::hero_equip_intensify);
    EXPECT_EQ(StrongWays::GetValues(*hero, E_g_function::hero_equip_intensify).current, top);

    // The sword makes the list longer, so the finished training has moved from index 1 to #2 and
    // the finished intensifying stands at #3.
    open("UI_Strong");
    EXPECT_EQ(textOf("StrongHeroWay(Clone)#2/Schedule"), fmt::format("({}/{})", levelCap(), levelCap()));
    tap("StrongHeroWay(Clone)#3/Btn");
    waitForText("This is as far as it can go for now.");
    EXPECT_FALSE(isShown("UI_HeroDetails"));
}

TEST_F(StrongJourney, AnUnfinishedWayOfGearLeadsToTheHerosDetails) {
    const HeroPtr hero = giveHero(kFighter, 20);
    giveEquip({.id = kSword, .level = 1}, hero);
    putInTheLineUp({hero});
    open("UI_Strong");
    EXPECT_EQ(textOf("StrongHeroWay(Clone)#2/Name"), "Intensifying");
    tap("StrongHeroWay(Clone)#2/Btn");
    waitFor("UI_HeroDetails");
}

/// Training and breakthrough have a window of their own; the gear and the treasures grow in the hero's details.
const std::map<E_g_function, GoWay> kWays = {
    {E_g_function::hero_promote, toWindow("UI_HeroEducate")},
    {E_g_function::hero_break, toWindow("UI_HeroEducate")},
    {E_g_function::hero_equip_intensify, toWindow("UI_HeroDetails")},
    {E_g_function::hero_equip_inlay, toWindow("UI_HeroDetails")},
    {E_g_function::hero_treasure_promote, toWindow("UI_HeroDetails")},
    {E_g_function::hero_treasure_break, toWindow("UI_HeroDetails")},
};

class StrongWayJourney : public StrongJourney, public testing::WithParamInterface<E_g_function> {};

// A hero of level 20 with a sword and a treasure, all at their first level, has every way before him.
TEST_P(StrongWayJourney, TheGoOfEachWayLeadsWhereTheHeroGrows) {
    const E_g_function way = GetParam();
    const HeroPtr hero = giveHero(kFighter, 20);
    giveEquip({.id = kSword, .level = 1}, hero);
    giveTreasure(kTreasure, hero);
    putInTheLineUp({hero});
    open("UI_Strong");
    const std::vector<E_g_function> offered = StrongWays::ways(*hero);
    // A missing way gives an index equal to the list's size, which the assertion below turns into
    // a named failure: with six offered, 6 is not less than 6. The index also names the row to
    // tap.
    const auto index = std::ranges::find(offered, way) - offered.begin();
    ASSERT_LT(index, std::ssize(offered)) << enumName(way) << " is not offered";
    const std::string go = "StrongHeroWay(Clone)#" + std::to_string(index) + "/Btn";
    ASSERT_TRUE(isShown(go)) << "the Go of " << enumName(way) << " leads nowhere";
    tap(go);
    followTheGo(*this, wayOf(kWays, way));
}

// A way added to everyWay() gets its test here by itself, and then needs its entry in kWays as
// well.
INSTANTIATE_TEST_SUITE_P(Every, StrongWayJourney,
                         testing::ValuesIn(std::vector(StrongWays::everyWay().begin(), StrongWays::everyWay().end())),
                         [](const auto& info) { return enumName(info.param); });

TEST_F(StrongJourney, TheOpenPageListsWhatIsLockedFirstAndLeavesOutSwitchedOffFunctions) {
    // One advice's function switched off, whatever the sample functions say of it.
    g_function hegemony = g_function_k.at(E_g_function::hegemony);
    hegemony.disable = 1;
    g_function_k.put(hegemony);
    const std::vector<const g_strong_way*> rows = StrongWays::openPageRows();
    ASSERT_FALSE(rows.empty());
    bool seenOpen = false;
    for (const g_strong_way* way : rows) {
        const bool open = StrongWays::GetUnlocked(*way);
        EXPECT_FALSE(seenOpen && !open) << "row " << int{way->id} << " is locked after an open one";
        // Once an open row is seen the flag stays set: locked, locked, open passes, while open,
        // locked fails on the second row.
        seenOpen = seenOpen || open;
        // value holds a function's id only in rows of this type; elsewhere it can be a count of
        // heroes.
        if (way->type == E_g_strong_way_type::function) {
            EXPECT_FALSE(FuncUtil::IsFuncDisabled(E_g_function{way->value})) << int{way->id};
        }
    }
    std::vector<const g_strong_way*> unlocked, locked;
    StrongWays::GetStrongWayStatList(unlocked, locked);
    EXPECT_GT(unlocked.size() + locked.size(), rows.size()) << "a switched-off function still counts for the task area";
    // Nine heroes are held from level 10 on. The 0 below stands for a count that no level reaches
    // and must not be read as a level.
    EXPECT_EQ(StrongWays::needLevel(9), 10);
    EXPECT_EQ(StrongWays::needLevel(200), 0);
}

}  // namespace
}  // namespace legions

namespace legions {
namespace {

class StrongOpenPage : public Journey {
protected:
    void openAtLevel(uint8_t level) {
        server.player().state.player_info.level = level;
        logIn();
        open("UI_Strong");
        tapText("To Come");
    }
};

TEST_F(StrongOpenPage, ALockedRowLeadsToTheNextStoryBattle) {
    openAtLevel(3);
    EXPECT_EQ(textOf("StrongWay(Clone)#0/Name"), "Auto battle") << "locked rows come first, by id";
    EXPECT_EQ(textOf("StrongWay(Clone)#0/LevelText"), "Opens at level 4");
    EXPECT_EQ(textOf("StrongWay(Clone)#0/BtnText"), "Level Up");
    tap("StrongWay(Clone)#0/Btn");
    waitFor("UI_Story_Battle");
}

// No level holds exactly seven heroes, as the line-up grows from six to nine: the seventh place opens with the nine.
TEST_F(StrongOpenPage, APlaceOpensAtTheFirstLevelThatHoldsAtLeastThatManyHeroes) {
    g_strong_way seventh = g_strong_way_k.at(2);
    // The copies keep the type of row 2 but get ids of their own, so the row they come from stays
    // in the table.
    seventh.id = 90;
    seventh.value = 7;
    g_strong_way_k.put(seventh);
    g_strong_way beyond = seventh;
    beyond.id = 91;
    beyond.value = 200;
    g_strong_way_k.put(beyond);
    EXPECT_EQ(StrongWays::needLevel(7), 10);
    openAtLevel(9);
    EXPECT_FALSE(StrongWays::GetUnlocked(seventh));
    EXPECT_FALSE(StrongWays::GetUnlocked(beyond)) << "a count that no level holds never opens";
    waitForText("Opens at level 10");
    closeWindow();
    // The client goes on with level 9 until reconnect() brings it the server's new state.
    server.player().state.player_info.level = 10;
    reconnect();
    EXPECT_TRUE(StrongWays::GetUnlocked(seventh));
    EXPECT_FALSE(StrongWays::GetUnlocked(beyond));
}

TEST_F(StrongOpenPage, ARowThatIsOpenSaysSoAndLeadsNowhere) {
    openAtLevel(80);
    EXPECT_EQ(textOf("StrongWay(Clone)#0/Name"), "Auto battle") << "with nothing locked, by id";
    EXPECT_EQ(textOf("StrongWay(Clone)#0/BtnText"), "Opened");
    tap("StrongWay(Clone)#0/Btn");
    settle();
    EXPECT_FALSE(isShown("UI_Story_Battle"));
}

}  // namespace
}  // namespace legions
