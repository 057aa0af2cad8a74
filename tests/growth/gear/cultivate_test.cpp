/*
 * These journeys cover the cultivation page of a hero's weapon, where ore, or ore and diamonds,
 * buys rolls of its properties. A test puts a weapon on the fixture's hero, gives ore where rolls
 * are paid for, opens the page and rolls one or several times, then compares the request sent, the
 * ore left, the piece's state and the screen. One roll waits on the piece until it is saved, while
 * several are shown one after another with marks on those kept. The weapon must be worn before the
 * page opens, as the page is opened for the hero's weapon slot.
 */
#include <gmock/gmock.h>

#include "growth/gear/equip_educate_data.h"
#include "heroes/gear/hero_equip_state.h"
#include "heroes/model/hero_state.h"
#include "protocol/messages/equipment_growth.h"
#include "support/game/hero_journey.h"
#include "ui/dialogs/ui_dlg_mgr.h"

namespace legions {
namespace {

using Prop = E_g_battle_prop;
constexpr uint16_t kOre = 103;

class Cultivate : public HeroJourney {
protected:
    Cultivate() { hero_ = giveHero(13052, 30); }

    // The id is set here whatever the caller passes, so a record needs to name only what differs
    // from a fresh piece, such as earlier gains or the number of rolls already paid.
    EquipPtr wear(cs_hero_equip record = {}) {
        record.id = 2401;
        return giveEquip(record, hero_);
    }

    void openPage() {
        open("UI_HeroEquipEducate",
             UI_HeroEquipEducate::Data(hero_, E_g_hero_equip_type::weapon, E_g_function::hero_equip_cultivate));
        waitFor("ButtonCultivate");
    }

    // Takes the entry by its visible text. The count has to be chosen first where a test needs the
    // options for what to keep, which a single roll does not have.
    void chooseRolls(const std::string& shown) {
        tap("CountOption");
        tapText(shown);
        settle();
    }

    HeroPtr hero_;
};

TEST_F(Cultivate, OneRollWaitsToBeSavedAndTheSavedValuesShine) {
    const EquipPtr sword = wear();
    giveItem(kOre, 50);
    openPage();
    EXPECT_FALSE(isShown("SaveOption")) << "a single roll has nothing to keep";
    EXPECT_FALSE(isShown("ButtonRebirth"));
    tap("ButtonCultivate");
    settle();
    const auto sent = server.requests<cs_request_type::hero_equip_cultivate>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_TRUE(sent[0].isPowerup_save);
    // One roll costs 5 ore: 50 - 5 = 45.
    EXPECT_EQ(items().count(kOre), 45u);
    EXPECT_TRUE(isShown("ButtonRebirth"));
    ASSERT_TRUE(sword->IsUnsave()) << "this server's first roll of a new piece always gains";
    EXPECT_TRUE(isShown("ButtonSave"));
    // The roll button gives way only to a result that has to be saved; with any other unsaved
    // result both buttons stand side by side.
    EXPECT_EQ(isShown("ButtonCultivate"), !sword->IsForceSave()) << "a roll that only gains must be saved first";
    // Copied before the save, after which the piece has no unsaved values left to compare with.
    const PropertyMap unsaved = sword->propertyCultivateUnsave();

    tap("ButtonSave");
    settle();
    EXPECT_FALSE(sword->IsUnsave());
    EXPECT_EQ(sword->propertyCultivate().valueOr0(Prop::critical), unsaved.valueOr0(Prop::critical));
    EXPECT_FALSE(isShown("ButtonSave"));
    EXPECT_TRUE(isShown("ButtonCultivate"));
}

TEST_F(Cultivate, FiveRollsShowOneAfterAnotherWithTheirKeptMarks) {
    const EquipPtr sword = wear();
    giveItem(kOre, 50);
    openPage();
    chooseRolls("5 rolls");
    EXPECT_TRUE(isShown("SaveOption"));
    tap("ButtonCultivate");
    waitFor("AttrRoll/Block");
    settle();
    const auto sent = server.requests<cs_request_type::hero_equip_cultivate>();
    // All five rolls go out in one request, and the ore is taken for all of them: 5 x 5 = 25 of
    // the 50.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_TRUE(sent[0].isPowerup_save);
    EXPECT_EQ(items().count(kOre), 25u);
    EXPECT_EQ(findAll("AttrRoll/Container/RollCell(Clone)").size(), 5u);
    // How many rolls are kept depends on the results, so the expected number of marks is counted
    // from the piece's own list.
    size_t kept = 0;
    for (const auto& roll : sword->MultiResults()) kept += roll.isSave;
    EXPECT_EQ(findAll("RollCell(Clone)/Save").size(), kept);
    EXPECT_FALSE(isShown("BottomPne"));
    tap("AttrRoll/ButtonOK");
    settle();
    EXPECT_TRUE(isShown("BottomPne"));
}

TEST_F(Cultivate, ATouchDuringTheRollsShowsTheRestAtOnceAndOnlyThenTheChanges) {
    const EquipPtr sword = wear();
    giveItem(kOre, 50);
    openPage();
    chooseRolls("10 rolls");
    tap("ButtonCultivate");
    waitFor("AttrRoll/Container/RollCell(Clone)");
    // Counted as soon as the first cell appears. Fewer than ten here shows that the touch below is
    // what brings the rest.
    const size_t early = findAll("AttrRoll/Container/RollCell(Clone)").size();
    EXPECT_LT(early, 10u) << "the rolls come 0.1 s apart";
    tap("AttrRoll/Block");
    step(2);
    EXPECT_EQ(findAll("AttrRoll/Container/RollCell(Clone)").size(), 10u);
    // The first cell still has number 1, so the touch adds the remaining rolls behind those
    // already shown.
    EXPECT_EQ(textOf("AttrRoll/Container/RollCell(Clone)/IndexText"), "1");
    EXPECT_FALSE(isShown("AttrRoll/Block")) << "the touch blocker goes with the last roll";
}

TEST_F(Cultivate, TheCustomWayKeepsAChoiceThatShowsAndSendsIt) {
    wear({.cultivate = {.critical = 160}});  // at its ceiling
    giveItem(kOre, 50);
    openPage();
    chooseRolls("5 rolls");
    tap("SaveOptionBtn");
    tap("AttrSave");
    tap("SaveOptionBtn");
    settle();
    tap("ButtonCultivate");
    settle();
    const auto sent = server.requests<cs_request_type::hero_equip_cultivate>();
    ASSERT_EQ(sent.size(), 1u);
    // The custom way turns the flag off and sends the ids of the properties to keep in its place.
    EXPECT_FALSE(sent[0].isPowerup_save);
    EXPECT_THAT(sent[0].attrsShouldbeSave, testing::ElementsAre(idOf(Prop::critical_resist)))
        << "the full property is not offered, and the first that is stands in for it";
}

TEST_F(Cultivate, TheLastChosenPropertyCannotBeLetGo) {
    wear();
    openPage();
    chooseRolls("5 rolls");
    tap("SaveOptionBtn");
    tap("AttrSave");
    settle();
    // On a fresh piece Critical Strike is the one property chosen to begin with, so this tap would
    // leave the choice empty.
    tapText("Critical Strike");
    waitForText("Choose at least one property to keep.");
}

TEST_F(Cultivate, TheShortDiamondsOfEveryRollAreOfferedInRealOnes) {
    const EquipPtr sword = wear();
    giveItem(kOre, 50);
    account().state.diamond = 0;
    setResource(E_g_res_type::diamond, 0);
    openPage();
    chooseRolls("5 rolls");
    tapText("Ore and diamonds");
    tap("ButtonCultivate");
    // 25 diamonds for five rolls, 5 for each: the offer must cover the whole batch and not just
    // one roll.
    waitForText("Pay 25");
    tap("ButtonYes");
    settle();
    EXPECT_EQ(server.requestCount(cs_request_type::hero_equip_cultivate), 1);
    EXPECT_EQ(sword->MultiResults().size(), 5u) << "the server took real diamonds for them";
}

TEST_F(Cultivate, RebirthWarnsThenGivesTheOreBack) {
    // Four rolls on record at 5 ore each give back 20. No ore is given beforehand, so the count at
    // the end is the refund alone.
    const EquipPtr sword = wear({.cultivate = {.critical = 10, .consume1_times = 4}});
    openPage();
    tap("ButtonRebirth");
    waitForText("A rebirth clears");
    tap("ButtonYes");
    waitFor("UI_Loot");
    EXPECT_EQ(items().count(kOre), 20u);
    EXPECT_EQ(sword->propertyCultivate().valueOr0(Prop::critical), 0);
}

TEST_F(Cultivate, ARebirthThatTheServerRefusesSaysNothingOfThePrice) {
    // One paid roll on record is enough for the rebirth button, which a fresh piece does not show.
    wear({.cultivate = {.consume1_times = 1}});
    openPage();
    server.refuseNext(cs_request_type::hero_equip_rebirth, cs_error::COMMON_TIPS_unknown_error);
    tap("ButtonRebirth");
    waitForText("A rebirth clears");
    tap("ButtonYes");
    settle();
    EXPECT_FALSE(UIDlgMgr::isWaiting());
    // A refusal for another reason must not be taken for a shortage, so neither the window of
    // sources nor a text about too little may appear.
    EXPECT_FALSE(isShown("UI_SourceTrace"));
    EXPECT_FALSE(showsText("Not enough"));
}

}  // namespace
}  // namespace legions
