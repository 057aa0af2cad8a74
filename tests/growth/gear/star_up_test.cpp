/*
 * Tests the rise of a piece by stars, along with the flight that holds back the drawing of a new
 * star until it has landed. StarFlight is tested by scopes alone: a piece counts as flying while
 * the flight object lives, and a waiting view is dropped when its Owner goes. The page tests then
 * take a worn piece to its star page, use up a spare copy, and compare the rows shown with the
 * table of what each star adds.
 */
#include <gmock/gmock.h>

#include "growth/gear/equip_educate_data.h"
#include "growth/gear/star_flight.h"
#include "growth/growth_targets.h"
#include "heroes/gear/hero_equip_state.h"
#include "heroes/heroes_targets.h"
#include "heroes/model/hero_state.h"
#include "support/game/hero_journey.h"

namespace legions {
namespace {

TEST(StarFlight, ViewsWaitForTheStarToLandAndNoneWaitsAfterItsPageHasGone) {
    // Each callback adds its own amount, so the sum tells which have run: 10 for the piece that is
    // not flying, 1 for the view that waited, 100 for the view that closed. The sum goes from 0 to
    // 10 to 11; 111 would mean that the closed view was drawn.
    int redrawn = 0;
    // Declared outside the block, so that they outlive the flight and can still be drawn when it
    // ends.
    Owner view, goneView;
    {
        StarFlight flight(7);
        EXPECT_TRUE(StarFlight::isFlying(7));
        StarFlight::whenLanded(7, view, [&] { ++redrawn; });
        {
            // This owner goes at the end of the inner block, before the star lands, and its
            // callback must go with it.
            Owner closed;
            StarFlight::whenLanded(7, closed, [&] { redrawn += 100; });
        }
        EXPECT_EQ(redrawn, 0) << "the star is still flying";
        // Piece 8 has no flight, so the callback runs at once, inside this call.
        StarFlight::whenLanded(8, goneView, [&] { redrawn += 10; });
        EXPECT_EQ(redrawn, 10) << "another piece has no star flying";
    }
    EXPECT_EQ(redrawn, 11) << "the flight ended with its page, and a view that had closed was not drawn";
    EXPECT_FALSE(StarFlight::isFlying(7));
}

class StarUp : public HeroJourney {
protected:
    StarUp() { hero_ = giveHero(13052, 30); }
    HeroPtr hero_;
};

TEST_F(StarUp, AFreeCopyChosenByPlusGivesAStarThatFliesToThePiece) {
    const EquipPtr sword = giveEquip({.id = 2401}, hero_);
    // Without a hero this copy stays free, which is what lets it be spent on a star.
    const EquipPtr copy = giveEquip({.id = 2401});
    open("UI_HeroEquipEducate",
         UI_HeroEquipEducate::Data(hero_, E_g_hero_equip_type::weapon, E_g_function::hero_equip_star_up));
    waitFor("StarUpBtn");
    EXPECT_EQ(textOf("NowStarLevel"), "0");
    EXPECT_EQ(textOf("NextStarLevelNum"), "1");
    // Pressed first with no copy chosen, when the page must explain itself instead of raising the
    // piece.
    tap("StarUpBtn");
    waitForText("You need more spare copies of this piece.");

    tap("Items/ItemCell(Clone)/AddEquip");
    waitFor(forceGuide::getName_HeroEquipWear_BtnOK());
    tap(forceGuide::getName_HeroEquipWearCell(2401) + "/ItemCell");
    tap(forceGuide::getName_HeroEquipWear_BtnOK());
    settle();
    tap("StarUpBtn");
    waitFor("BigStarEffect(Clone)");
    // The piece's header waits for the landing. By the time the popup comes, the star has arrived
    // and one cell is there.
    EXPECT_TRUE(findAll("EquipInfo/StarCell(Clone)").empty()) << "the star has yet to land";
    waitFor("UI_StrongFeedback");
    EXPECT_EQ(findAll("EquipInfo/StarCell(Clone)").size(), 1u);
    EXPECT_EQ(sword->starValue(), 1);
    // Both pieces have id 2401, so the guid is what tells that the free one was spent and not the
    // worn one.
    EXPECT_EQ(gear().findEquip(copy->guid()), nullptr) << "the copy was used up";
    EXPECT_FALSE(StarFlight::isFlying(sword->guid()));
}

/// What the next star adds, each property only while the one before it rises too, and at the last star what the stars
/// have given; a piece that takes no stars says so alone.
TEST_F(StarUp, ThePropertiesShowWhileEachInTurnRisesAndAtTheLastStarAsTheirMost) {
    struct Case {
        const char* what;
        uint16_t equip;
        uint8_t stars;
        float firstHealth;
        size_t rows;
        bool next;
    };
    const Case cases[] = {
        {"both rise", 2401, 0, 200, 2, true},
        {"health stays, so the attack that rises is not shown either", 2401, 0, 0, 0, true},
        {"the last star", 2401, 5, 200, 2, false},
    };
    // The table is shared with the other tests, so the row of the first star is kept and put back
    // after the loop.
    const g_hero_equip_add_star firstStar = g_hero_equip_add_star_k.at(2401, 1);
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        // Starts from the kept row in each round; otherwise the 0 of the second case would carry
        // over into the third.
        g_hero_equip_add_star row = firstStar;
        row.prop0_value = each.firstHealth;
        g_hero_equip_add_star_k.put(row);
        giveEquip({.id = each.equip, .star_value = each.stars}, hero_);
        open("UI_HeroEquipEducate",
             UI_HeroEquipEducate::Data(hero_, E_g_hero_equip_type::weapon, E_g_function::hero_equip_star_up));
        waitFor("StarUpBtn");
        // In the second case health does not rise, and no row is shown although attack does; with
        // 200 both rows are there. At five stars there is no next star, and the two rows show what
        // the stars have given.
        EXPECT_EQ(findAll("AttrContainer/AttrCell(Clone)").size(), each.rows);
        EXPECT_EQ(isShown("NextAttrPne"), each.next);
        EXPECT_EQ(isShown("NextStarLevel"), each.next);
        EXPECT_TRUE(isShown("AttrCells/AttrCell")) << "the most inlay levels that the stars allow";
        EXPECT_FALSE(isShown("CanNotUpStarTips"));
        closeWindow();
    }
    g_hero_equip_add_star_k.put(firstStar);

    // A piece that takes no stars: the page shows its notice and hides the rest.
    giveEquip({.id = 2201}, hero_);
    open("UI_HeroEquipEducate",
         UI_HeroEquipEducate::Data(hero_, E_g_hero_equip_type::weapon, E_g_function::hero_equip_star_up));
    waitFor("CanNotUpStarTips");
    EXPECT_FALSE(isShown("DisplayRoot"));
}

}  // namespace
}  // namespace legions
