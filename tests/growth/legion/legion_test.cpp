/*
 * Follows the profession button from a hero's details to the description of the troops. Infantry
 * is chosen on opening, and a tap on another profession must change the name, the reach and the
 * ways of finding foes together.
 */
#include "growth/details/hero_details_data.h"
#include "heroes/model/hero_state.h"
#include "support/game/hero_journey.h"

namespace legions {
namespace {

using LegionJourney = HeroJourney;

TEST_F(LegionJourney, TheProfessionButtonShowsInfantryFirstAndAnotherProfessionOnATap) {
    const HeroPtr hero = giveHero(14002, 20);
    open("UI_HeroDetails", UI_HeroDetails::Data(hero));
    tap("BtnProfession");
    waitFor("UI_LegionDescription");
    // The image covers a profession that is not chosen. The chosen one is therefore the one
    // without it, and a tap must move the cover back onto the one left.
    EXPECT_FALSE(isShown("1/m_UnSelectImage"));
    for (const char* covered : {"4", "3", "2", "12", "9"})
        EXPECT_TRUE(isShown(std::string(covered) + "/m_UnSelectImage"));
    EXPECT_EQ(textOf("1/m_ProfessionName"), "Infantry");
    EXPECT_EQ(textOf("SoldierName"), "Infantry");
    EXPECT_EQ(findAll("FindwayCell/Icon").size(), 2u);

    tap("3");
    EXPECT_FALSE(isShown("3/m_UnSelectImage"));
    EXPECT_TRUE(isShown("1/m_UnSelectImage"));
    EXPECT_EQ(textOf("SoldierName"), "Riders");
    EXPECT_EQ(textOf("AtkDistance"), "3");

    tap("4");
    EXPECT_EQ(textOf("AtkDistance"), "55");
    EXPECT_EQ(findAll("FindwayCell/Icon").size(), 1u) << "archers have one way of finding their foes";
    tap("StuntCell(Clone)");
    waitForText("Shoots further.");
}

}  // namespace
}  // namespace legions
