/*
 * Tests the inlay page, where gems that are tapped or held raise a worn piece's inlay value and,
 * with it, the level. A test puts a piece on with wear() and gives its gems before openPage(),
 * then compares the request that was sent, the gems left in the bag, the piece and the text on the
 * page. The page counts a stream of gems ahead of the server, so several tests watch that the two
 * agree after an answer or a refusal.
 */
#include <gmock/gmock.h>

#include "growth/gear/equip_educate_data.h"
#include "growth/growth_targets.h"
#include "heroes/gear/hero_equip_state.h"
#include "heroes/model/hero_state.h"
#include "protocol/messages/equipment_growth.h"
#include "support/game/hero_journey.h"
#include "ui/dialogs/ui_dlg_mgr.h"

namespace legions {
namespace {

constexpr uint16_t kSmallGem = 121;  // worth 10
constexpr uint16_t kLargeGem = 124;  // worth 1000
// Cells are numbered in the order of the gems, so gem 121 lies in cell 1 and gem 124 in cell 4.
const std::string kSmallCell = forceGuide::getName_HeroEquipEducate_Inlay_Gam(1);
const std::string kLargeCell = forceGuide::getName_HeroEquipEducate_Inlay_Gam(4);

class Inlay : public HeroJourney {
protected:
    Inlay() { hero_ = giveHero(13052, 30); }

    // Takes the record by value and sets just its id, so whatever else the caller fills in, such
    // as an inlay level, stays.
    EquipPtr wear(cs_hero_equip record) {
        record.id = 2401;
        return giveEquip(record, hero_);
    }

    void openPage() {
        open("UI_HeroEquipEducate",
             UI_HeroEquipEducate::Data(hero_, E_g_hero_equip_type::weapon, E_g_function::hero_equip_inlay));
        waitFor(kSmallCell);
    }

    uint32_t held(uint16_t gem) { return items().count(gem); }

    HeroPtr hero_;
};

TEST_F(Inlay, ATapUsesOneGemAndSendsItAlone) {
    const EquipPtr sword = wear({});
    giveItem(kSmallGem, 5);
    openPage();
    EXPECT_EQ(textOf("CurInlayLevel"), "0");
    tap(kSmallCell);
    settle();
    const auto sent = server.requests<cs_request_type::hero_equip_inlay>();
    // An assertion that stops the test, because the next lines read sent[0].
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].count, 1u);
    EXPECT_EQ(sent[0].item_id, kSmallGem);
    EXPECT_EQ(held(kSmallGem), 4u);
    EXPECT_EQ(sword->inlayValue(), 10u);
    // The text reads value, slash, need; the need is left open, as it belongs to the game's
    // content.
    EXPECT_THAT(textOf("ExpNum"), testing::StartsWith("10/"));
    EXPECT_FALSE(UIDlgMgr::isWaiting());
}

TEST_F(Inlay, HoldingUsesAStreamThatOneRequestCarriesOnRelease) {
    const EquipPtr sword = wear({});
    giveItem(kSmallGem, 50);
    openPage();
    hold(kSmallCell, 1.0f);
    settle();
    const auto sent = server.requests<cs_request_type::hero_equip_inlay>();
    ASSERT_EQ(sent.size(), 1u) << "the release sends, and the tap that ends the press adds nothing";
    // About ten gems go in a second, and the range leaves room for frame timing. The checks after
    // it use the count that was really sent: with 10 sent, 40 are left and the value is 100.
    EXPECT_GE(sent[0].count, 8u);
    EXPECT_LE(sent[0].count, 12u);
    EXPECT_EQ(held(kSmallGem), 50 - sent[0].count);
    EXPECT_EQ(sword->inlayValue(), 10 * sent[0].count);
}

TEST_F(Inlay, AStreamStopsAtTheGemThatFillsTheBarAndTheNewLevelShowsItsPopup) {
    const EquipPtr sword = wear({});
    giveItem(kLargeGem, 5);
    openPage();
    // Held far longer than one gem takes and with five in the bag, so a stream that ran on past
    // the full bar would show as a count above 1.
    hold(kLargeCell, 3.0f);
    waitFor("UI_StrongFeedback");
    const auto sent = server.requests<cs_request_type::hero_equip_inlay>();
    ASSERT_EQ(sent.size(), 1u) << "sent while the finger was still down, once";
    EXPECT_EQ(sent[0].count, 1u) << "one large gem fills the first level";
    EXPECT_GE(sword->inlayLevel(), 1) << "the server may take a large gem over several levels";
    EXPECT_EQ(held(kLargeGem), 4u);
}

TEST_F(Inlay, ARefusedInlayGivesTheGemsAndTheBarBack) {
    const EquipPtr sword = wear({});
    giveItem(kSmallGem, 3);
    openPage();
    // Applies to the next request of this type alone, which is why the second tap below goes
    // through.
    server.refuseNext(cs_request_type::hero_equip_inlay, cs_error::COMMON_TIPS_unknown_error);
    tap(kSmallCell);
    settle();
    EXPECT_EQ(sword->inlayValue(), 0u);
    EXPECT_THAT(textOf("ExpNum"), testing::StartsWith("0/"));
    EXPECT_THAT(textOf(kSmallCell), testing::HasSubstr("3"));
    EXPECT_FALSE(UIDlgMgr::isWaiting());
    tap(kSmallCell);
    settle();
    EXPECT_EQ(sword->inlayValue(), 10u) << "the page takes taps again";
}

TEST_F(Inlay, RefusalsAreToldAndSendNothing) {
    // An empty shown means that no message is expected; cell refers to one of the two names at the
    // top, which outlive the table.
    struct Case {
        cs_hero_equip piece;
        const std::string& cell;
        const char* shown;
    };
    giveItem(kSmallGem, 5);
    const Case cases[] = {
        {{.inlay_level = 4}, kSmallCell, "needs more stars"},
        {{}, kLargeCell, ""},  // none held: the cell takes no taps
        {{.inlay_level = 10}, kSmallCell, "highest inlay level"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cell);
        // Each round puts a new piece in the same slot; the window is closed at the end of a round
        // so that the next one opens on that new piece.
        const EquipPtr sword = wear(c.piece);
        openPage();
        tap(c.cell);
        if (*c.shown) waitForText(c.shown);
        settle();
        // The count is not reset between rounds, so a request sent in an earlier round would show
        // here as well.
        EXPECT_EQ(server.requestCount(cs_request_type::hero_equip_inlay), 0);
        EXPECT_EQ(sword->inlayValue(), 0u);
        closeWindow();
        settle();
    }
}

TEST_F(Inlay, TheNextColumnStopsWhereTheStarsStopTheLevels) {
    wear({.inlay_level = 7});
    openPage();
    EXPECT_FALSE(isShown("NextAttrPne")) << "level 7 is the last that a piece of no stars reaches";
    EXPECT_FALSE(showsText("Next")) << "no caption over an empty column";
    closeWindow();
    settle();
    wear({.inlay_level = 6});
    openPage();
    EXPECT_EQ(textOf("NextInlayLevel"), "7");
}

TEST_F(Inlay, AGemThatCanBeInlaidIntoAPieceOfTheLineUpHasItsRedDot) {
    // The fixture leaves the hero out of the line-up, and the dot is for pieces worn by those in
    // it.
    putInTheLineUp({hero_});
    wear({});
    giveItem(kSmallGem, 2);
    openPage();
    EXPECT_EQ(findAll("GamCell(Clone)/HintIcon").size(), 1u) << "only the gem held";
    // Settling after each tap lets one gem be used up before the next press, so two taps empty the
    // bag.
    for (int use = 0; use < 2; ++use) {
        tap(kSmallCell);
        settle();
    }
    ASSERT_EQ(held(kSmallGem), 0u);
    // The red dots are checked a few top-level nodes a frame, so the gem's goes within some frames.
    waitUntil([&] { return findAll("GamCell(Clone)/HintIcon").empty(); }, "the dot of the gem none are left of to go");
}

TEST_F(Inlay, OneTapInlaysALevelFromThePlayersGems) {
    const EquipPtr sword = wear({});
    // Enough for a level: 100 gems worth 10 make 1000, the worth of the one large gem that fills
    // the first level in the test above. How many are really used is left open.
    giveItem(kSmallGem, 100);
    openPage();
    tap(forceGuide::getName_HeroEquipEducate_AutoInlay());
    waitFor("UI_StrongFeedback");
    EXPECT_EQ(sword->inlayLevel(), 1);
    EXPECT_LT(held(kSmallGem), 100u);
}

}  // namespace
}  // namespace legions
