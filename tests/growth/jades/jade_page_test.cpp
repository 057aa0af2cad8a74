/*
 * Plays the page where a hero's holes are opened and filled with jades, and the windows for
 * opening a hole and for compounding. The fixture puts the hero's holes and the diamonds into the
 * state a test needs, then walks to the window in question by taps. Successes are checked on the
 * client's holes and items, and on the server's diamonds. For refusals decided before anything is
 * sent, the server's count of requests must stay at zero.
 */
#include <gmock/gmock.h>

#include "core/text/string_util.h"
#include "engine/ui/controls/toggle.h"
#include "growth/education/hero_educate_data.h"
#include "growth/growth_targets.h"
#include "heroes/gear/hero_magic_item_hole_state.h"
#include "heroes/model/hero_state.h"
#include "player/player_targets.h"
#include "support/game/hero_journey.h"
#include "ui/dialogs/ui_dlg_mgr.h"

namespace legions {
namespace {

constexpr uint16_t kChisel = 110;
constexpr uint16_t kLifeJade = 441;
constexpr uint16_t kLifeJade2 = 442;
constexpr uint16_t kMightJade = 411;

using Hole = E_g_hero_magic_item_hole_type;

class JadePage : public HeroJourney {
protected:
    JadePage() { hero_ = giveHero(13052, 30, 4); }

    void openPage() {
        open("UI_HeroEducate", UI_HeroEducate::Data(hero_, E_g_function::hero_magic_item));
        waitFor("Container");
    }

    // Cells count from 0 but holes from 1, so cell(0) shows hole_1 and cell(1) shows hole_2.
    static std::string cell(int index) { return "Container/UI_HeroMagicItem_ItemState#" + std::to_string(index); }

    HeroMagicItemHoleState hole(Hole type) const { return hero_->magicItem().at(type); }

    // Opens the holes from the first up to the count. The first hole's jade is written in any
    // case, so without a second argument that hole is left empty.
    void openHoles(int count, uint16_t jadeInFirst = 0) {
        change(hero_->hero_guid(), [&](cs_hero& record) {
            for (int i = 0; i < count; ++i) record.magic_item.at(i).is_unlock = true;
            record.magic_item.at(0).jade_id = jadeInFirst;
        });
    }

    /// With the first hole open and empty, taps the compound button of the jade that the hole offers first.
    void tapCompoundOfFirstHole() {
        // The hole must be open before the page is, since a locked one shows no plus. The jades a
        // test needs must be in the bag by then too, as the list's first one is what the compound
        // button acts on.
        openHoles(1);
        openPage();
        tap(cell(0) + "/Plus");
        waitFor("MagicItemDetails/BtnCompound");
        tap("MagicItemDetails/BtnCompound");
    }

    /// The same, until the compound window stands open.
    void openCompound() {
        tapCompoundOfFirstHole();
        waitFor("UI_HeroMagicItem_Compound");
    }

    /// Both on the client and on the server.
    void setDiamonds(uint32_t diamonds, uint32_t real) {
        // The two sides have to agree: the client judges by its own amounts whether diamonds are
        // short, while the payment is taken from the server's.
        account().state.diamond = diamonds;
        account().state.diamond_real = real;
        setResource(E_g_res_type::diamond, diamonds);
        setResource(E_g_res_type::diamond_real, real);
    }

    HeroPtr hero_;
};

TEST_F(JadePage, AHoleIsOpenedAJadeSetAndTwoCompounded) {
    giveItem(kChisel, 3);
    giveItem(kLifeJade, 4);
    openPage();
    EXPECT_TRUE(isShown(cell(0) + "/LockedPanel"));
    EXPECT_FALSE(isShown(cell(0) + "/Plus"));
    EXPECT_FALSE(isShown(cell(0) + "/BonusName"));

    tap(cell(0) + "/LockedPanel");
    waitFor("UI_HeroMagicItem_Dispelling");
    // The dialog picks the way of paying itself: chisels if there are enough of them, otherwise
    // diamonds.
    EXPECT_TRUE(find("UI_HeroMagicItem_Dispelling/ItemToggle")->get<Toggle>().isOn()) << "the chisels suffice";
    tapText("Open");
    waitUntilGone("UI_HeroMagicItem_Dispelling");
    EXPECT_TRUE(hole(Hole::hole_1).isUnlock());
    // One chisel of the three has been spent.
    EXPECT_EQ(items().count(kChisel), 2u);
    EXPECT_TRUE(isShown(cell(0) + "/OpenEffect"));
    EXPECT_TRUE(isShown(cell(0) + "/Plus"));

    tap(cell(0) + "/Plus");
    waitFor(forceGuide::getName_HeroEquipWear_BtnOK());
    tap(forceGuide::getName_HeroEquipWear_BtnOK());
    // The client's hole changes when the server's answer arrives, so this is waited for before the
    // page is looked at.
    waitUntil([&] { return hole(Hole::hole_1).jadeId() == kLifeJade; }, "the jade to be set");
    settle();
    EXPECT_EQ(textOf(cell(0) + "/BonusValue"), "+200");
    EXPECT_TRUE(isShown(cell(0) + "/SwapEffect"));

    tap(cell(0) + "/JadeIcon");
    waitFor("UI_HeroMagicItem_Details");
    tapText("Change");
    waitFor(forceGuide::getName_HeroEquipWear_BtnOK());
    tap("MagicItemDetails/BtnCompound");
    waitFor("UI_HeroMagicItem_Compound");
    // One of the four jades sits in the hole, which leaves three in the bag, enough for one of the
    // next level.
    EXPECT_EQ(textOf("UI_HeroMagicItem_Compound/Chg"), "1");
    tap("UI_HeroMagicItem_Compound/Actions/MainBtn");
    // The loot window has to be confirmed before the compound window goes away.
    waitFor(forceGuide::getName_Loot_OKBtn());
    tap(forceGuide::getName_Loot_OKBtn());
    waitUntilGone("UI_HeroMagicItem_Compound");
    EXPECT_EQ(items().count(kLifeJade2), 1u);
    // All three jades from the bag went into the new one. The one in the hole is not counted among
    // the items.
    EXPECT_EQ(items().count(kLifeJade), 0u);
}

TEST_F(JadePage, AHoleShortOfDiamondsOffersRealOnes) {
    openHoles(1);
    setDiamonds(0, 500);
    openPage();
    tap(cell(1) + "/LockedPanel");
    waitFor("UI_HeroMagicItem_Dispelling");
    EXPECT_TRUE(find("UI_HeroMagicItem_Dispelling/ResourceToggle")->get<Toggle>().isOn()) << "no chisels";
    tapText("Open");
    waitForText("You are short of diamonds. Pay 200");
    tapText("Yes");
    waitUntilGone("UI_HeroMagicItem_Dispelling");
    EXPECT_TRUE(hole(Hole::hole_2).isUnlock());
    // The hole costs 200. With no plain diamonds at all, the whole price comes out of the real
    // ones: 500 - 200 = 300.
    EXPECT_EQ(account().state.diamond_real, 300u);
}

TEST_F(JadePage, RefusalsAreTold) {
    openHoles(2, kLifeJade);
    giveItem(kLifeJade, 1);
    openPage();
    tapText("Take All Out");
    settle();
    EXPECT_EQ(hole(Hole::hole_1).jadeId(), 0);

    tapText("Take All Out");
    waitForText("The hero holds no jade.");

    // The jade is put back into the first hole, so that choosing the same kind for the second one
    // meets the rule that a hero holds one of a kind.
    change(hero_->hero_guid(), [](cs_hero& record) { record.magic_item.at(0).jade_id = kLifeJade; });
    tap(cell(1) + "/Plus");
    waitFor(forceGuide::getName_HeroEquipWear_BtnOK());
    tap(forceGuide::getName_HeroEquipWear_BtnOK());
    waitForText("Another setting of this hero holds a jade of that kind.");
    EXPECT_TRUE(isShown(forceGuide::getName_HeroEquipWear_BtnOK())) << "the list stays for another choice";
    EXPECT_EQ(server.requestCount(cs_request_type::hero_magic_item_set_jade), 0);
}

TEST_F(JadePage, SetBestFillsTheOpenHolesAndRefusesWithoutBetterJades) {
    openHoles(2);
    // Two different kinds are needed to fill both holes, because a hero cannot hold the same kind
    // twice. Which jade goes into which hole is left open. Once both are set the bag has nothing
    // better, and the second try is refused.
    giveItem(kLifeJade, 1);
    giveItem(kMightJade, 1);
    openPage();
    tapText("Set Best");
    settle();
    EXPECT_NE(hole(Hole::hole_1).jadeId(), 0);
    EXPECT_NE(hole(Hole::hole_2).jadeId(), 0);
    tapText("Set Best");
    waitForText("You have no better jade for the open settings.");
}

TEST_F(JadePage, AnEmptyListOffersTheSourceOfJades) {
    openHoles(1);
    openPage();
    tap(cell(0) + "/Plus");
    waitForText("You have no jade.");
    tapText("Get More");
    waitFor("UI_SourceTrace");
}

TEST_F(JadePage, TheHighestJadeCannotBeCompounded) {
    giveItem(445, 1);
    // This stops at the tap, because the compound window does not open for such a jade and waiting
    // for it would fail.
    tapCompoundOfFirstHole();
    waitForText("This jade is of the highest level.");
}

TEST_F(JadePage, ADroppedUnlockLowersTheWaitingScreen) {
    giveItem(kChisel, 3);
    openPage();
    tap(cell(0) + "/LockedPanel");
    waitFor("UI_HeroMagicItem_Dispelling");
    // The refusal is arranged just before the tap that sends the request, so it meets the unlock
    // itself.
    server.refuseNext(cs_request_type::hero_magic_item_hole_unlock, cs_error::COMMON_TIPS_invalid_request);
    tapText("Open");
    settle();
    EXPECT_FALSE(UIDlgMgr::isWaiting());
    EXPECT_TRUE(isShown("UI_HeroMagicItem_Dispelling")) << "only success closes it";
    EXPECT_FALSE(hole(Hole::hole_1).isUnlock());
}

}  // namespace
}  // namespace legions

namespace legions {
namespace {

TEST_F(JadePage, TooFewJadesStillOpenTheCompoundWhichRefuses) {
    giveItem(kLifeJade, 2);
    openCompound();
    // Two jades make nothing, yet the window still proposes 1; the refusal comes with the button.
    EXPECT_EQ(textOf("UI_HeroMagicItem_Compound/Chg"), "1");
    tap("UI_HeroMagicItem_Compound/Actions/MainBtn");
    waitForText("You have too few of this jade to compound.");
    EXPECT_EQ(server.requestCount(cs_request_type::magic_jade_compound), 0);
}

TEST_F(JadePage, ACompoundShortOfItsPriceIsToldWithWhatIsShortAndNotSent) {
    const g_hero_magic_item_jade& jade = g_hero_magic_item_jade_k.at(kLifeJade);
    // A price of zero would make the subtraction below wrap round to a huge amount, and nothing
    // would be short.
    ASSERT_GT(jade.compound_need_res_value, 0u);
    // One jade more than a compound takes, so that the price is the one thing missing.
    giveItem(kLifeJade, jade.compose_num + 1);
    const auto price = E_g_res_type{jade.compound_need_res_type};
    setResource(price, jade.compound_need_res_value - 1);
    openCompound();
    tap("UI_HeroMagicItem_Compound/Actions/MainBtn");
    // The resource's name is taken from the tables like the price, so the test still holds when
    // either is changed there.
    waitForText("Not enough " + StringUtil::ToLocal(g_res_type_k.at(price).name) + ".");
    settle();
    EXPECT_FALSE(UIDlgMgr::isWaiting());
    EXPECT_EQ(server.requestCount(cs_request_type::magic_jade_compound), 0);
}

TEST_F(JadePage, SetBestWithOnlyLockedHolesIsRefused) {
    giveItem(kLifeJade, 1);
    // A jade is in the bag but no hole is open to take it, which is answered with the same words
    // as having no better jade.
    openPage();
    tapText("Set Best");
    waitForText("You have no better jade for the open settings.");
}

}  // namespace
}  // namespace legions
