/*
 * Shows single item, resource and badge widgets in a scratch dialog and checks what they write as
 * they are filled, refilled and updated by server pushes. Each widget is reached twice: by its
 * type, to call its filling methods, and by the name "it", to read the text and visibility that
 * the player sees. Much of the checking concerns leftovers, since the same widget is filled again
 * and again and nothing of its former content, handlers or subscriptions may show through.
 */
#include "engine/text/label.h"
#include "engine/ui/controls/control.h"
#include "heroes/gear/hero_gear.h"
#include "heroes/mounts/mounts.h"
#include "player/cells/item_se_rs_list.h"
#include "player/cells/ui_item.h"
#include "player/items/item_hooks.h"
#include "player/items/items.h"
#include "player/widgets/badges.h"
#include "player/widgets/reward_resource.h"
#include "player/widgets/ui_com_num_chg.h"
#include "player/widgets/ui_com_res.h"
#include "support/engine/scratch_templates.h"
#include "support/game/journey.h"
#include "tables/rows.h"

namespace legions {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class ItemWidgets : public Journey {
protected:
    void SetUp() override {
        // Set before the login so that the client starts with them. Later expectations rest on
        // these numbers, such as "Owned: 3" and the bar that opens at 90000.
        server.player().state.items = {{101, 3}};
        server.player().state.diamond = 90'000;
        logIn();
    }

    /// Shows the block in a dialog of its own, under the name "it".
    template <class T>
    T& show(const std::string& block, const std::string& attributes = {}) {
        // The template is written under the same name on each call, and the widget's attributes
        // are passed on as they stand, which lets a test choose settings such as StayTips or
        // follows.
        templates_.add("bench", fmt::format(R"(<Dialog><{} name="it" {}/></Dialog>)", block, attributes));
        open("bench");
        return waitFor("it").get<T>();
    }

    void pushItem(uint16_t id, uint32_t count) {
        // The count is the new total and not a difference: a push of 8 after 3 shows 8, and 0
        // takes the item away.
        server.player().push<cs_s_push_type::update_item>({id, count});
        step(4);
    }

    void pushDiamonds(uint32_t amount) {
        server.player().push<cs_s_push_type::update_resource>({.l = {{idOf(E_g_res_type::diamond), amount}}});
        step(4);
    }

private:
    ScratchTemplates templates_;
};

TEST_F(ItemWidgets, ACellWritesItsCountAsItsSettingsAsk) {
    UIItem& cell = show<UIItem>("UIItem");
    // A count of zero is left blank, but is written as "0/5" once an amount is needed. 99,999
    // still stands in full, while 150,000 is shortened to 150K.
    const std::tuple<uint32_t, uint32_t, const char*> cases[] = {
        {0, 0, ""}, {1, 0, "1"}, {99'999, 0, "99999"}, {150'000, 0, "150K"}, {0, 5, "0/5"}};
    for (const auto& [count, need, text] : cases) {
        cell.InitByReward(E_g_reward_type::item, 101, count, need);
        EXPECT_EQ(textOf("it"), text);
    }
    // The setting belongs to the cell and not to one filling, so it is in force for the next Init
    // call.
    cell.Setting().OneHideCount = true;
    cell.InitByItem(101, 1);
    EXPECT_EQ(textOf("it"), "");

    cell.InitByHero(15001, 30, 2, true);
    EXPECT_EQ(textOf("it"), "Lv.30 +2");
    // Without level and stars the text must become empty again, not keep "Lv.30 +2" from the
    // filling before.
    cell.InitByHero(15001);
    EXPECT_EQ(textOf("it"), "");
}

TEST_F(ItemWidgets, ACellFollowsItsItemUntilItIsRefilled) {
    UIItem& cell = show<UIItem>("UIItem");
    // Filled from the item's own state and not from an id and a count, and the pushes that follow
    // reach the cell without another Init call.
    cell.InitByItem(*player().feature<Items>().at(101));
    pushItem(101, 8);
    EXPECT_EQ(textOf("it"), "8");
    pushItem(101, 0);
    EXPECT_EQ(textOf("it"), "");

    cell.InitByRes(E_g_res_type::money, 500);
    // The cell now shows money. If the refill had kept the tie to item 101, this push would
    // overwrite 500 with 9.
    pushItem(101, 9);
    EXPECT_EQ(textOf("it"), "500");
}

TEST_F(ItemWidgets, ACellDrawsEveryKindOfRewardAndReportsAMissingRow) {
    UIItem& cell = show<UIItem>("ItemDetails");
    using enum E_g_reward_type;
    // Where a table's first row will do, its id is read from the table, so these entries hold
    // whatever ids the table contains.
    const std::pair<E_g_reward_type, uint32_t> rewards[] = {{item, 101},
                                                            {resource, 1},
                                                            {player_exp, 0},
                                                            {energy, 10},
                                                            {amass_exp, 0},
                                                            {hero, 15001},
                                                            {hero, 65530},
                                                            {hero, 65533},
                                                            {hero, 65534},
                                                            {mount, g_mount_k.front().id},
                                                            {hero_equip, g_hero_equip_k.front().id},
                                                            {hero_magic_weapon, g_hero_magic_weapon_k.front().id}};
    for (const auto& [type, id] : rewards) {
        cell.InitByReward(type, id, 1);
        // A name and no "Not Found" together mean that the row behind the reward was found and
        // drawn.
        EXPECT_NE(textOf("it/Name"), "") << enumName(type);
        EXPECT_THAT(textOf("it"), testing::Not(HasSubstr("Not Found"))) << enumName(type);
    }
    const ExpectedError missing("itemId 64000 not exist");
    cell.InitByItem(64000);
}

TEST_F(ItemWidgets, ACellLeadsToTipsDetailsAndSources) {
    UIItem& cell = show<UIItem>("UIItem");
    int taps = 0;
    cell.InitByItem(102);
    cell.Events().AddEvent(PointerEventKind::Click, [&] { ++taps; });
    // The refill changes both the item and the needed amount, and it also removes the click
    // handler added above, so the tap leads to the tips alone.
    cell.InitByItem(101, 3, 5);
    tap("it");
    waitForText("Owned: 3");
    EXPECT_EQ(taps, 0) << "refilling drops a window's handlers";
    UIWindowMgr::hideTips();

    std::vector<int> traced;
    // The recorder notes which item the source was asked for; the source window is still expected
    // to open afterwards.
    const auto trace =
        ItemHooks::openSourceTrace.fill([&](auto, std::optional<uint16_t> id) { traced.push_back(*id); });
    cell.InitByItem(102);
    tap(cell.node().findDown<Button>()->node());
    EXPECT_THAT(traced, ElementsAre(102));
    waitFor("UI_SourceTrace");
    closeWindow();

    // Item 201 is a box, so a tap opens the details of its content where an ordinary item would
    // show tips.
    cell.InitByItem(201);
    tap("it");
    waitFor("UI_BoxDetails");
}

TEST_F(ItemWidgets, TipsThatDoNotStayGoWithEvenTheShortestPress) {
    // With StayTips off, the tips last no longer than the press. A tap is over almost at once, so
    // after a second nothing may be left.
    show<UIItem>("UIItem", R"(StayTips="false")").InitByItem(101);
    tap("it");
    wait(1);
    EXPECT_FALSE(showsText("Owned"));
}

TEST_F(ItemWidgets, GridEntriesSortByKindThenRarityThenId) {
    const Items& items = player().feature<Items>();
    const ThingPtr mount = player().feature<Mounts>().mountStates().begin()->second;
    // Listed in the expected order: the mount before the items, then items by falling rarity and
    // id, and the empty entry last.
    const std::vector<ThingPtr> order = {mount, items.at(105), items.at(102), items.at(101), nullptr};
    for (size_t a = 0; a < order.size(); ++a) {
        // All 25 ordered pairs are compared, an entry with itself included, so the comparison must
        // give 0 for equals and opposite signs when its sides are swapped, as sorting needs.
        for (size_t b = 0; b < order.size(); ++b) {
            const int result = ItemSeRSData::SortComparison(ItemSeRSData(order[a]), ItemSeRSData(order[b]));
            // Comparing the result with 0 reduces it to its sign, which must agree with the order
            // of the two positions.
            EXPECT_EQ(result <=> 0, a <=> b) << a << " against " << b;
        }
    }
}

TEST_F(ItemWidgets, ABarRollsThroughItsUnitsAfterShowingTheChange) {
    show<UI_ComRes>("ResBar", R"(follows="diamond")");
    EXPECT_EQ(textOf("it"), "90000");
    // The gain is 160,000. Number and unit are separate labels, read with a space between them: 16
    // counts tens of thousands and the unit supplies "0K", so the player sees 160K.
    pushDiamonds(250'000);
    EXPECT_EQ(textOf("it/m_ChangeObj"), "+ 16 0K");
    wait(1.4f);
    // While the roll is still below 100,000 the text is a plain number without a unit, so it can
    // be read as an integer.
    const int midway = std::stoi(textOf("it"));
    EXPECT_TRUE(midway > 90'000 && midway < 99'999) << midway;
    wait(3);
    EXPECT_EQ(textOf("it"), "25 0K");

    pushDiamonds(50'000);
    EXPECT_EQ(textOf("it/m_ChangeObj"), "- 20 0K") << "a loss, with its minus sign";
    wait(4);
    EXPECT_EQ(textOf("it"), "50000");
}

/// Where a label's text begins and ends on the screen.
std::pair<float, float> extentOf(Node& node) {
    Label& label = node.get<Label>();
    const Rect bounds = UiRect::of(node).worldBounds();
    // Glyph positions are in the label's own units. The ratio of world width to own width converts
    // them, so the result holds under any scaling of the dialog. The text must not be empty, as
    // the first and last glyphs are read.
    const float scale = bounds.width / UiRect::of(node).currentSize().x;
    const std::vector<PlacedCharacter>& glyphs = label.layout().characters;
    return {bounds.x + glyphs.front().position.x * scale,
            bounds.x + (glyphs.back().position.x + glyphs.back().advance) * scale};
}

TEST_F(ItemWidgets, AnAbbreviatedAmountReadsAsOneWord) {
    show<UI_ComRes>("ResBar", R"(follows="diamond")");
    // The amounts differ in size by orders of magnitude, so units and digit counts vary. The bar
    // is reused, so the unit has to move along with the number's width each time.
    for (const uint32_t amount : {5'000'000u, 250'000u, 1'230'000'000u}) {
        SCOPED_TRACE(amount);
        pushDiamonds(amount);
        wait(4);
        const auto [numberStart, numberEnd] = extentOf(waitFor("it/m_count"));
        const auto [unitStart, unitEnd] = extentOf(waitFor("it/m_uint"));
        // The number's end includes the advance of its last glyph, so equality means normal letter
        // spacing with neither gap nor overlap.
        EXPECT_NEAR(unitStart, numberEnd, 0.01f) << "the unit follows the number as its next letter would";
    }
}

TEST_F(ItemWidgets, ABarCatchesUpWithAValueThatItHasShownBefore) {
    UI_ComRes& bar = show<UI_ComRes>("UI_ComRes");
    bar.InitByMySelf(E_g_res_type::diamond, false);
    pushDiamonds(10);
    // Diamonds have just reached 10 and money is about to reach 10 as well. A bar that compared
    // the new value with the last one shown, without regard to the currency, would take it for
    // unchanged.
    bar.InitByMySelf(E_g_res_type::money, false);
    server.player().push<cs_s_push_type::update_resource>({.l = {{idOf(E_g_res_type::money), 10}}});
    step(4);
    EXPECT_EQ(textOf("it"), "10");

    bar.InitByMySelf(E_g_energy_type::pve);
    EXPECT_THAT(textOf("it"), HasSubstr("/120"));
}

TEST_F(ItemWidgets, ThePickerKeepsToItsRangeAndRepeatsWhileHeld) {
    UIComNumChg& picker = show<UIComNumChg>("UIComNumChg");
    int changes = 0;
    picker.OnNumChange = [&] { ++changes; };
    picker.Initialize(9, 0, 9, 1);
    // A second initialisation replaces range and step: from 3, within 0 to 500, in steps of 10.
    // Subtracting 10 from 3 must stop at 0; the number is unsigned and would otherwise wrap round
    // to a huge one.
    picker.Initialize(3, 0, 500, 10);
    tap("BtnSubtract");
    tap("BtnSubtract");
    EXPECT_EQ(picker.CurNum(), 0u);
    EXPECT_EQ(changes, 2);

    // Half a second still counts as one press, from 0 to 10. The longer hold below starts
    // repeating and passes 80.
    hold("BtnAdd", 0.5f);
    EXPECT_EQ(picker.CurNum(), 10u);
    hold("BtnAdd", 1.2f);
    const uint32_t reached = picker.CurNum();
    EXPECT_GT(reached, 80u);
    // Time passes without a press, to show that the repeating ended with the release.
    wait(1);
    EXPECT_EQ(picker.CurNum(), reached);
    tap("BtnMax");
    EXPECT_EQ(textOf("NumText"), "500");
}

TEST_F(ItemWidgets, AVipBadgeComesBackAfterLevelZero) {
    UI_ComVip& badge = show<UI_ComVip>("UI_ComVip");
    badge.Init(0);
    EXPECT_FALSE(isShown("it"));
    // Hiding at level 0 must not be final, since the same badge is filled again. The part for
    // levels above ten must go again at 7.
    badge.Init(15);
    EXPECT_TRUE(isShown("it/m_Vip_More10"));
    badge.Init(7);
    EXPECT_FALSE(isShown("it/m_Vip_More10"));
}

TEST_F(ItemWidgets, ARankShowsAMedalOrThePlate) {
    UI_ComTopRank& badge = show<UI_ComTopRank>("UI_ComTopRank");
    // Rank 2 has a medal of its own and 57 does not. Each call has to hide what the other one
    // showed.
    badge.Init(2);
    EXPECT_TRUE(isShown("rank2") && !isShown("rankBigger"));
    badge.Init(57);
    EXPECT_TRUE(!isShown("rank2") && isShown("rankBigger"));
}

TEST_F(ItemWidgets, AResourceRewardIgnoresCurrenciesThatItDoesNotKnow) {
    RewardResource& cell = show<RewardResource>("RewardResource");
    cell.Set(RewardResourceType::playerExp, 40);
    // This currency is passed over without touching the cell, which keeps the experience from the
    // line before.
    cell.Set(cs_resource{idOf(E_g_res_type::alliance_coin), 9});
    EXPECT_EQ(textOf("it"), "Experience 40");
    // Written in full, unlike the resource bar, which shortens the same amount.
    cell.Set(cs_resource{idOf(E_g_res_type::money), 250'000});
    EXPECT_EQ(textOf("it"), "250000");
}

}  // namespace
}  // namespace legions
