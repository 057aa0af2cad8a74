// The recycle window and its inheritance tab, by taps against the local server.
#include "core/config/setting_util.h"
#include "core/text/string_util.h"
#include "heroes/cards/ui_hero_small_card.h"
#include "heroes/cards/ui_herolist_cell_card.h"
#include "heroes/gear/hero_equip_state.h"
#include "heroes/gear/hero_magic_weapon_state.h"
#include "heroes/growth/hero_training.h"
#include "heroes/heroes_targets.h"
#include "player/cells/item_se_rs_list.h"
#include "player/functions/func_util.h"
#include "player/state/request_in_turns.h"
#include "recruit/recycle/recycle_data.h"
#include "support/game/hero_journey.h"
#include "tables/table_util.h"
#include "ui/dialogs/ui_dlg_mgr.h"
#include "ui/text/ui_text.h"
#include "ui/windows/target_names.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

using enum E_g_function;
// The hero ids also serve as the item ids of those heroes' pieces, as in giveItem(kPurple, 12).
// The last constant is an item and not a hero.
constexpr uint16_t kGold = 15001, kOtherGold = 15002, kPurple = 14001, kExpCard = 65531, kLegacyBook = 105;

// Drives the window as a player would: open it at a tab, tap cells, press recycle, confirm the
// preview and answer the warnings. The helpers follow that order, and each settles or waits so
// that the next step finds its window.
class Recycling : public HeroJourney {
public:
    // Switches the listed automatic choices off, so a test begins with none of them on and turns
    // on just those it needs.
    Recycling() {
        for (const auto& [prefix, suffixes] : std::vector<std::pair<std::string, std::vector<std::string>>>{
                 {SettingUtil::HeroRecycle_AutoChocie,
                  {"white", "green", "blue", "purple", "gold", "Educated", "normal", "exp", "skill", "upgrade"}},
                 {SettingUtil::HeroEquipRecycle_AutoChoice, {"green", "blue", "purple", "gold", "Educated"}},
                 {SettingUtil::HeroPieceRecycle_AutoChocie, {"blue", "purple", "gold"}}}) {
            // The key is the setting's prefix with the suffix joined on; tests build the same keys
            // when they turn a switch on.
            for (const std::string& suffix : suffixes) SettingUtil::SetBool(prefix + suffix, false);
        }
    }

    void openAt(E_g_function tab) {
        GeneralRecycleData data;
        data.DefaultTab = tab;
        open("UI_GeneralRecycle", data);
    }

    void tapTab(E_g_function tab) {
        tap(forceGuide::getName_FuncToggle(tab));
        settle();
    }

    /// The cell of a thing on an item page, or of a hero on the heroes' page.
    template <class Cell, class Thing>
    Node* cellOf(const Thing& thing) {
        for (const Ref<Cell>& cell : Node::findAllAnywhere<Cell>()) {
            // A cell may hold no data, so that is checked before its state is compared.
            if (cell->Data && cell->Data->State == thing) return &cell->node();
        }
        // Null means that no cell shows the thing, which tests use to prove it is not offered.
        return nullptr;
    }
    // Nothing is checked for null here or in tapHero: the thing has to be on the page already, so
    // open its tab first.
    void tapThing(const ThingPtr& thing) { tap(cellOf<UI_ItemCell>(thing)->child("ItemCell")); }
    void tapHero(const HeroPtr& hero) {
        tap(cellOf<UI_HerolistCellCard>(hero)->get<UI_HerolistCellCard>().HeroCard()->node());
    }

    // Does not wait for the preview, because with nothing chosen none appears. Where one is
    // expected, confirmPreview does the waiting.
    void recycle() {
        tap("ButtonRecycle");
        settle();
    }

    void confirmPreview() {
        waitFor("UI_GeneralRecycleRewardsPreviewer");
        tap("OK");
        settle();
    }

    // Takes the key of a warning and waits for its localized text before agreeing. Since each call
    // waits for its own text, the order of calls in a test is also the order in which the warnings
    // must come.
    void answerBox(const std::string& key) {
        waitForText(StringUtil::ToLocal(key));
        tapText("Yes");
        settle();
    }
};

TEST_F(Recycling, DismissesHeroesAfterThePreviewAndTheWarnings) {
    // The second argument makes this a trained hero, which is what brings the second warning
    // below.
    const HeroPtr gold = giveHero(kGold, 2);
    const HeroPtr purple = giveHero(kPurple);
    const HeroPtr card = giveHero(kExpCard);
    openAt(recycle_hero);
    EXPECT_TRUE(isShown("OnCardBookBtn"));
    recycle();
    EXPECT_FALSE(isShown("UI_GeneralRecycleRewardsPreviewer")) << "nothing chosen, nothing to preview";

    tapHero(gold);
    tapHero(purple);
    tapHero(card);
    EXPECT_EQ(textOf("SelectedNumText"), "3");
    recycle();
    EXPECT_TRUE(showsText(StringUtil::ToLocal("ui_generalRecycle_preview_desc")));
    confirmPreview();
    answerBox("ui_warning_hero_explode_precious_gold");
    // Gold and purple heroes are both chosen, but only the warning for gold is shown; the next box
    // is already the one about training.
    EXPECT_FALSE(showsText(StringUtil::ToLocal("ui_warning_hero_explode_precious_purple"))) << "one of the two";
    answerBox("ui_warning_hero_explode_educated");
    dismissLoot();
    // The pointers outlive the heroes' removal, so their guids can still be looked up in the
    // roster.
    for (const HeroPtr& hero : {gold, purple, card}) EXPECT_FALSE(roster().find(hero->hero_guid()));
    EXPECT_FALSE(cellOf<UI_HerolistCellCard>(gold));
    EXPECT_EQ(textOf("SelectedNumText"), "0");
}

TEST_F(Recycling, ADismissedHeroGivesWhatThePreviewShowed) {
    const HeroPtr hero = giveHero(kPurple, 7);
    const uint32_t money = player().playerMoney(), coins = player().getResourceValue(E_g_res_type::piece_coin);
    // Worked out before the recycling, while the hero still stands in the roster: the experience
    // it gives back times the money coefficient from the global table.
    const uint32_t worth =
        hero->growth<HeroTraining>().DisintegrateAffordExp() *
        static_cast<uint32_t>(TableUtil::GetGlobalVarInt(E_g_global_var::hero_disintegrate_money_coef));
    // The hero breaks into pieces which are paid at their sale value, so the coins are the number
    // of pieces times the value in the piece's item row.
    const uint32_t pieces = hero->aptitudeStat().hero_piece_cnt * g_item_k.at(kPurple).sell_res_value;
    openAt(recycle_hero);
    tapHero(hero);
    recycle();
    EXPECT_TRUE(showsText(std::to_string(pieces)));
    confirmPreview();
    answerBox("ui_warning_hero_explode_precious_purple");
    answerBox("ui_warning_hero_explode_educated");
    dismissLoot();
    EXPECT_EQ(player().playerMoney(), money + worth);
    EXPECT_EQ(player().getResourceValue(E_g_res_type::piece_coin), coins + pieces);
}

// Two ways to end without a loss, run one after the other on the same hero: saying no to the
// warning, and a refusal from the server after saying yes.
TEST_F(Recycling, DecliningAWarningOrARefusedAnswerKeepsTheHeroes) {
    const HeroPtr purple = giveHero(kPurple);
    openAt(recycle_hero);
    tapHero(purple);
    recycle();
    confirmPreview();
    waitForText(StringUtil::ToLocal("ui_warning_hero_explode_precious_purple"));
    tapText("No");
    settle();
    EXPECT_TRUE(roster().find(purple->hero_guid()));

    server.refuseNext(cs_request_type::hero_disintegrate, cs_error::COMMON_TIPS_invalid_request);
    // The hero is not tapped again: declining left it chosen, so the same choice goes into a
    // second preview. Being untrained, it brings only the warning about its rarity.
    recycle();
    confirmPreview();
    answerBox("ui_warning_hero_explode_precious_purple");
    // A refused answer must also end the waiting state, or the window would stay blocked.
    EXPECT_FALSE(UIDlgMgr::isWaiting());
    EXPECT_TRUE(roster().find(purple->hero_guid()));
    EXPECT_FALSE(isShown("UI_Loot"));
}

TEST_F(Recycling, AHeroProtectedAfterItWasChosenIsRefusedInWordsBeforeAnyWarning) {
    const HeroPtr purple = giveHero(kPurple);
    openAt(recycle_hero);
    tapHero(purple);
    // Protected only after the tap, so keeping such heroes off the page cannot catch it. The
    // choice has to be checked again once the preview is confirmed.
    change(purple->hero_guid(), [](cs_hero& record) { record.is_protect = 1; });
    recycle();
    confirmPreview();
    waitForText("That hero cannot be recycled.");
    EXPECT_FALSE(showsText(StringUtil::ToLocal("ui_warning_hero_explode_precious_purple")));
    EXPECT_TRUE(roster().find(purple->hero_guid()));
}

// Four heroes, of which each setting of the switches should pick a known number: a trained purple,
// an untrained purple, a gold one and an experience card.
TEST_F(Recycling, TheAutomaticChoiceFollowsTheSwitches) {
    const HeroPtr trained = giveHero(kPurple, 5);
    const HeroPtr fresh = giveHero(kPurple);
    const HeroPtr gold = giveHero(kGold);
    const HeroPtr card = giveHero(kExpCard);
    openAt(recycle_hero);
    tap("ButtonAutoSelect");
    EXPECT_EQ(textOf("SelectedNumText"), "0") << "every switch is off";

    tap("ButtonSettings");
    waitFor("UI_PickBox");
    closeWindow();
    // Written straight to the settings after the box has closed; the next automatic choice reads
    // them afresh.
    for (const char* on : {"purple", "normal"})
        SettingUtil::SetBool(SettingUtil::HeroRecycle_AutoChocie + std::string(on), true);
    tap("ButtonAutoSelect");
    EXPECT_EQ(textOf("SelectedNumText"), "1") << "only the purple hero that was never trained";
    EXPECT_TRUE(isShown(cellOf<UI_HerolistCellCard>(fresh)->path() + "/PickIcon"));

    // With trained heroes allowed too, both purple heroes match and the count is 2. Adding to the
    // earlier choice would have counted the untrained one twice; the gold hero and the card still
    // have no switch on.
    SettingUtil::SetBool(std::string(SettingUtil::HeroRecycle_AutoChocie) + SettingUtil::EducatedStr, true);
    tap("ButtonAutoSelect");
    EXPECT_EQ(textOf("SelectedNumText"), "2") << "a choice replaces the last";
}

// Protection and the kind of hero both keep one off the page. The free gold hero shows that the
// page is filled, so the two missing cells mean something.
TEST_F(Recycling, NeverOffersHeroesThatMayNotGo) {
    const HeroPtr kept = giveHero(kPurple);
    change(kept->hero_guid(), [](cs_hero& record) { record.is_protect = 1; });
    const HeroPtr beast = giveHero(65534);
    const HeroPtr free = giveHero(kGold);
    openAt(recycle_hero);
    EXPECT_FALSE(cellOf<UI_HerolistCellCard>(kept));
    EXPECT_FALSE(cellOf<UI_HerolistCellCard>(beast));
    EXPECT_TRUE(cellOf<UI_HerolistCellCard>(free));
    tap("OnCardBookBtn");
    waitFor("UI_Generals");
}

TEST_F(Recycling, RecyclesLooseEquipmentAndOneTreasureAtATime) {
    const HeroPtr wearer = giveHero(kGold);
    const EquipPtr loose = giveEquip({.id = 2501, .level = 3});
    const EquipPtr worn = giveEquip({.id = 2502}, wearer);
    openAt(recycle_equip);
    // Equipment that a hero wears is left out of the page, so only the loose piece can be tapped.
    EXPECT_FALSE(cellOf<UI_ItemCell>(ThingPtr(worn)));
    tapThing(loose);
    recycle();
    confirmPreview();
    // No warning stands between the preview and the loot here, unlike with precious heroes.
    dismissLoot();
    EXPECT_FALSE(gear().findEquip(loose->guid()));
    EXPECT_FALSE(cellOf<UI_ItemCell>(ThingPtr(loose)));

    // Given while the window is open; changing the tab brings them onto the page.
    const TreasurePtr first = giveTreasure(3303);
    const TreasurePtr second = giveTreasure(3403);
    tapTab(recycle_treasure);
    EXPECT_FALSE(isShown("ButtonAutoSelect"));
    EXPECT_FALSE(isShown("ButtonSettings"));
    tapThing(first);
    // This page holds a single choice. Tapping the second treasure lets go of the first, and so
    // only the second is gone at the end.
    tapThing(second);
    recycle();
    confirmPreview();
    dismissLoot();
    EXPECT_TRUE(gear().findTreasure(first->guid())) << "the second choice replaced the first";
    EXPECT_FALSE(gear().findTreasure(second->guid()));
}

TEST_F(Recycling, BreaksUpMorePiecesThanTheServerReadsAtOnceInTurns) {
    // Taken from the message's own limit for its list, so the test follows if that limit changes.
    const uint32_t most = mostEntriesOf<cs_hero_equip_disintegrate>("l");
    std::vector<EquipPtr> pieces;
    // Five more than fit into one request, which makes two turns: a full one and one of five.
    for (uint32_t i = 0; i < most + 5; ++i) pieces.push_back(giveEquip({.id = 2501}));
    SettingUtil::SetBool(SettingUtil::HeroEquipRecycle_AutoChoice + std::string("gold"), true);
    openAt(recycle_equip);
    tap("ButtonAutoSelect");

    // Refuses the first turn only. The second must then not be sent, or part of the choice would
    // be broken up after a failure.
    server.refuseNext(cs_request_type::hero_equip_disintegrate, cs_error::COMMON_TIPS_invalid_request);
    recycle();
    confirmPreview();
    EXPECT_FALSE(UIDlgMgr::isWaiting());
    EXPECT_EQ(server.requestCount(cs_request_type::hero_equip_disintegrate), 1) << "a refused turn ends the turns";
    EXPECT_TRUE(gear().findEquip(pieces.back()->guid()));

    // No new choice is made: the refused pieces are still chosen and go out again.
    recycle();
    confirmPreview();
    dismissLoot();
    const auto turns = server.requests<cs_request_type::hero_equip_disintegrate>();
    // The refused request counts as well: entry 0 is the refused one, entry 1 the full turn and
    // entry 2 the remaining five.
    ASSERT_EQ(turns.size(), 3u);
    EXPECT_EQ(turns[1].l.size(), most);
    EXPECT_EQ(turns[2].l.size(), 5u);
    for (const EquipPtr& piece : pieces) EXPECT_FALSE(gear().findEquip(piece->guid()));
}

TEST_F(Recycling, AnAnswerAfterTheWindowHasClosedStillPays) {
    const EquipPtr loose = giveEquip({.id = 2501, .level = 3});
    openAt(recycle_equip);
    tapThing(loose);
    // Holds the answer back so that the windows can be closed while it is still on its way.
    server.delayNext(cs_request_type::hero_equip_disintegrate, 0.5);
    recycle();
    waitFor("UI_GeneralRecycleRewardsPreviewer");
    // Tapped here and not through confirmPreview, because that helper settles after the tap and
    // could let the answer in before the windows close.
    tap("OK");
    UIWindowMgr::closeAll();
    // The loot must appear although the window that asked for it is gone, so the handling of the
    // answer cannot depend on that window.
    waitFor("UI_Loot");
    EXPECT_FALSE(gear().findEquip(loose->guid()));
}

TEST_F(Recycling, SellsEveryPieceOfTheChosenKinds) {
    ItemState& pieces = giveItem(kPurple, 12);
    giveItem(kGold, 3);
    openAt(recycle_hero_piece);
    SettingUtil::SetBool(SettingUtil::HeroPieceRecycle_AutoChocie + std::string("purple"), true);
    tap("ButtonAutoSelect");
    // The number counts kinds and not pieces: twelve purple pieces are one choice.
    EXPECT_EQ(textOf("SelectedNumText"), "1");
    const uint32_t coins = player().getResourceValue(E_g_res_type::piece_coin);
    recycle();
    confirmPreview();
    dismissLoot();
    EXPECT_EQ(pieces.count(), 0u);
    // The gold pieces had no switch on and stay as they were.
    EXPECT_EQ(items().count(kGold), 3u);
    // The whole stack is sold at once: twelve times the sale value of one piece.
    EXPECT_EQ(player().getResourceValue(E_g_res_type::piece_coin), coins + 12 * g_item_k.at(kPurple).sell_res_value);

    tapTab(recycle_hero_inherit);
    EXPECT_FALSE(isShown("Buttons")) << "the inheritance has buttons of its own";
}

TEST_F(Recycling, APieceThatMayNotBeSoldIsRefusedInWordsAndKept) {
    g_item row = g_item_k.at(kPurple);
    // Changed in a copy of the row and put back before the window opens. The automatic choice
    // still takes the piece, so the refusal comes only after the preview.
    row.can_sell = 0;
    g_item_k.put(row);
    ItemState& pieces = giveItem(kPurple, 4);
    openAt(recycle_hero_piece);
    SettingUtil::SetBool(SettingUtil::HeroPieceRecycle_AutoChocie + std::string("purple"), true);
    tap("ButtonAutoSelect");
    recycle();
    confirmPreview();
    waitForText(StringUtil::ToLocal("ui_failTips_common_CanNotSell"));
    EXPECT_FALSE(UIDlgMgr::isWaiting());
    EXPECT_EQ(pieces.count(), 4u);
    // Nothing was sold, so the choice is kept along with the pieces.
    EXPECT_EQ(textOf("SelectedNumText"), "1") << "the choice stands";
}

// Heroes are given by the member initializers, which run before the constructor's body, so all
// three exist when the window opens. The source and target share a rarity; the purple hero is
// there to be the wrong one.
class Inheritance : public Recycling {
public:
    HeroPtr source = giveHero(kGold, 30, 2);
    HeroPtr target = giveHero(kOtherGold);
    HeroPtr purple = giveHero(kPurple, 10);

    Inheritance() {
        // Two destiny entries with different values, so that their passing and their order can be
        // read from the page.
        change(source->hero_guid(), [](cs_hero& record) {
            record.destiny_list = {{.prop = idOf(E_g_battle_prop::atk), .value = 40},
                                   {.prop = idOf(E_g_battle_prop::hp_max), .value = 300}};
        });
        openAt(recycle_hero_inherit);
    }

    // Goes through the selection window and returns only once it has closed, so that the next tap
    // lands on the page beneath. The hero must be among those the slot offers.
    void pick(const std::string& slot, const HeroPtr& hero) {
        tap(slot);
        waitFor("UI_HeroSelect");
        tap(forceGuide::getName_HeroSelect_Hero(hero->hero_id()));
        waitUntilGone("UI_HeroSelect");
    }
};

// Walks through the refusals in order, first nothing chosen and then too few books, before the
// inheritance succeeds. Each press of the same button gets one step further.
TEST_F(Inheritance, PassesTheDestinyOnOnceBothAreChosenAndPaidFor) {
    tapText(StringUtil::ToLocal("ui_generalrecycel_generalinherit_btn"));
    waitForText(StringUtil::ToLocal("ui_generalrecycel_generalinherit_notselect"));

    pick("SourceSlot", source);
    EXPECT_TRUE(showsText("300"));
    EXPECT_TRUE(isShown("Item"));
    // Done by hand and not with pick, so that the list can be examined while it is open.
    tap("TargetSlot");
    waitFor("UI_HeroSelect");
    EXPECT_TRUE(isShown(forceGuide::getName_HeroSelect_Hero(kOtherGold)));
    EXPECT_FALSE(isShown(forceGuide::getName_HeroSelect_Hero(kPurple))) << "only the source's rarity";
    EXPECT_FALSE(isShown(forceGuide::getName_HeroSelect_Hero(kGold))) << "not the source itself";
    tap(forceGuide::getName_HeroSelect_Hero(kOtherGold));
    waitUntilGone("UI_HeroSelect");

    tapText(StringUtil::ToLocal("ui_generalrecycel_generalinherit_btn"));
    waitForText(StringUtil::ToLocal("ui_generalrecycel_generalinherit_notenoughtitem"));
    tap("Item");
    waitFor("UI_SourceTrace");
    closeWindow();

    // Exactly the number that the table asks for at the source's rarity and stage, so a correct
    // payment leaves none.
    giveItem(kLegacyBook, g_hero_inherit_k.at(source->rarity(), source->stage()).need_item_cnt);
    tapText(StringUtil::ToLocal("ui_generalrecycel_generalinherit_btn"));
    waitForText(StringUtil::ToLocal("ui_generalrecycel_generalinherit_hitdesc"));
    tapText("Yes");
    settle();
    step(60);
    EXPECT_EQ(roster().at(target->hero_guid())->destinyList().size(), 2u);
    EXPECT_EQ(items().count(kLegacyBook), 0u);
    // Both columns are read from the same rows, so the five entries expected of the heirs also
    // prove that the sources' check does not pass on an empty list.
    std::vector<std::string> heirs, sources;
    for (Node* row : findAll("Attribute(Clone)")) {
        sources.push_back(row->child("Rcount").get<UIText>().text());
        heirs.push_back(row->child("Lcount").get<UIText>().text());
    }
    // The two values appear on the heir's side in their old order and the other three rows are
    // blank. On the source's side every row is blank, as its destiny has been passed on.
    EXPECT_THAT(heirs, testing::ElementsAre("40", "300", " ", " ", " ")) << "both columns drawn anew";
    EXPECT_THAT(sources, testing::Each(" "));
}

TEST_F(Inheritance, ASourceOfAnotherRarityDropsTheTargetAndLeavingEmptiesThePage) {
    pick("SourceSlot", source);
    pick("TargetSlot", target);
    // The target was picked to match a gold source. A purple source breaks that match, so the
    // target's card has to go.
    pick("SourceSlot", purple);
    EXPECT_FALSE(isShown("GoalCard"));
    // Leaving the tab and coming back must clear the source as well, with the price and the values
    // it had filled in.
    tapTab(recycle_hero);
    tapTab(recycle_hero_inherit);
    EXPECT_FALSE(isShown("MainCard"));
    EXPECT_FALSE(isShown("Item"));
    EXPECT_FALSE(showsText("300"));
}

TEST_F(Inheritance, ARefusedAnswerLeavesBothChoices) {
    // Enough books for the confirmation to appear, so that the server's refusal is what stops the
    // inheritance.
    giveItem(kLegacyBook, 20);
    pick("SourceSlot", source);
    pick("TargetSlot", target);
    server.refuseNext(cs_request_type::hero_inherit, cs_error::COMMON_TIPS_invalid_request);
    tapText(StringUtil::ToLocal("ui_generalrecycel_generalinherit_btn"));
    waitForText(StringUtil::ToLocal("ui_generalrecycel_generalinherit_hitdesc"));
    tapText("Yes");
    settle();
    EXPECT_FALSE(UIDlgMgr::isWaiting());
    EXPECT_TRUE(isShown("MainCard"));
    EXPECT_TRUE(isShown("GoalCard"));
    // Nothing is passed on ahead of the answer: the target's list is still empty after the
    // refusal.
    EXPECT_TRUE(roster().at(target->hero_guid())->destinyList().empty());
}

TEST_F(Recycling, TheRouteOpensTheWindow) {
    // The enumerator is written in full because inside the fixture plain recycle means its member
    // function, which hides the name brought in by the using enum.
    FuncUtil::OpenWindowByFunctionType(E_g_function::recycle);
    waitFor("UI_GeneralRecycle");
}

}  // namespace
}  // namespace legions
