/*
 * Plays the forced guides for intensifying and inlaying step by step, and checks when their step
 * lists are empty. The fixture gives one hero and puts him in the line-up; a test adds the gear or
 * gems that a guide needs and then starts it, since the steps depend on what the player has.
 * follow() and listen() hand each step to guideSteps, in the exact order in which the guide sets
 * them. After the last step the tests look at the hero's slots or the piece to see that the guide
 * did real work.
 */
#include "base/text/strings.h"
#include "battle/battle_targets.h"
#include "growth/growth_targets.h"
#include "guide/forced/step_info.h"
#include "heroes/gear/hero_equip_state.h"
#include "heroes/heroes_targets.h"
#include "heroes/model/hero_state.h"
#include "player/player_targets.h"
#include "support/game/guide_steps.h"
#include "support/game/hero_journey.h"
#include "ui/windows/target_names.h"

namespace legions {
namespace {

/// A player whose first hero stands alone in the line-up, with nothing on.
class GearGuides : public HeroJourney {
protected:
    GearGuides() {
        first_ = giveHero(13052, 30);
        putInTheLineUp({first_});
    }

    void follow(const std::string& target) { guideSteps::follow(*this, target); }
    void listen(const char* words) { guideSteps::listen(*this, words); }
    // find() gives a builder, and the second pair of parentheses runs it. The list is built from
    // the player's state at that moment, so the same guide can be asked before and after a gift.
    static bool isEmpty(const char* guide) { return forceGuide::StepList::find(guide)().empty(); }

    /// On every screen the hand lies on the card, which has room for it: not on the title bar above, nor among the
    /// cards beside.
    void expectTheHandOnTheCard(const std::string& card) {
        // The screen size is shared state, so it is kept here and put back at the end for the
        // steps that follow.
        const Vec2 was = Screen::size();
        for (const Gallery::ScreenSize& size : guideSteps::kEveryScreen) {
            Screen::setSize(size.width, size.height);
            // Some frames for the layout and the hand to move to the new size before either is
            // measured.
            step(3);
            const Rect hand = guideSteps::fullPictureOf(*find("HandIcon")->findChild("hand"));
            const Rect place = UiRect::of(*find(card)).worldBounds();
            // The hand's whole picture must lie inside the card on all four sides. With a card
            // from x 100 to 300, a hand from 250 to 310 fails, as 310 is past the right edge.
            EXPECT_TRUE(hand.x >= place.x && hand.y >= place.y && hand.xMax() <= place.xMax() &&
                        hand.yMax() <= place.yMax())
                << "at " << size.width << "x" << size.height << " the hand lies at (" << hand.x << ", " << hand.y
                << ") beside the card at (" << place.x << ", " << place.y << ")-(" << place.xMax() << ", "
                << place.yMax() << ")";
        }
        Screen::setSize(static_cast<int>(was.x), static_cast<int>(was.y));
        step(3);
    }

    HeroPtr first_;
};

TEST_F(GearGuides, TheIntensifyGuidePutsAFreeWeaponOnAndRaisesIt) {
    using namespace forceGuide;
    // The fan is given before the sword, so a guide that took the first free weapon it met would
    // fail the checks at the end.
    const EquipPtr fan = giveEquip({.id = 2305});  // another way of fighting
    const EquipPtr sword = giveEquip({.id = 2301});
    UIWindowMgr::forceGuide("HeroEquipIntensify");
    listen("A weapon makes a hero far stronger.");
    follow(getName_MainButton_Button(E_g_function::battle_array));
    follow(getName_Lineup_Hero(first_->hero_id()));
    follow(getName_HeroInfo_heroEquipment("weapon"));
    follow(getName_HeroEquipWearCell(2301));
    follow(getName_HeroEquipWear_BtnOK());
    // The same slot a second time: empty, it led to the choice of a weapon; now that it is filled,
    // it leads to the window where the piece is raised.
    follow(getName_HeroInfo_heroEquipment("weapon"));
    follow(getName_HeroEquipmentLevelup_LevelupBtn());
    listen("Intensifying raises what a piece adds. Coins are all it takes.");  // the currency that it costs
    guideSteps::closeToTheTown(*this, 3);
    EXPECT_EQ(first_->equipStates().at(E_g_hero_equip_type::weapon), sword);
    EXPECT_GT(sword->level(), 0);
    EXPECT_FALSE(fan->isOnHero());
    EXPECT_FALSE(UIWindowMgr::inst()->isForceGuiding());
}

// The line-up shows the strongest first, and a hero grown since the line-up was saved stands before the one the guide
// chose: the words name the hero whose card the hand is on, wherever that card stands.
TEST_F(GearGuides, TheIntensifyGuideNamesTheHeroWhoseCardItPointsAt) {
    using namespace forceGuide;
    const HeroPtr grown = giveHero(12055);
    putInTheLineUp({first_, grown});
    // Raised after the line-up was saved, so the saved order and the order of strength differ:
    // first_ stands first in one, grown in the other. The assertion below makes sure of that
    // premise.
    change(grown->hero_guid(), [](cs_hero& record) { record.level = 60; });
    ASSERT_GT(grown->power(), first_->power());
    giveEquip({.id = 2301});
    UIWindowMgr::forceGuide("HeroEquipIntensify");
    waitForText("Let us arm");
    // Read before listen() moves the guide on, as the words are compared later, once the hand has
    // shown its card.
    const std::string words = join(visibleTexts(*find("Canvas_ForceGuide")), " ");
    listen("Let us arm");
    follow(getName_MainButton_Button(E_g_function::battle_array));
    // Both the card and the hand must be there, and two more frames pass, before their places are
    // compared.
    waitUntil([&] { return find(getName_Lineup_Hero(grown->hero_id())) && isShown("HandIcon"); }, "the line-up");
    step(2);
    const Vec2 hand = guideSteps::middleOf(*find("interactableRect"));
    // The opening for taps tells which card is meant: if its middle is less than 1 from the middle
    // of grown's card, it is his, otherwise that of first_. Either choice is accepted, as long as
    // the words, the hand and the hero who gets the weapon agree.
    const HeroPtr pointedAt =
        glm::distance(hand, guideSteps::middleOf(*find(getName_Lineup_Hero(grown->hero_id())))) < 1 ? grown : first_;
    EXPECT_THAT(words, testing::HasSubstr("Let us arm " + pointedAt->name() + "."));
    expectTheHandOnTheCard(getName_Lineup_Hero(pointedAt->hero_id()));
    follow(getName_Lineup_Hero(pointedAt->hero_id()));
    follow(getName_HeroInfo_heroEquipment("weapon"));
    follow(getName_HeroEquipWearCell(2301));
    follow(getName_HeroEquipWear_BtnOK());
    EXPECT_TRUE(pointedAt->equipStates().at(E_g_hero_equip_type::weapon));
}

TEST_F(GearGuides, TheIntensifyGuideIsForAHeroWithoutAWeaponWhoCouldTakeOne) {
    // The fan alone is a weapon that this hero cannot take, so there is nothing to guide to. The
    // sword given next is already on him, which empties the list for the other reason.
    giveEquip({.id = 2305});
    EXPECT_TRUE(isEmpty("HeroEquipIntensify")) << "no weapon of this hero's way";
    giveEquip({.id = 2301}, first_);
    EXPECT_TRUE(isEmpty("HeroEquipIntensify")) << "the hero has a weapon";
}

TEST_F(GearGuides, TheInlayGuideInlaysALevelAndClosesItsPopup) {
    using namespace forceGuide;
    const EquipPtr sword = giveEquip({.id = 2301}, first_);
    // The gems must be in the bag before the guide starts, because its list stays empty while they
    // do not fill a level.
    giveItem(122, 5);
    UIWindowMgr::forceGuide("HeroEquipInlay");
    follow(getName_MainButton_Button(E_g_function::battle_array));
    follow(getName_Lineup_Hero(first_->hero_id()));
    follow(getName_HeroInfo_heroEquipment("weapon"));
    follow(getName_FuncToggle(E_g_function::hero_equip_inlay));
    follow(getName_HeroEquipEducate_AutoInlay());
    // The new level raises a popup, and closing it is a step of the guide too.
    follow(getName_Loot_OKBtn());
    guideSteps::closeToTheTown(*this, 3);
    EXPECT_EQ(sword->inlayLevel(), 1);
}

TEST_F(GearGuides, TheInlayGuideWaitsForGemsThatFillALevel) {
    giveEquip({.id = 2301}, first_);
    // Two gems worth 10 each make 20, short of the first level; the larger ones added below make
    // up the rest.
    giveItem(121, 2);
    EXPECT_TRUE(isEmpty("HeroEquipInlay")) << "two small gems do not reach the first level";
    giveItem(122, 5);
    EXPECT_FALSE(isEmpty("HeroEquipInlay"));
}

}  // namespace
}  // namespace legions
