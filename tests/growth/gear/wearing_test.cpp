/*
 * Checks how equipment and treasures are listed, put on, taken off and described. The fixture
 * opens the list for a slot and reads the shown pieces back from the names and places of their
 * cells, so order is tested as the player sees it. What is put on or taken off is then checked on
 * the heroes' slots after the server has answered. The last tests open the details window by
 * itself, one of them reading the drawn pixels.
 */
#include <gmock/gmock.h>

#include "engine/platform/display.h"
#include "engine/text/label.h"
#include "growth/gear/equipment_details_data.h"
#include "growth/gear/wear_equipment_util.h"
#include "growth/growth_targets.h"
#include "heroes/heroes_targets.h"
#include "heroes/model/hero_state.h"
#include "player/items/item_hooks.h"
#include "support/engine/text_check.h"
#include "support/game/hero_journey.h"
#include "ui/sound/ui_sound_mgr.h"

namespace legions {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// The confirming button has this one name in the equipment list and the treasure list, so waiting
// for it tells that either has opened.
const std::string kOk = forceGuide::getName_HeroEquipWear_BtnOK();

class Wearing : public HeroJourney {
protected:
    EquipPtr give(uint16_t id, const HeroPtr& wearer = nullptr) { return giveEquip({.id = id}, wearer); }

    static std::string cellOf(uint16_t id) { return forceGuide::getName_HeroEquipWearCell(id); }

    /// The ids of the listed pieces, in their order.
    std::vector<uint16_t> listed() const {
        // The cell name of id 0 without its last character is the part that the names share. What
        // follows it in a cell's name is the id: the cell of 2203 ends in "2203", which is read
        // back as a number below. This holds as long as the id stands last in the name.
        const std::string prefix = cellOf(0).substr(0, cellOf(0).size() - 1);
        std::vector<const Node*> cells;
        // Hidden cells and the empty ones that pad the grid are passed over, the latter because
        // their names lack the prefix.
        for (const Node* cell : find("UI_HeroEquipWear/Scroller/cells")->children()) {
            if (cell->activeSelf() && cell->name().starts_with(prefix)) cells.push_back(cell);
        }
        // Rows from the top, and left to right.
        std::ranges::sort(cells, [](const Node* a, const Node* b) {
            // A greater y is higher on the screen. Cells of one row must have exactly the same y,
            // or x would not decide between them.
            const Vec3 pa = a->position(), pb = b->position();
            return pa.y != pb.y ? pa.y > pb.y : pa.x < pb.x;
        });
        std::vector<uint16_t> ids;
        for (const Node* cell : cells)
            ids.push_back(static_cast<uint16_t>(std::stoi(cell->name().substr(prefix.size()))));
        return ids;
    }

    void tapCell(uint16_t id) { tap(cellOf(id) + "/ItemCell"); }

    // The button is waited for even when nothing can be listed, so an empty list must have it too.
    void openFor(const HeroPtr& hero, E_g_hero_equip_type slot) {
        WearEquipmentUtil::OpenWearEquip(hero, slot);
        waitFor(kOk);
    }
};

TEST_F(Wearing, AWeaponMustSuitTheHerosWayOfFightingAndArmourNeedNot) {
    const HeroPtr tactician = giveHero(15003);
    for (const uint16_t id : {2201, 2205, 2305, 2203, 2206}) give(id);
    // Of the five pieces two are offered as weapons and one as armour; 2201 and 2206 must turn up
    // in neither list.
    openFor(tactician, E_g_hero_equip_type::weapon);
    EXPECT_THAT(listed(), ElementsAre(2305, 2205));
    closeWindow();
    openFor(tactician, E_g_hero_equip_type::armour);
    EXPECT_THAT(listed(), ElementsAre(2203));
}

TEST_F(Wearing, WhatAnotherWearsComesFirstAndIsTakenFromThem) {
    const HeroPtr hero = giveHero(15001);
    const HeroPtr other = giveHero(15002);
    give(2203, hero);
    const EquipPtr taken = give(2303, other);
    give(2403);
    give(2503);
    openFor(hero, E_g_hero_equip_type::armour);
    // 2303 stands before 2503 because another hero wears it; the free pieces follow from the
    // higher id to the lower.
    EXPECT_THAT(listed(), ElementsAre(2303, 2503, 2403)) << "the hero's own piece is left out";
    // Nothing has been tapped yet: the first cell is chosen on opening, and the button's words
    // follow the chosen piece.
    EXPECT_EQ(textOf(kOk), "Take and Wear");
    EXPECT_THAT(textOf("DetailsPne"), HasSubstr("Worn by"));

    tapCell(2403);
    EXPECT_EQ(textOf(kOk), "OK");
    EXPECT_THAT(textOf("DetailsPne"), Not(HasSubstr("Worn by")));
    tapCell(2303);
    tap(kOk);
    settle();
    EXPECT_FALSE(isShown("UI_HeroEquipWear"));
    EXPECT_TRUE(UISoundMgr::GetSound("ui_Com_equip")) << "the sound of wearing is there";
    EXPECT_EQ(hero->equipStates().at(E_g_hero_equip_type::armour), taken);
    // The other hero's slot is expected to stay in place with a null piece, not to vanish from his
    // slots.
    EXPECT_EQ(other->equipStates().at(E_g_hero_equip_type::armour), nullptr);
}

TEST_F(Wearing, AGridOfSevenPiecesIsPaddedToThirtyCellsWithTheFirstChosen) {
    const HeroPtr hero = giveHero(15001);
    for (int i = 0; i < 7; ++i) give(2204);
    openFor(hero, E_g_hero_equip_type::shoes);
    // The padding cells are named ListItem and the filled ones by their id, so 23 of the former
    // and 7 of the latter make 30. The seven pieces share one id and so one cell name, which is
    // why they are counted and not looked up.
    EXPECT_EQ(findAll("UI_HeroEquipWear/ListItem").size() + listed().size(), 30u);
    EXPECT_EQ(listed().size(), 7u);
    EXPECT_TRUE(isShown("EquipDetails/Info"));
    EXPECT_THAT(textOf("DetailsPne"), HasSubstr("Recruit's Boots"));
}

TEST_F(Wearing, APieceGainedBehindTheSourcesIsListedWhenTheyClose) {
    const HeroPtr hero = giveHero(15001);
    openFor(hero, E_g_hero_equip_type::armet);
    EXPECT_TRUE(showsText("You have no equipment for this slot."));
    EXPECT_FALSE(isShown("DetailsPne"));
    tapText("Get More");
    waitFor("UI_SourceTrace");
    // The piece arrives while the window of sources lies on top. The list below takes it in once
    // that window is closed.
    give(2302);
    EXPECT_THAT(listed(), ElementsAre()) << "the list is covered";
    closeWindow();
    waitFor(cellOf(2302));
    EXPECT_FALSE(showsText("You have no equipment for this slot."));
    EXPECT_TRUE(isShown("DetailsPne"));
}

TEST_F(Wearing, TakingOffSendsTheWornPieceAgainAndItComesOff) {
    const HeroPtr hero = giveHero(15001);
    const EquipPtr boots = give(2204, hero);
    const TreasurePtr horn = giveTreasure(3401, hero);
    ASSERT_EQ(hero->equipStates().at(E_g_hero_equip_type::shoes), boots);
    // Both requests go out before either answer is awaited, so the two must not disturb each
    // other.
    WearEquipmentUtil::DemountEquip(hero, boots);
    WearEquipmentUtil::DemountTreasure(hero, horn);
    settle();
    EXPECT_EQ(hero->equipStates().at(E_g_hero_equip_type::shoes), nullptr);
    EXPECT_EQ(hero->weaponStates().at(E_g_hero_magic_weapon_slot::slot1), nullptr);
    EXPECT_FALSE(boots->isOnHero() || horn->isOnHero());
}

TEST_F(Wearing, ATreasureListOffersOnlyWhatFitsTheSlot) {
    const HeroPtr hero = giveHero(15001);
    giveTreasure(3401, hero);
    giveTreasure(3401);
    giveTreasure(3402);
    WearEquipmentUtil::OpenWearTreasure(hero, E_g_hero_magic_weapon_slot::slot1);
    waitFor(kOk);
    // Three treasures exist: the worn 3401, a spare one and a 3402. One of them is offered.
    EXPECT_EQ(findAll("UI_HeroEquipWear/ItemCell").size(), 1u);
    EXPECT_THAT(textOf("DetailsPne"), HasSubstr("Level"));
    tap(kOk);
    settle();
    EXPECT_TRUE(hero->weaponStates().at(E_g_hero_magic_weapon_slot::slot1) != nullptr);
}

TEST_F(Wearing, TheDetailsOfAPieceShowItsLevelsStarsSuitAndWearer) {
    const HeroPtr hero = giveHero(15001);
    const EquipPtr worn = give(2401, hero);
    ItemHooks::openEquipDetails(2201, true);
    waitFor("UI_HeroEquipmentDetails");
    EXPECT_TRUE(showsText("Inlay level"));
    EXPECT_FALSE(showsText("Stars")) << "stars are not open";
    EXPECT_FALSE(isShown("EquipedHeroName")) << "a piece as the table has it is nobody's";
    EXPECT_FALSE(isShown("SuitPanel"));
    closeWindow();

    open("UI_HeroEquipmentDetails", UI_HeroEquipmentDetails::EquipData(worn, false));
    EXPECT_EQ(textOf("EquipedHeroName"), "Worn by " + hero->name());
    EXPECT_TRUE(showsText("Tiger Set"));
    EXPECT_FALSE(isShown("TraceButton"));
    closeWindow();

    // Another player's piece, worn by his own hero, as a shared link shows it.
    auto others = std::make_shared<HeroEquipState>(nullptr, cs_hero_equip{.guid = 77, .id = 2401});
    // No hero of the player has this guid. The suit can still be named from the piece's id, but
    // there is no wearer's name to show.
    others->setWearer(987'654);
    open("UI_HeroEquipmentDetails", UI_HeroEquipmentDetails::EquipData(others, false));
    EXPECT_TRUE(showsText("Tiger Set"));
    EXPECT_FALSE(isShown("EquipedHeroName")) << "his hero is none of the player's";
}

TEST_F(Wearing, ASuitsNameFadesFromItsRaritysBrightColourToItsDarkOne) {
    ItemHooks::openEquipDetails(2501, true);
    waitFor("UI_HeroEquipmentDetails");
    settle();
    const std::optional<Rect> ink = inkOf(*find("SuitName")->find<Label>());
    // Without ink there is no rectangle to measure, so the test must stop here before it is read.
    ASSERT_TRUE(ink) << "the suit's name is drawn";
    const Picture frame = Display::screenshot();
    // The upper and lower 30 percent of the ink are compared and the middle is left out. The
    // margin of 30 keeps small differences in drawing from passing as a fade.
    EXPECT_GT(brightestIn(frame, *ink, 0, 0.3f), brightestIn(frame, *ink, 0.7f, 1) + 30)
        << "the top of the name is brighter than its foot";
}

}  // namespace
}  // namespace legions
