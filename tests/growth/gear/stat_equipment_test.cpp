/*
 * Tests the equipment and treasure slots on the hero's details: the hints on empty slots, the
 * buttons that wear, take off and raise all at once, and the mastery briefs and window. The
 * fixture's hero starts with nothing on; a test gives pieces to him or to the bag, mostly before
 * openDetails(), and then taps. slot() names a slot's node, and the children of that node tell
 * what the slot shows. A hero who is not the player's own is covered as well, whose page must
 * offer no actions.
 */
#include <gmock/gmock.h>

#include "engine/graphics/sprite.h"
#include "engine/ui/canvas/alpha_group.h"
#include "engine/ui/canvas/image.h"
#include "growth/details/hero_details_data.h"
#include "growth/growth_targets.h"
#include "heroes/gear/hero_gear.h"
#include "heroes/gear/hero_wearing.h"
#include "heroes/model/hero_state.h"
#include "support/game/hero_journey.h"
#include "ui/dialogs/ui_dlg_mgr.h"

namespace legions {
namespace {

constexpr uint16_t kBlue = 13052;
constexpr uint16_t kTactician = 13048;

class StatEquipment : public HeroJourney {
protected:
    StatEquipment() {
        hero_ = giveHero(kBlue, 30);
        putInTheLineUp({hero_});
    }

    static std::string slot(const char* name) { return forceGuide::getName_HeroInfo_heroEquipment(name); }

    void openDetails(const HeroPtr& hero) {
        open("UI_HeroDetails", UI_HeroDetails::Data(hero));
        waitFor(slot("weapon"));
    }

    // Without a wearer the piece stays in the bag, where it can fit an empty slot.
    EquipPtr give(uint16_t id, const HeroPtr& wearer = nullptr) { return giveEquip({.id = id}, wearer); }

    HeroPtr hero_;
};

TEST_F(StatEquipment, AnEmptySlotBreathesWhenSomethingFitsAndATapWearsIt) {
    // A free sword and a free helmet: the weapon slot has something to offer, while nothing in the
    // bag fits the feet. The two hints exclude each other on the weapon slot.
    give(2201);
    give(2302);
    openDetails(hero_);
    EXPECT_TRUE(isShown(slot("weapon") + "/WearHintIcon")) << "a free sword fits";
    EXPECT_FALSE(isShown(slot("weapon") + "/GetHintIcon"));
    EXPECT_TRUE(isShown(slot("shoes") + "/GetHintIcon")) << "nothing fits the shoes";

    tap(slot("weapon"));
    waitFor(forceGuide::getName_HeroEquipWear_BtnOK());
    tap(forceGuide::getName_HeroEquipWear_BtnOK());
    settle();
    ASSERT_NE(hero_->equipStates().at(E_g_hero_equip_type::weapon), nullptr);
    EXPECT_TRUE(isShown(slot("weapon") + "/EquipLoader")) << "the slot shows the sword";
    EXPECT_FALSE(isShown(slot("weapon") + "/WearHintIcon"));
}

TEST_F(StatEquipment, OneKeyWearsTheRestAndTakesAllOff) {
    // The weapon is already on, so the button has the helmet, the mail and the treasure left to
    // put on.
    give(2201, hero_);
    give(2302);
    give(2303);
    giveTreasure(3401);
    openDetails(hero_);
    tap("BtnAutoWear");
    settle();
    EXPECT_NE(hero_->equipStates().at(E_g_hero_equip_type::armet), nullptr);
    EXPECT_NE(hero_->equipStates().at(E_g_hero_equip_type::armour), nullptr);
    EXPECT_NE(hero_->weaponStates().at(E_g_hero_magic_weapon_slot::slot1), nullptr);
    EXPECT_FALSE(UIDlgMgr::isWaiting());

    tap("BtnAutoUnWear");
    settle();
    EXPECT_FALSE(hero_->growth<HeroWearing>().canghostDownWear()) << "nothing is worn";
    EXPECT_FALSE(isShown(slot("weapon") + "/EquipLoader"));
}

TEST_F(StatEquipment, OneKeyLevelUpRaisesTheMasteryOrTellsOfMoney) {
    std::vector<EquipPtr> pieces;
    // One level short of the 10 that mastery asks of all four pieces, so the smallest rise that
    // counts is a single level each.
    for (const uint16_t id : {2201, 2202, 2203, 2204}) pieces.push_back(giveEquip({.id = id, .level = 9}, hero_));
    setResource(E_g_res_type::money, 0);
    openDetails(hero_);
    tap("BtnAutoLevelup");
    waitForText("money");
    // Closes what told of the money, so that the button on the details beneath can be tapped
    // again.
    closeWindow();

    setResource(E_g_res_type::money, 10'000'000);
    tap("BtnAutoLevelup");
    waitForText("Intensify mastery reaches level");
    for (const EquipPtr& piece : pieces) EXPECT_GE(piece->level(), 10);
}

TEST_F(StatEquipment, TheMasteryBriefsShowAReachedMasteryAndFollowItsRise) {
    for (const uint16_t id : {2201, 2202, 2203, 2204}) giveEquip({.id = id, .level = 9}, hero_);
    giveTreasure(3401, hero_, 5);
    // The second treasure is at the level needed but lies in the bag. Wearing it is therefore all
    // that the treasure mastery lacks, and BtnAutoWear completes the pair.
    giveTreasure(3402, nullptr, 5);
    openDetails(hero_);
    const auto seen = [this](const char* brief) {
        // A brief is hidden by fading its Content to alpha 0, so the alpha is read here and
        // anything above 0 counts as seen.
        return find(std::string(brief) + "/Content")->get<AlphaGroup>().alpha() > 0;
    };
    EXPECT_FALSE(seen("IntensifyMastery")) << "no piece has reached level 10 yet";
    EXPECT_FALSE(seen("TreasureMastery")) << "one treasure is missing";

    tap("BtnAutoWear");
    settle();
    EXPECT_TRUE(seen("TreasureMastery")) << "both treasures are at level 5 now";
    // textOf() joins the texts under the node with spaces, so the title and the four properties
    // are compared in one string.
    EXPECT_EQ(textOf("TreasureMastery"),
              "Treasure Level Mastery Lv. 1 Health： +200 Attack： +20 Defence： +10 Spell Defence： +10");

    // Enough to carry the pieces through several mastery levels at one tap; the popup names the
    // level reached at the end, 5.
    setResource(E_g_res_type::money, 10'000'000);
    tap("BtnAutoLevelup");
    waitForText("Intensify mastery reaches level 5");
    // The popup has to be closed before the brief beneath it is looked at.
    tapText("OK");
    settle();
    EXPECT_TRUE(seen("IntensifyMastery"));
    EXPECT_EQ(textOf("IntensifyMastery"),
              "Intensify Mastery Lv. 5 Health： +1000 Attack： +100 Defence： +50 Spell Defence： +50");
}

TEST_F(StatEquipment, MasteryNeedsAFullSetAndGreysTheKindsOfTheOther) {
    // Both sets are one short, three pieces of four and one treasure of two, so the window has no
    // kind that it could open with.
    for (const uint16_t id : {2201, 2202, 2203}) give(id, hero_);
    giveTreasure(3401, hero_);
    openDetails(hero_);
    tap("ButtonEquipMastery");
    waitForText("Wear all four pieces of equipment or both treasures first.");

    // Given while the details are open: the same button must now take the full set into account.
    give(2204, hero_);
    tap("ButtonEquipMastery");
    waitFor("UI_HeroEquipMastery");
    EXPECT_TRUE(showsText("When all 4 pieces reach Intensify level 10, the mastery rises to level 1."));
    // Each piece shows its own level against the one needed, and all four were given at level 0.
    EXPECT_EQ(textOf("EquipContainer"),
              "Recruit's Sword 0/10 Recruit's Helmet 0/10 Recruit's Mail 0/10 Recruit's Boots 0/10");
    // The treasures are still one short, so the tab is refused and the equipment's text has to
    // stay in place.
    tapText("Treasure Level");
    waitForText("Wear both treasures first.");
    EXPECT_TRUE(showsText("When all 4 pieces reach Intensify level 10, the mastery rises to level 1."))
        << "the kind stays";
}

TEST_F(StatEquipment, AnotherTacticiansEmptyWeaponSlotShowsAFanAndNoButtons) {
    const HeroPtr tactician = giveHero(kTactician);
    // The copy is not among the player's own heroes, which makes the page treat it as another
    // player's.
    const HeroPtr copy = tactician->Copy(false);
    openDetails(copy);
    EXPECT_FALSE(isShown("BtnAutoWear") || isShown("BtnAutoLevelup") || isShown("BtnAutoUnWear"));
    Node& backdrop = *find(slot("weapon") + "/EquipCellBackdrop");
    // The weapon slot's backdrop goes by the hero's way of fighting, so the sprite's name is
    // compared.
    EXPECT_EQ(backdrop.get<Image>().sprite()->name(), "equipement_weapon_s_atk");
    EXPECT_EQ(find(slot("armour") + "/EquipCellBackdrop")->get<Image>().sprite()->name(), "equipement_armour");
    for (const char* name : {"weapon", "armet", "armour", "shoes"})
        EXPECT_FALSE(isShown(slot(name) + "/GetHintIcon")) << name << ": no \"+\" offers to fill a slot of his";
    // #0 picks the first of several nodes with the same name, here the first treasure slot.
    EXPECT_FALSE(isShown("TreasureContainer/HeroEquipCell(Clone)#0/GetHintIcon"));
    tap(slot("weapon"));
    settle();
    EXPECT_FALSE(isShown("UI_HeroEquipWear")) << "a hero that is not the player's own takes no taps";
}

}  // namespace
}  // namespace legions

namespace legions {
namespace {

// The unnamed namespace opened again here is the same one within this source, so StatEquipment is
// still the fixture defined above.
TEST_F(StatEquipment, AWornTreasureOpensItsEducationWindow) {
    const TreasurePtr horn = giveTreasure(3401, hero_);
    openDetails(hero_);
    // The loader is the picture inside the slot, which is there to be tapped because the treasure
    // is worn.
    tap("TreasureContainer/HeroEquipCell(Clone)#0/EquipLoader");
    waitFor("UI_HeroTreasureEducate");
    EXPECT_TRUE(showsText("Auto Add")) << "at the promote page";
}

}  // namespace
}  // namespace legions
