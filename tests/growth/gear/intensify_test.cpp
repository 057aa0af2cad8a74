/*
 * Tests the intensify page of a worn piece: one level at a time, as many as possible at one tap,
 * refusals, lack of money and the arrows between pieces. The fixture's hero stands in the line-up,
 * give() puts a piece on him at a chosen level, and openOn() comes to the page through his
 * details, so the pieces have to be on before it is called. The tests compare the piece's level
 * with the requests sent and with what the page still shows.
 */
#include <gmock/gmock.h>

#include "growth/details/hero_details_data.h"
#include "growth/growth_targets.h"
#include "heroes/gear/hero_equip_state.h"
#include "heroes/model/hero_state.h"
#include "support/game/hero_journey.h"
#include "ui/dialogs/ui_dlg_mgr.h"

namespace legions {
namespace {

using testing::HasSubstr;

const std::string kOneTap = forceGuide::getName_HeroEquipmentLevelup_LevelupBtn();

class Intensify : public HeroJourney {
protected:
    Intensify() {
        hero_ = giveHero(13052, 30);
        putInTheLineUp({hero_});
    }

    EquipPtr give(uint16_t id, uint8_t level) { return giveEquip({.id = id, .level = level}, hero_); }

    /// By taps, as the player comes to it: the hero's details, then the piece in its slot.
    void openOn(const char* slot) {
        open("UI_HeroDetails", UI_HeroDetails::Data(hero_));
        tap(forceGuide::getName_HeroInfo_heroEquipment(slot) + "/EquipLoader");
        waitFor("UI_HeroEquipEducate/ButtonOnce");
    }

    HeroPtr hero_;
};

TEST_F(Intensify, OneLevelAtATimeUntilTheLastWhereTheButtonsGo) {
    // Two levels below 60, the last for this piece: the first tap is an ordinary one and the
    // second reaches the end.
    const EquipPtr sword = give(2201, 58);
    openOn("weapon");
    EXPECT_EQ(textOf("IntensifyLevelCur"), "58");
    EXPECT_EQ(textOf("IntensifyNextLevel"), "59");
    tap("ButtonOnce");
    settle();
    EXPECT_EQ(sword->level(), 59);
    EXPECT_EQ(textOf("IntensifyNextLevel"), "60");
    tap("ButtonOnce");
    settle();
    EXPECT_EQ(sword->level(), 60);
    EXPECT_EQ(textOf("IntensifyLevelCur"), "60");
    EXPECT_FALSE(isShown("ButtonOnce") || isShown(kOneTap) || isShown("NextAttrPne"));
    EXPECT_FALSE(showsText("Next")) << "no caption over an empty column";
    EXPECT_FALSE(isShown("OnceNeedResLoader") || showsText("Cost")) << "no price of a level that does not come";
}

TEST_F(Intensify, APressWhileTheLastIsOnItsWayIsIgnored) {
    const EquipPtr sword = give(2201, 30);
    openOn("weapon");
    // The late answer leaves time for a second press while the first request is pending; step()
    // lets the first press go out before that.
    server.delayNext(cs_request_type::hero_equip_levelup, 2);
    tap("ButtonOnce");
    step();
    // As when another answer lowers the waiting screen while this one is on its way.
    UIDlgMgr::hideWaiting();
    // With the waiting screen gone, nothing covers the button, so the page itself has to turn this
    // press down. One request after settling shows that it did.
    tap("ButtonOnce");
    settle();
    EXPECT_EQ(server.requests<cs_request_type::hero_equip_levelup>().size(), 1u);
    EXPECT_GT(sword->level(), 30);
    tap("ButtonOnce");
    settle();
    EXPECT_EQ(server.requests<cs_request_type::hero_equip_levelup>().size(), 2u) << "the answer let the page go on";
}

TEST_F(Intensify, WithoutMoneyTheButtonsLookOffAndAPressTellsOfMoney) {
    const EquipPtr sword = give(2201, 3);
    // Set before the page opens, so that it is drawn for an empty purse from the start.
    setResource(E_g_res_type::money, 0);
    openOn("weapon");
    tap(kOneTap);
    settle();
    EXPECT_EQ(sword->level(), 3);
    // Any of these counts as telling: the window of sources, or a text that speaks of money.
    EXPECT_TRUE(isShown("UI_SourceTrace") || showsText("money") || showsText("Money"));
    EXPECT_FALSE(UIDlgMgr::isWaiting());
}

TEST_F(Intensify, ARefusedLevelLowersTheWaitingScreenAndPlaysNoEffect) {
    const EquipPtr sword = give(2201, 3);
    openOn("weapon");
    server.refuseNext(cs_request_type::hero_equip_levelup, cs_error::COMMON_TIPS_unknown_error);
    tap("ButtonOnce");
    settle();
    EXPECT_EQ(sword->level(), 3);
    EXPECT_FALSE(UIDlgMgr::isWaiting());
    EXPECT_FALSE(isShown("IntensifySuccessAnim(Clone)"));
    tap("ButtonOnce");
    settle();
    EXPECT_EQ(sword->level(), 4) << "the page takes presses again";
}

TEST_F(Intensify, OneTapRaisesThePieceAndAMasteryReachedPopsUp) {
    // Mastery asks for all four pieces at level 10. Three are there already and the sword is at 9,
    // so a single level gained on the sword is enough for the popup.
    give(2202, 10);
    give(2203, 10);
    give(2204, 10);
    const EquipPtr sword = give(2201, 9);
    openOn("weapon");
    tap(kOneTap);
    waitFor("UI_StrongFeedback");
    EXPECT_GE(sword->level(), 10);
}

TEST_F(Intensify, TheArrowsStepThroughWhatIsWornAndTakingOffTheLastCloses) {
    // The helmet and mail slots between these two stay empty, so one press of the arrow must pass
    // over them to the boots.
    const EquipPtr sword = give(2201, 1);
    const EquipPtr boots = give(2204, 1);
    openOn("weapon");
    // The sword is the first piece worn and has none before it; the boots, reached next, have none
    // after.
    EXPECT_FALSE(isShown("BtnPreviosEquip"));
    tap("BtnNextEquip");
    settle();
    EXPECT_THAT(textOf("EquipInfo"), HasSubstr("Recruit's Boots"));
    EXPECT_FALSE(isShown("BtnNextEquip"));

    tapText("Take Off");
    settle();
    EXPECT_THAT(textOf("EquipInfo"), HasSubstr("Recruit's Sword")) << "the first worn piece is shown";
    // With the boots off, the sword is the last piece. Taking it off leaves the window nothing to
    // show, so it closes.
    tapText("Take Off");
    settle();
    EXPECT_FALSE(isShown("UI_HeroEquipEducate"));
}

}  // namespace
}  // namespace legions
