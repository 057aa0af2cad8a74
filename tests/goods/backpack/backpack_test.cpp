/*
 * Plays the bag's windows as a player would, by taps and waits, on a client joined to a local
 * server. A case seeds the server's player first, then logs in, opens a window and checks both the
 * screen and the client's own features. What changes on the server after the login has to be
 * pushed and given frames to arrive. Where the client should refuse by itself, the number of
 * requests the server received tells that apart from a refusal by the server.
 */
#include "core/text/string_util.h"
#include "goods/backpack/backpack_hooks.h"
#include "goods/backpack/temp_state.h"
#include "goods/backpack/windows/ui_item_select.h"
#include "heroes/gear/hero_gear.h"
#include "localserver/features/goods/temporary_bag.h"
#include "localserver/features/social/mail.h"
#include "player/functions/func_util.h"
#include "player/items/item_hints.h"
#include "player/items/items.h"
#include "player/player_targets.h"
#include "support/game/journey.h"
#include "tables/rows.h"
#include "ui/dialogs/ui_dlg_mgr.h"

namespace legions {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// These ids must match rows of the item table, whose prices and contents the sums below rest on:
// an elixir sells for 200, and a supply chest yields two of what it holds.
constexpr uint16_t kElixir = 101;
constexpr uint16_t kStarOrb = 102;
constexpr uint16_t kRoughGem = 121;
constexpr uint16_t kFavour = 132;
constexpr uint16_t kSupplyChest = 201;
constexpr uint16_t kArmouryChest = 202;
constexpr uint16_t kLuckyChest = 211;
constexpr uint16_t kSword = 2401;

// Adds the bag's own steps and readings to the journey. The readings come from the client, so they
// also prove that the server's changes have reached it.
class BackpackJourney : public Journey {
protected:
    // Replaces the whole bag, so that the sample player's own items cannot disturb the counts. It
    // logs in as well: anything else a case seeds has to be set before this call.
    void openWith(std::vector<cs_item> items) {
        server.player().state.items = std::move(items);
        logIn();
        FuncUtil::OpenWindowByFunctionType(E_g_function::back_pack);
        settle();
    }

    static uint32_t count(uint16_t id) { return player().feature<Items>().count(id); }

    // The count is the new total and not a difference, so 0 takes the item away. The four steps
    // give the client frames to take in the push and redraw.
    void pushItem(uint16_t id, uint32_t count) {
        server.player().push<cs_s_push_type::update_item>({id, count});
        step(4);
    }

    // Counts the cells now in the scroller, one for a stack and not one for a piece: two chests
    // and ten gems make 2.
    size_t entries() { return findAll("UI_BackPack/Scroller/ItemCell").size(); }
    std::string selectedName() { return textOf("ItemDetails/Name"); }
};

// The expression also fixes the order of the rows: diamonds at 25%, then the cut gem at 37.5%,
// then the rough gem. Reading the chances must cost nothing, so of three chests just the opened
// one is gone afterwards.
TEST_F(BackpackJourney, ReadsTheChancesOfABoxAndOpensIt) {
    openWith({{kLuckyChest, 3}});
    tapText("Contents");
    waitForText("Chance: 25%");
    EXPECT_THAT(textOf("UI_BoxDetails/Scroller"), testing::ContainsRegex("Diamonds.*25%.*Cut Gem.*37.5%.*Rough Gem"));
    closeWindow();

    tapText("Open");
    tap("Submit");
    // The counts below rest on this draw: the one chest gave ten rough gems, which stand as a
    // second entry beside the two chests left.
    waitFor("UI_Loot/=Rough Gem");
    dismissLoot();
    EXPECT_EQ(count(kLuckyChest), 2u);
    EXPECT_EQ(count(kRoughGem), 10u);
    EXPECT_EQ(entries(), 2u);
}

// With 150 chests in the bag it is the limit of 99 for one use, and not the stock, that stops the
// counter.
TEST_F(BackpackJourney, OpensAtMost99BoxesAndSumsWhatTheyHeld) {
    openWith({{kSupplyChest, 150}});
    tapText("Open");
    tap("BtnMax");
    EXPECT_EQ(textOf("CountChg/NumText"), "99");
    // Reaching the limit by the Max button is no mistake and brings no message. Asking for one
    // more does.
    EXPECT_FALSE(showsText("the most you can use"));
    wait(1);
    tap("BtnAdd");
    waitForText("the most you can use");
    tap("Submit");
    // The loot is one sum and not a row for each chest: 99 chests of two make 198, and 150 - 99
    // leaves 51.
    waitFor("UI_Loot/=198");
    EXPECT_EQ(count(kSupplyChest), 51u);
}

TEST_F(BackpackJourney, ShowsEachChoiceOfABoxAsWhatItIsAndGivesTheChosenOne) {
    openWith({{kArmouryChest, 2}});
    // Gives the chest a fourth choice, an ordinary item beside the equipment, so that both kinds
    // have to be drawn in one grid. Cells count from zero, so index 4 is tapped as cell #3 below.
    g_rewards_k.put(
        {.id = 900202, .index = 4, .reward_type = idOf(E_g_reward_type::item), .reward_id = kElixir, .reward_num = 7});
    tapText("Open");
    tap("Submit");
    waitFor("ItemGrid/=Elixir of Ascent");
    EXPECT_TRUE(showsText(StringUtil::ToLocal(g_hero_equip_k.at(kSword).name)));
    tap("ItemGrid/ItemCell(Clone)#3");
    tap("GoBtn");
    dismissLoot();
    EXPECT_EQ(count(kElixir), 7u);
    EXPECT_EQ(count(kArmouryChest), 1u);
    EXPECT_TRUE(isShown("UI_BackPack"));
}

// A refused sale must leave the bag, the window and the chosen number as they were, so that a
// second Confirm sells the same three.
TEST_F(BackpackJourney, SellsAfterARefusalThatChangedNothing) {
    openWith({{kElixir, 7}});
    const uint32_t money = player().playerMoney();
    tapText("Sell");
    tap("BtnAdd");
    tap("BtnAdd");
    // The counter starts at one and two taps make it three: 3 × 200 = 600.
    EXPECT_EQ(textOf("TotalPrice"), "600");

    // Refuses just the next sale, so the second Confirm goes through without further setting up.
    server.refuseNext(cs_request_type::item_sell, cs_error::COMMON_TIPS_invalid_request);
    tap("Confirm");
    settle();
    EXPECT_EQ(count(kElixir), 7u);
    EXPECT_EQ(textOf("CountChg/NumText"), "3");

    tap("Confirm");
    dismissLoot();
    // Seven less the three of the one sale that succeeded. Had the refused one taken anything,
    // fewer would be left.
    EXPECT_EQ(count(kElixir), 4u);
    EXPECT_EQ(player().playerMoney(), money + 600);
    EXPECT_FALSE(isShown("UI_ItemSale"));
}

// Both the level and the experience start from zero, so that three items of 100 each make exactly
// the 300 that reach VIP 2. With all three used the bag is empty, which the note at the end shows.
TEST_F(BackpackJourney, UsesVipItems) {
    server.player().state.player_info.vip = 0;
    server.player().state.vip_exp = 0;
    openWith({{kFavour, 3}});
    tapText("Use");
    tap("BtnMax");
    tap("Submit");
    waitForText("VIP experience +300");
    EXPECT_EQ(textOf("VIPLevelTo"), "VIP 2");
    dismissLoot();
    EXPECT_TRUE(isShown("EmptyNote"));
}

// The selection belongs to the item and not to its place in the list, and moves on only when that
// item is gone.
TEST_F(BackpackJourney, KeepsItsPageInOrderAndItsSelectionAsItemsComeAndGo) {
    openWith({{kRoughGem, 1}});
    // A total of none for an unknown item must not make an empty cell.
    pushItem(kElixir, 0);
    EXPECT_EQ(entries(), 1u) << "an item that the player never had";

    pushItem(kElixir, 2);
    // The elixir now stands before the gem, in cell #0. A selection kept by place would have
    // jumped to it.
    EXPECT_EQ(selectedName(), "Rough Gem");
    tap("Scroller/ItemCell#0");
    EXPECT_EQ(selectedName(), "Elixir of Ascent");
    // Going to another tab and back must not reset the selection to the first entry, nor to the
    // gem chosen earlier.
    tapText("Shards");
    tapText("Goods");
    EXPECT_EQ(selectedName(), "Elixir of Ascent");

    // Takes away the selected item itself, so the details have to fall back to what is left.
    pushItem(kElixir, 0);
    EXPECT_EQ(entries(), 1u);
    EXPECT_EQ(selectedName(), "Rough Gem");
}

// The chest can be opened and the elixir cannot, so one cell is marked, and the tab and the bag's
// own hint with it. The last wait covers every mark in view, the tab's included.
TEST_F(BackpackJourney, MarksWhatCanBeOpenedUntilItIsGone) {
    openWith({{kSupplyChest, 1}, {kElixir, 1}});
    waitFor("ToggleContainer/HintIcon");
    EXPECT_EQ(findAll("Scroller/HintIcon").size(), 1u);
    EXPECT_TRUE(ItemsHint::current().backpackHint->IsHint);
    pushItem(kSupplyChest, 0);
    waitUntilGone("HintIcon");
}

// A set can be combined once, and the client refuses the next by itself.
TEST_F(BackpackJourney, CombinesThePiecesOfEquipment) {
    server.player();
    const g_hero_equip& equip = *g_hero_equip_k.findIf([](const g_hero_equip& row) { return row.piece_item_id != 0; });
    // One piece more than a set needs: the spare keeps the entry and its Combine button there for
    // the second tap.
    openWith({{equip.piece_item_id, equip.piece_item_cnt + 1u}});
    const int before = player().feature<HeroGear>().heroEquipStates().Count();
    tapText("Shards");
    tapText("Combine");
    dismissLoot();
    EXPECT_EQ(player().feature<HeroGear>().heroEquipStates().Count(), before + 1);
    tapText("Combine");
    waitForText("Not enough");
    // Still the one request of the first tap, so the shortage was told without asking the server.
    EXPECT_EQ(server.requestCount(cs_request_type::hero_equip_compound), 1);
}

// A mount can be had once, unlike equipment, so the second tap is refused for having it and not
// for a lack of pieces.
TEST_F(BackpackJourney, CombinesAMountOnceAndSaysSoWhenItIsHad) {
    constexpr uint16_t kThunderTally = 503;  // of a mount that the sample player has not won yet
    // Enough for one set with pieces left over, since the second tap needs the entry still to be
    // there.
    openWith({{kThunderTally, 45}});
    tapText("Shards");
    tapText("Combine");
    dismissLoot();
    tapText("Combine");
    waitForText("You already have this mount.");
    EXPECT_EQ(server.requestCount(cs_request_type::mount_compound), 1);
}

// Five pieces fall short of a set, so the client says so and sends no ghost_compound request.
TEST_F(BackpackJourney, CombineAllSaysWhenNoSetOfPiecesIsComplete) {
    constexpr uint16_t kThunderTally = 503;
    openWith({{kThunderTally, 5}});
    tapText("Shards");
    tapText("Combine All");
    waitForText("You have too few pieces to put it together.");
    EXPECT_EQ(server.requestCount(cs_request_type::ghost_compound), 0);
}

// Using a growth material does not spend it in the bag: it opens the heroes' window on the tab
// where that material belongs.
TEST_F(BackpackJourney, AMaterialLeadsToItsGrowthWindow) {
    openWith({{kStarOrb, 1}});
    tapText("Use");
    waitFor("UI_HeroEducate");
    EXPECT_TRUE(isShown("hero_destiny(Clone)")) << "at the destiny's tab";
}

TEST_F(BackpackJourney, SaysSoWhenNoHeroCanUseAMaterial) {
    // Replaces the list of heroes with an empty one. What fill returns is kept in a local for the
    // whole test.
    const auto nobody = BackpackHooks::OnLegionHeros.fill([] { return std::vector<HeroPtr>{}; });
    // Fails the test if the bag goes on to a growth window in spite of the empty list.
    const auto growth = BackpackHooks::educateHero.fill(
        [](const HeroPtr&, E_g_function) { ADD_FAILURE() << "a growth window opened for nobody"; });
    openWith({{kStarOrb, 1}});
    tapText("Use");
    waitForText("None of the heroes");
}

// First the player can pay with ordinary diamonds, then he is short of them and has to agree to
// pay with real ones.
TEST_F(BackpackJourney, ExpandsABagAndPaysInRealDiamondsWhenShort) {
    server.player().state.diamond = 70;
    openWith({});
    const int capacity = player().feature<HeroGear>().capacity_heroEquip();
    const uint32_t real = player().diamondReal();
    tapText("Equipment");
    tap("ButtonExpansionknapsack");
    tap("BtnAdd");
    // One tap on the add button brings the price to 60. That takes 70 diamonds down to 10 and
    // gives 20 more places.
    EXPECT_EQ(textOf("UI_KnapsackBuy/Cost"), "60");
    tap("BtnBuyAndUse");
    waitForText("more room for equipment");
    EXPECT_THAT(textOf("NumPanel"), HasSubstr("/" + std::to_string(capacity + 20)));
    EXPECT_EQ(player().diamond(), 10u);

    tap("ButtonExpansionknapsack");
    tap("BtnBuyAndUse");
    // Ten diamonds do not cover the second purchase, so the window asks first. After the yes, 60
    // real diamonds are gone.
    tapText("Yes");
    settle();
    EXPECT_EQ(player().diamondReal(), real - 60);
}

TEST_F(BackpackJourney, DoesNotOfferToExpandABagAtItsLimit) {
    // Seeds the equipment bag at its largest, so the button must answer with a message in place of
    // the purchase window.
    server.player().state.knapsack = {{.type = idOf(E_g_knapsack_expansion::equip), .capacity = 500}};
    openWith({});
    tapText("Equipment");
    tap("ButtonExpansionknapsack");
    waitForText("cannot grow any larger");
    EXPECT_FALSE(isShown("UI_KnapsackBuy"));
}

TEST_F(BackpackJourney, EmptiesTheTemporaryBagAndLeavesTheWindowBelowOpen) {
    const uint8_t item = idOf(E_g_reward_type::item);
    // Each entry has a number of its own, then the kind and the id. Two equal elixirs therefore
    // stay two entries, and the window counts 3 of 50.
    server.player().state.temp.items = {
        {1, item, kElixir}, {2, item, kElixir}, {3, idOf(E_g_reward_type::hero_equip), kSword}};
    openWith({});
    open("UI_Backpack_temporary");
    EXPECT_EQ(textOf("m_RemainDesc"), "3/50");
    tap("Take");
    waitFor("=2/50");
    tap("TakeAll");
    waitUntilGone("UI_Backpack_temporary");
    // Gives the window below time to close as well, which is what the last check would catch.
    wait(1);
    EXPECT_EQ(count(kElixir), 2u);
    EXPECT_EQ(player().feature<TempState>().CountCurrent(), 0);
    EXPECT_TRUE(isShown("UI_BackPack"));
}

// With the equipment bag full, both buttons are answered by the client and neither request is
// sent.
TEST_F(BackpackJourney, LeavesInTheTemporaryBagWhatDoesNotFit) {
    localserver::Player& seeded = server.player();
    seeded.state.temp.items = {{1, idOf(E_g_reward_type::hero_equip), kSword}};
    while (seeded.state.hero_equip_l.size() < 400)
        seeded.state.hero_equip_l.push_back({.guid = seeded.newGuid(), .id = kSword});
    logIn();
    open("UI_Backpack_temporary");
    for (const char* button : {"Take", "TakeAll"}) {
        // Clears the message of the round before, or the second wait would be met by the first
        // button's text.
        UIDlgMgr::hideMessage();
        tap(button);
        waitForText("Your bag is full");
    }
    EXPECT_EQ(server.requestCount(cs_request_type::temp_get) + server.requestCount(cs_request_type::temp_get_all), 0);
}

// Follows one sword from a mail to the temporary bag and from there into the bag, once a place is
// free. The total must stay at the bag's size throughout.
TEST_F(BackpackJourney, AMailedSwordThatFindsTheBagFullWaitsInTheTemporaryBag) {
    localserver::Player& seeded = server.player();
    // Exactly as many pieces as the bag holds at the veteran's VIP level.
    while (!localserver::isBagFull(seeded, E_g_reward_type::hero_equip))
        seeded.state.hero_equip_l.push_back({.guid = seeded.newGuid(), .id = kSword});
    // Kept as the number to compare with, since the size depends on the player's VIP level.
    const size_t room = seeded.state.hero_equip_l.size();
    localserver::sendSystemMail(seeded, "welcome",
                                {localserver::Goods::of(idOf(E_g_reward_type::hero_equip), kSword, 1)});
    logIn();
    // The temporary bag's button is hidden while that bag is empty, and appears only once the
    // mailed sword waits there.
    ASSERT_FALSE(isShown(forceGuide::getName_MainButton_Button(E_g_function::open_temp_backpack)));
    tap("mailButton");
    waitFor("UI_Social");
    settle();
    tapText("Collect all");
    waitFor("UI_Loot");
    dismissLoot();
    closeWindow();
    EXPECT_EQ(player().feature<HeroGear>().heroEquipStates().Count(), room) << "no piece past the bag's size";
    EXPECT_EQ(player().feature<TempState>().CountCurrent(), 1);

    // The bag's button leads to it; with no room the piece stays, and with room it comes over.
    tap(forceGuide::getName_MainButton_Button(E_g_function::open_temp_backpack));
    waitFor("UI_Backpack_temporary");
    EXPECT_EQ(textOf("m_RemainDesc"), "1/50");
    tap("Take");
    waitForText("Your bag is full");
    UIDlgMgr::hideMessage();
    // Frees one place on both sides. The id is read before the piece is removed, and the push
    // tells the client, which would otherwise still count a full bag.
    const uint64_t spare = seeded.state.hero_equip_l.back().guid;
    seeded.state.hero_equip_l.pop_back();
    seeded.push<cs_s_push_type::hero_equip_delete>({spare});
    settle();
    tap("Take");
    waitUntilGone("UI_Backpack_temporary");
    // Full again: one sword left and the mailed one took its place.
    EXPECT_EQ(player().feature<HeroGear>().heroEquipStates().Count(), room);
    EXPECT_EQ(player().feature<TempState>().CountCurrent(), 0);
}

// The limit of two counts what was selected beforehand. With 103 already chosen, one more fits.
TEST_F(BackpackJourney, PicksItemsUpToALimit) {
    logIn();
    std::vector<uint16_t> picked;
    ItemSelectOptions options(SeMode::MultipleSelect);
    // The filter decides what is listed, and the check after it what may be picked: 101 is shown
    // but cannot be chosen.
    options.Filter = [](const ItemState& item) { return item.id() >= 101 && item.id() <= 105; };
    options.CheckCanSelected = [](const ItemState& item) { return item.id() != 101; };
    options.AlreadySelected = {player().feature<Items>().at(103)};
    options.MaxSelectNum = 2;
    options.SelectedCallback = [&](const std::vector<ItemPtr>& items) {
        for (const ItemPtr& item : items) picked.push_back(item->id());
    };
    open("UI_ItemSelect", options);
    EXPECT_EQ(textOf("itemPne/Name"), "Tempering Ore");
    // The first tap lands on the barred 101, the second adds 102, and the third comes when two are
    // already chosen.
    for (const char* cell : {"Scroller/ItemCell#0", "Scroller/ItemCell#1", "Scroller/ItemCell#3"}) tap(cell);
    tap("Confirm");
    // The item selected beforehand comes first, then the picked one, in the order of choosing and
    // not of ids.
    EXPECT_THAT(picked, ElementsAre(103, 102));
}

}  // namespace
}  // namespace legions

namespace legions {
namespace {

TEST_F(BackpackJourney, AJadeIsCompoundedFromItsDetails) {
    // Three jades make one of the next: of four, one is left and one 442 is gained.
    openWith({{441, 4}});
    tapText("Jades");
    tap("Scroller/ItemCell#0");
    tap("MagicItemDetails/BtnCompound");
    waitFor("UI_HeroMagicItem_Compound");
    tap("UI_HeroMagicItem_Compound/Actions/MainBtn");
    dismissLoot();
    waitUntilGone("UI_HeroMagicItem_Compound");
    EXPECT_EQ(count(441), 1u);
    EXPECT_EQ(count(442), 1u);
}

}  // namespace
}  // namespace legions
