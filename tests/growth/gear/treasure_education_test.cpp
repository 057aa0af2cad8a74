/*
 * Plays the window for educating treasures. A hero is made, treasures are given to him or left in
 * the bag, and the window is opened on the tab under test. The tests then tap as a player would
 * and compare the client's own treasures with what is expected. A treasure that was fed or used as
 * a copy must no longer be found by its guid.
 */
#include <gmock/gmock.h>

#include "growth/growth_targets.h"
#include "growth/treasures/treasure_educate_data.h"
#include "heroes/gear/hero_magic_weapon_state.h"
#include "heroes/model/hero_state.h"
#include "support/game/hero_journey.h"
#include "ui/dialogs/ui_dlg_mgr.h"

namespace legions {
namespace {

class TreasureEducation : public HeroJourney {
protected:
    TreasureEducation() { hero_ = giveHero(13052, 30); }

    void openOn(const TreasurePtr& treasure, E_g_function tab) {
        open("UI_HeroTreasureEducate", UI_HeroTreasureEducate::Data(hero_, treasure->Slot(), tab));
    }

    HeroPtr hero_;
};

TEST_F(TreasureEducation, AutoAddTakesTheChroniclesAndPromoteFeedsThem) {
    const TreasurePtr horn = giveTreasure(3401, hero_);
    const TreasurePtr chronicle = giveTreasure(3303);
    giveTreasure(3401);  // a copy, which auto add leaves while its rarity is not chosen
    openOn(horn, E_g_function::hero_treasure_promote);
    tapText("Auto Add");
    settle();
    // One card is the chronicle; the spare 3401 would have made it two.
    EXPECT_EQ(findAll("Materials/Card(Clone)").size(), 1u);
    EXPECT_TRUE(showsText("+200"));
    tapText("Promote");
    waitFor("UI_StrongFeedback");
    EXPECT_EQ(horn->level(), 2);
    EXPECT_EQ(gear().findTreasure(chronicle->guid()), nullptr) << "it was used up";
}

TEST_F(TreasureEducation, NothingToFeedIsSaid) {
    const TreasurePtr horn = giveTreasure(3401, hero_);
    openOn(horn, E_g_function::hero_treasure_promote);
    tapText("Auto Add");
    waitForText("You have no treasure to feed to it.");
    tapText("Promote");
    waitForText("Choose the treasures to feed to it first.");
}

TEST_F(TreasureEducation, ABreakTakesACopyChosenInTheList) {
    const TreasurePtr horn = giveTreasure(3401, hero_);
    change(hero_->hero_guid(), [](cs_hero&) {});
    localserver::grant(account(), {localserver::Goods::item(104, 50)});
    deliver();
    // The first stage takes no copy; the second takes one.
    localserver::treasureOf(account(), horn->guid()).stage = 1;
    // The stage was written straight into the server's record, so the client learns of it through
    // this announcement and the delivery after it.
    localserver::announce(account(), localserver::treasureOf(account(), horn->guid()));
    deliver();
    const TreasurePtr copy = giveTreasure(3401);
    openOn(horn, E_g_function::hero_treasure_break);
    waitFor("NeedTreasure/AddButton");
    // The copy already lies in the bag, yet Refine is refused until it is chosen. The 50 of item
    // 104 are there in both tries, so the copy is what was short.
    tapText("Refine");
    waitForText("You do not have enough of that.");
    tap("NeedTreasure/AddButton");
    waitFor(forceGuide::getName_HeroEquipWear_BtnOK());
    tap("ListItem#0/ItemCell");
    tap(forceGuide::getName_HeroEquipWear_BtnOK());
    settle();
    tapText("Refine");
    waitFor("UI_StrongFeedback");
    EXPECT_EQ(horn->stage(), 2);
    EXPECT_EQ(gear().findTreasure(copy->guid()), nullptr);
}

TEST_F(TreasureEducation, TakingOffTheLastTreasureClosesTheWindow) {
    const TreasurePtr horn = giveTreasure(3401, hero_);
    // The horn is the hero's one treasure here, so taking it off leaves the window nothing to
    // show.
    openOn(horn, E_g_function::hero_treasure_promote);
    tapText("Take Off");
    settle();
    EXPECT_FALSE(isShown("UI_HeroTreasureEducate"));
}

}  // namespace
}  // namespace legions
