/*
 * Plays a hero's soldiers tab and the gear window behind it: a test sets a soldier type's level,
 * lock and worn gear on the hero's record, opens the tab, taps, and compares the texts shown with
 * the state in HeroSoldiers. The path runs from wearing four pieces, through training or
 * activating a type, to choosing which type the hero leads. Refusals by the client and by the
 * server are both covered, the latter queued with refuseNext just before the tap that sends the
 * request.
 */
#include "battle/formation/arrays/battle_arrays.h"
#include "growth/details/hero_details_data.h"
#include "growth/soldiers/soldier_equip_details_data.h"
#include "heroes/heroes_targets.h"
#include "heroes/model/hero_state.h"
#include "heroes/soldiers/hero_soldiers.h"
#include "player/player_targets.h"
#include "support/game/hero_journey.h"
#include "ui/dialogs/ui_dlg_mgr.h"
#include "ui/widgets/buttons/ui_clickable.h"

namespace legions {
namespace {

/// An infantry hero: Shield Bearers (1) by default, and Iron Guard (21) once they reach level 2.
constexpr uint16_t kFighter = 14002;
constexpr uint8_t kFirstType = 1;
constexpr uint8_t kSecondType = 21;
/// The gear of the first two levels, and of the next.
constexpr std::array<uint16_t, 4> kFirstGear = {301, 302, 303, 304};
// These pieces serve the first type from level 2 up to its last level, and also the activation of
// the second type.
constexpr std::array<uint16_t, 4> kSecondGear = {305, 306, 307, 308};
/// Ten of these stand in for a copy of a purple hero.
constexpr uint16_t kSubstitute = 108;

// Lets a test start in the middle of the growth path instead of playing through the levels before
// it.
class TroopsJourney : public HeroJourney {
protected:
    // Suits a hero of level 10 or more; below that the tap on "Soldiers" brings a notice instead
    // of the tab's content.
    void openTab(const HeroPtr& hero) {
        open("UI_HeroDetails", UI_HeroDetails::Data(hero));
        tapText("Soldiers");
        settle();
    }

    /// Sets the entry of a type as the server would push it.
    void setSoldier(const HeroPtr& hero, uint8_t type, uint8_t level, bool unlocked,
                    const std::array<uint16_t, 4>& worn = {}) {
        // Changes an entry that the record already has; a type missing from the list is not added.
        // Leaving out worn writes 0 to all four places, which empties them.
        change(hero->hero_guid(), [&](cs_hero& record) {
            for (cs_hero_soldier& soldier : record.soldiers_list) {
                if (soldier.soldiers_type != type) continue;
                soldier.level = level;
                soldier.is_unlock = unlocked ? 1 : 0;
                soldier.equip1 = worn[0];
                soldier.equip2 = worn[1];
                soldier.equip3 = worn[2];
                soldier.equip4 = worn[3];
            }
        });
    }

    void giveGear(const std::array<uint16_t, 4>& gear) {
        for (const uint16_t item : gear) giveItem(item, 1);
    }
};

TEST_F(TroopsJourney, TheTabStaysClosedBelowTheLevelOfSoldiers) {
    // Level 5 is below the 10 that the soldiers tab asks for.
    const HeroPtr hero = giveHero(kFighter, 5);
    open("UI_HeroDetails", UI_HeroDetails::Data(hero));
    tapText("Soldiers");
    waitForText("Soldiers open at hero level 10");
    EXPECT_FALSE(isShown("SoldierButtonList"));
}

TEST_F(TroopsJourney, ALockedTypeTellsWhatItNeedsAndIsThenShownKeepingItsLock) {
    const HeroPtr hero = giveHero(kFighter, 20);
    openTab(hero);
    EXPECT_EQ(findAll("buttonCell(Clone)").size(), 2u);
    EXPECT_EQ(textOf("_soldierName"), "Shield Bearers");
    EXPECT_TRUE(isShown("buttonCell(Clone)#1/lockObj"));

    tap("buttonCell(Clone)#1");
    // The tap does two things: it tells the requirement and still switches the tab to the locked
    // type, whose lock must remain.
    waitForText("Iron Guard need Shield Bearers at level 2 first.");
    EXPECT_EQ(textOf("_soldierName"), "Iron Guard");
    EXPECT_TRUE(isShown("buttonCell(Clone)#1/lockObj"));
    EXPECT_TRUE(isShown("oneKeyEquipBtn"));
    EXPECT_EQ(textOf("changeSoldierBtnText"), "Not Trained");

    tap("EquipItem");
    settle();
    EXPECT_FALSE(isShown("UI_SoldierEquipDetails")) << "a type whose forerunner is short takes no gear";
}

TEST_F(TroopsJourney, AnotherUnlockedTypeIsLedAfterAQuestion) {
    const HeroPtr hero = giveHero(kFighter, 20);
    // Unlocked by hand although the first type is untrained, because this test is about leading
    // and not about the requirement.
    setSoldier(hero, kSecondType, 0, true);
    openTab(hero);
    tap("buttonCell(Clone)#1");
    EXPECT_EQ(textOf("changeSoldierBtnText"), "Lead Them");
    // Either arrow will do, since the direction depends on how the two types' values compare.
    EXPECT_TRUE(isShown("upImg") || isShown("downImg")) << "the rows compare the shown type with the led one";

    tap("changeSoldierButton");
    waitForText("Lead these soldiers from now on?");
    tapText("No");
    EXPECT_EQ(hero->Current_soldiers(), kFirstType);

    tap("changeSoldierButton");
    tapText("Yes");
    settle();
    EXPECT_EQ(hero->Current_soldiers(), kSecondType);
    EXPECT_EQ(textOf("_soldierName"), "Iron Guard");
    // The shown type is now the led one, so there is nothing left to compare and both arrows go.
    EXPECT_FALSE(isShown("upImg") || isShown("downImg"));
}

TEST_F(TroopsJourney, ARefusedChangeLowersTheWaitingScreenAndChangesNothing) {
    const HeroPtr hero = giveHero(kFighter, 20);
    setSoldier(hero, kSecondType, 0, true);
    openTab(hero);
    tap("buttonCell(Clone)#1");
    // Queued after the tab is open, right before the change is sent, so that the refusal meets
    // this request.
    server.refuseNext(cs_request_type::request_soldiers_change, cs_error::COMMON_TIPS_unknown_error);
    tap("changeSoldierButton");
    tapText("Yes");
    settle();
    EXPECT_FALSE(UIDlgMgr::isWaiting());
    EXPECT_EQ(hero->Current_soldiers(), kFirstType);
}

TEST_F(TroopsJourney, OneKeyWearFillsThePlacesAndThenTheTypeIsTrained) {
    const HeroPtr hero = giveHero(kFighter, 20);
    openTab(hero);
    // The bag holds none of the four pieces yet, so the tap ends in a message and nothing is worn.
    tapText("Wear All");
    waitForText("You have none of the pieces that are missing.");

    giveGear(kFirstGear);
    tapText("Wear All");
    settle();
    // Compares place by place: 301 must be in the first place and 304 in the fourth, not merely
    // somewhere among them.
    EXPECT_EQ(hero->growth<HeroSoldiers>().get_all_soldiers_equip(kFirstType), kFirstGear);
    EXPECT_FALSE(isShown("oneKeyEquipBtn"));
    EXPECT_EQ(textOf("updataBtnText"), "Train");

    tapText("Train");
    settle();
    // Training takes the level from 0 to 1 and empties the places, which is why the button for
    // wearing comes back.
    EXPECT_EQ(hero->growth<HeroSoldiers>().soldiers_level(kFirstType), 1);
    EXPECT_EQ(textOf("_soldierLevel"), "1");
    EXPECT_TRUE(isShown("oneKeyEquipBtn")) << "the next level asks for its gear again";
}

TEST_F(TroopsJourney, MissingCopiesOfTheHeroAreAskedAboutBeforeTraining) {
    const HeroPtr hero = giveHero(kFighter, 30);
    // With all four pieces worn, a copy of the hero is the one thing that training still lacks.
    setSoldier(hero, kFirstType, 2, true, kSecondGear);
    openTab(hero);
    ASSERT_TRUE(isShown("fragmentAddIcon")) << "level 2 takes a copy of the hero";
    tapText("Train");
    waitForText("Not enough copies of the hero.");

    giveItem(kSubstitute, 10);
    tapText("Train");
    // One copy is missing and ten orders replace a copy, so 1 x 10 = 10 are asked for; "No" must
    // leave the level at 2.
    waitForText("10 Levy Order will stand in for the 1 copies that are missing");
    tapText("No");
    EXPECT_EQ(hero->growth<HeroSoldiers>().soldiers_level(kFirstType), 2);

    // A copy is simply another hero of the same template, told apart by its guid. Once it is
    // picked, training goes ahead without the question about substitutes.
    const HeroPtr copy = giveHero(kFighter, 1);
    tap("fragmentAddIcon");
    waitFor("UI_HeroSelect");
    tap(forceGuide::getName_HeroSelect_Hero(kFighter));
    tapText("Confirm");
    waitUntilGone("UI_HeroSelect");
    tapText("Train");
    settle();
    EXPECT_EQ(hero->growth<HeroSoldiers>().soldiers_level(kFirstType), 3);
    EXPECT_FALSE(roster().find(copy->hero_guid())) << "the copy was used up";
}

TEST_F(TroopsJourney, APlaceOpensItsPieceWhichIsCompoundedAndWorn) {
    const HeroPtr hero = giveHero(kFighter, 30);
    setSoldier(hero, kFirstType, 2, true);
    // Three of 301 are exactly what one 305 takes, the piece that the first place wants at level
    // 2.
    giveItem(301, 3);
    openTab(hero);
    tap("EquipItem");
    waitFor("UI_SoldierEquipDetails");
    EXPECT_THAT(textOf("Info"), testing::HasSubstr("Steel Spear"));
    EXPECT_FALSE(find("BtnEquip")->get<UIComButton>().isDrawnOff()) << "a piece not held is asked for by a tap";
    tapText("Wear");
    waitForText("You do not have that piece.");
    tapText("Combine");
    settle();
    EXPECT_EQ(items().at(305)->count(), 1u);
    EXPECT_EQ(items().at(301)->count(), 0u);
    // The loot window lies over the gear window after combining and has to be closed before "Wear"
    // can be tapped.
    tap(forceGuide::getName_Loot_OKBtn());

    tapText("Wear");
    waitUntilGone("UI_SoldierEquipDetails");
    // Places count from 1, so this is the place that the first EquipItem stands for.
    EXPECT_EQ(hero->growth<HeroSoldiers>().findSordiersEquip(kFirstType, 1), 305);
    tap("EquipItem");
    waitForText("That piece is worn already.");
}

TEST_F(TroopsJourney, AnUpdateAfterWorkOnAnotherTypeKeepsThatTypeOnShow) {
    const HeroPtr hero = giveHero(kFighter, 30);
    // Level 2 is what Iron Guard ask of Shield Bearers, so the second type shows no lock although
    // it is not activated yet.
    setSoldier(hero, kFirstType, 2, true);
    openTab(hero);
    tap("buttonCell(Clone)#1");
    EXPECT_EQ(textOf("_soldierName"), "Iron Guard") << "its forerunner is trained far enough: it waits to be activated";
    EXPECT_FALSE(isShown("buttonCell(Clone)#1/lockObj"));
    tap("EquipItem");
    waitFor("UI_SoldierEquipDetails");
    closeWindow();

    // The experience has no bearing on the soldiers; raising it merely causes an update of the
    // hero, which makes the open tab refresh.
    change(hero->hero_guid(), [](cs_hero& record) { ++record.exp; });
    EXPECT_EQ(textOf("_soldierName"), "Iron Guard");

    // A second update is needed because the first one may still be answered from the type
    // remembered by the gear window.
    change(hero->hero_guid(), [](cs_hero& record) { ++record.exp; });
    EXPECT_EQ(textOf("_soldierName"), "Iron Guard") << "the appearance has let the remembered type go, the tab not";
}

TEST_F(TroopsJourney, TheRecipeIsWalkedDownAndBackUpAndEachLevelCompounds) {
    const HeroPtr hero = giveHero(kFighter, 30);
    // The recipe has two steps here: 305 is made of 301 alone, and 301 is made of 311 and 312.
    open("UI_SoldierEquipDetails", UI_SoldierEquipDetails::Data(hero, 305, kFirstType, 1, {}));
    EXPECT_EQ(findAll("TargetCell(Clone)").size(), 1u);
    EXPECT_FALSE(isShown("TwoNeedLines") || isShown("ThreeNeedLines")) << "one ingredient draws no lines";
    tap("NeedCell(Clone)");
    // The row of target cells is the path walked so far: 305, then 301. The arrow belongs to a
    // cell that has another before it, so #0 has none.
    EXPECT_EQ(findAll("TargetCell(Clone)").size(), 2u);
    EXPECT_TRUE(isShown("TargetCell(Clone)#1/Arrow"));
    EXPECT_FALSE(isShown("TargetCell(Clone)#0/Arrow"));
    EXPECT_TRUE(isShown("TwoNeedLines"));
    EXPECT_EQ(textOf("CurrentTargetName"), "Ash Spear");

    tapText("Combine");
    waitForText("Not enough items.");
    // Two of 311 and one of 312 make one 301, so the combining works on the piece now shown and
    // not on the 305 that the window was opened for.
    giveItem(311, 2);
    giveItem(312, 1);
    tapText("Combine");
    tap(forceGuide::getName_Loot_OKBtn());
    EXPECT_EQ(items().at(301)->count(), 1u);

    tap("TargetCell(Clone)#0");
    EXPECT_EQ(findAll("TargetCell(Clone)").size(), 1u) << "going back up drops the deeper part of the path";
    EXPECT_EQ(textOf("CurrentTargetName"), "Steel Spear");
}

TEST_F(TroopsJourney, AServersRefusalOfTrainingIsToldAndKeepsThePickedCopies) {
    const HeroPtr hero = giveHero(kFighter, 30);
    setSoldier(hero, kFirstType, 2, true, kSecondGear);
    giveHero(kFighter, 1);
    openTab(hero);
    tap("fragmentAddIcon");
    tap(forceGuide::getName_HeroSelect_Hero(kFighter));
    tapText("Confirm");
    waitUntilGone("UI_HeroSelect");
    // Reads as copies picked out of copies needed; the same text after the refusal proves that the
    // pick survived.
    EXPECT_EQ(textOf("HeroIcon"), "1/1");

    // The gear really is worn and the copy is picked, so the client has no objection and the error
    // can come from the server alone.
    server.refuseNext(cs_request_type::request_levelup_soldiers, cs_error::soldiers_not_wear_equip);
    tapText("Train");
    waitForText("That piece does not fit there.");
    EXPECT_FALSE(UIDlgMgr::isWaiting());
    EXPECT_EQ(textOf("HeroIcon"), "1/1");
    EXPECT_EQ(hero->growth<HeroSoldiers>().soldiers_level(kFirstType), 2);

    // A refusal covers one request, so the second try needs its own; another error must bring
    // another text.
    server.refuseNext(cs_request_type::request_levelup_soldiers, cs_error::soldiers_is_not_find_hero);
    tapText("Train");
    waitForText("That hero is no longer yours.");
    EXPECT_FALSE(UIDlgMgr::isWaiting());
}

TEST_F(TroopsJourney, TheArrowsShowTheNextHerosOwnType) {
    const HeroPtr first = giveHero(kFighter, 30), second = giveHero(13052, 30);
    setSoldier(first, kFirstType, 2, true);
    putInTheLineUp({first, second});
    // Takes the hero from the line-up's own order, because the arrows step through that list.
    const HeroPtr shownFirst = player().feature<BattleArrays>().OnLegionHeros().front();
    openTab(shownFirst);
    tap("buttonCell(Clone)#1");
    // Opening a piece of the second type makes the tab remember that type for this hero; it must
    // not carry over to the next one.
    tap("EquipItem");
    waitFor("UI_SoldierEquipDetails");
    closeWindow();
    // Which arrow is there depends on the side on which the other hero stands.
    tap(isShown("BtnNextHero") ? "BtnNextHero" : "BtnPiorHero");
    settle();
    EXPECT_EQ(textOf("_soldierName"), "Shield Bearers") << "both lead their first type";
}

TEST_F(TroopsJourney, SteppingToAHeroBelowTheLevelOfSoldiersShowsOnlyTheNotice) {
    const HeroPtr grown = giveHero(kFighter, 30), young = giveHero(13052, 5);
    putInTheLineUp({grown, young});
    openTab(grown);
    // The tap on the tab is not repeated here: the arrows bring the young hero into a tab that is
    // already open, so the level has to be checked on this way too.
    tap(isShown("BtnNextHero") ? "BtnNextHero" : "BtnPiorHero");
    settle();
    waitForText("A hero leads soldiers from level 10.");
    EXPECT_FALSE(isShown("mainBody"));
}

TEST_F(TroopsJourney, TheSecondTypeIsActivatedOnceItsGearIsWornAndPaidFor) {
    const HeroPtr hero = giveHero(kFighter, 30);
    setSoldier(hero, kFirstType, 2, true);
    // Both conditions of activation are set up: the forerunner at level 2 and four pieces worn by
    // the type that is still locked.
    setSoldier(hero, kSecondType, 0, false, kSecondGear);
    openTab(hero);
    tap("buttonCell(Clone)#1");
    EXPECT_EQ(textOf("updataBtnText"), "Activate");
    EXPECT_EQ(textOf("updateCostText"), "20000");
    tapText("Activate");
    settle();
    EXPECT_TRUE(hero->growth<HeroSoldiers>().get_soldier_isUnlock(kSecondType));
    EXPECT_EQ(textOf("_soldierName"), "Iron Guard");
    // Activating unlocks the type but does not make the hero lead it; that remains a separate
    // step.
    EXPECT_EQ(textOf("changeSoldierBtnText"), "Lead Them");
}

TEST_F(TroopsJourney, AHeroOfTheLastLevelTrainsItsSoldiersToTheirLastLevel) {
    const HeroPtr hero = giveHero(kFighter, 60);
    // One level below the last, with gear worn and no copy of the hero, so the ten orders given
    // next have to fill in.
    setSoldier(hero, kFirstType, 3, true, kSecondGear);
    giveItem(kSubstitute, 10);
    openTab(hero);
    tapText("Train");
    waitForText("10 Levy Order will stand in for the 1 copies that are missing");
    tapText("Yes");
    settle();
    EXPECT_FALSE(UIDlgMgr::isWaiting());
    EXPECT_EQ(hero->growth<HeroSoldiers>().soldiers_level(kFirstType), 4);
    EXPECT_EQ(textOf("_soldierLevel"), "4");

    // Training to level 4 used up the worn pieces. The places are filled again so that missing
    // gear cannot be the reason why the training controls are gone.
    giveGear(kSecondGear);
    tapText("Wear All");
    settle();
    EXPECT_TRUE(isShown("maxLevelTips"));
    EXPECT_FALSE(isShown("updataBtnText")) << "nothing is left to train";
    EXPECT_FALSE(isShown("updateCostText")) << "nor to pay for";
    EXPECT_FALSE(isShown("fragmentAddIcon")) << "nor copies to take";
}

}  // namespace
}  // namespace legions
