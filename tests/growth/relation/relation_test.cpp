/*
 * Opens the bonds tab of a hero's details window and checks what its cells show and where their
 * buttons lead. Heroes and line-up are put in place before the tab opens, so the cells are read
 * from a finished state. Cells are found by path, where #0 is the first match and #1 the second.
 */
#include "growth/details/hero_details_data.h"
#include "heroes/model/hero_state.h"
#include "support/game/hero_journey.h"
#include "tables/rows.h"

namespace legions {
namespace {

/// A hero with a bond to another hero, one of gear and one of a treasure.
constexpr uint16_t kBonded = 15001;
constexpr uint16_t kPartner = 14002;
/// A hero whose second bond asks for a hero of the story alone.
constexpr uint16_t kFeuding = 13061;

class RelationJourney : public HeroJourney {
protected:
    void openTab(const HeroPtr& hero) {
        open("UI_HeroDetails", UI_HeroDetails::Data(hero));
        tapText("Bonds");
        settle();
    }
};

TEST_F(RelationJourney, BondsOfGearSitTwoToARowAfterTheHeroBonds) {
    const HeroPtr hero = giveHero(kBonded, 20);
    openTab(hero);
    EXPECT_FALSE(isShown("EmptyTips"));
    // Three cells in all: the bond with a hero, then the two gear cells that share one row. The
    // count of InactiveText below agrees with it.
    EXPECT_EQ(findAll("Container/RelationCell(Clone)").size(), 3u);
    EXPECT_EQ(findAll("EquipRelationContainer(Clone)").size(), 1u) << "one row holds both gear bonds";
    EXPECT_EQ(findAll("EquipRelationContainer(Clone)/RelationCell(Clone)").size(), 2u);
    EXPECT_EQ(textOf("RelationCell(Clone)#0/Description"), "Fight beside Meng Dashan in the line-up.");
    EXPECT_EQ(findAll("InactiveText").size(), 3u) << "a hero outside the line-up has no bond in force";
}

TEST_F(RelationJourney, AnOwnedPartnerOutsideTheLineUpCanBeSentToFightFromTheLineUp) {
    const HeroPtr hero = giveHero(kBonded, 20);
    const HeroPtr partner = giveHero(kPartner, 20);
    // The partner is owned but left out, which is the state that offers the way to the line-up.
    // With both heroes in it, the next test expects OnLegion instead.
    putInTheLineUp({hero});
    openTab(hero);
    EXPECT_TRUE(isShown("RelationCell(Clone)#0/CanGoFight"));
    EXPECT_FALSE(isShown("RelationCell(Clone)#0/OnLegion"));
    tap("GoFightBtn");
    waitFor("UI_Lineup");
    EXPECT_FALSE(isShown("UI_HeroDetails"));
}

TEST_F(RelationJourney, APartnerInTheLineUpPutsTheBondInForce) {
    const HeroPtr hero = giveHero(kBonded, 20);
    const HeroPtr partner = giveHero(kPartner, 20);
    putInTheLineUp({hero, partner});
    openTab(hero);
    EXPECT_TRUE(isShown("RelationCell(Clone)#0/ActiveText"));
    EXPECT_TRUE(isShown("RelationCell(Clone)#0/OnLegion"));
    EXPECT_FALSE(isShown("RelationCell(Clone)#0/CanGoFight"));
}

TEST_F(RelationJourney, ABondOfGearLeadsToWhereThePieceCanBeHad) {
    openTab(giveHero(kBonded, 20));
    tap("EquipRelationContainer(Clone)/RelationCell(Clone)#0/GoGetBtn");
    waitFor("UI_SourceTrace");
}

TEST_F(RelationJourney, AHeroOfTheStoryAloneSaysSoWhenTapped) {
    const HeroPtr hero = giveHero(kFeuding, 20);
    openTab(hero);
    tap("RelationCell(Clone)#1/ItemCellLoader");
    waitForText("That hero fights only in the story.");
}

TEST_F(RelationJourney, AHeroWithoutBondsSaysSo) {
    // Searches the tables for a playable hero without relation rows, so no id is fixed here. The
    // assert ends the test before a null row could be read.
    const g_hero* lonely =
        g_hero_k.findIf([](const g_hero& row) { return row.isNPC == 0 && g_hero_relation_k.rowsOf(row.id).empty(); });
    ASSERT_NE(lonely, nullptr);
    openTab(giveHero(lonely->id, 20));
    EXPECT_TRUE(isShown("EmptyTips"));
    EXPECT_FALSE(isShown("RelationCell(Clone)"));
}

}  // namespace
}  // namespace legions
