/*
 * Tests the hero picker through its window: which heroes it lists and in what order, how a choice
 * reaches the caller, and how its cells are reused. The fixture gives the account three heroes and
 * builds options whose callback stores the choice in a member, so a test opens the window, taps,
 * and then reads that member. The tests of single cells fill a cell directly with entries of their
 * own and check what it shows afterwards. The last test logs in to an account with a longer list,
 * because it is about scrolling.
 */
#include "base/log.h"
#include "core/text/display_names.h"
#include "core/text/string_util.h"
#include "heroes/cards/ui_herolist_cell_card.h"
#include "heroes/collections/card_book.h"
#include "heroes/heroes_targets.h"
#include "heroes/picker/select_options.h"
#include "heroes/windows/hero_show_data.h"
#include "resources/caches/go_cacher.h"
#include "support/game/hero_journey.h"
#include "tables/rows.h"
#include "ui/text/ui_text.h"

namespace legions {
namespace {

class HeroPicker : public HeroJourney {
public:
    // Level 1 at stage 3, against level 20 for blue. The two trade places when the list is sorted
    // by level.
    HeroPtr gold = giveHero(15001, 1, 3);
    HeroPtr blue = giveHero(13048, 20);
    // Not a normal hero, so a filter on isNormal leaves this one out.
    HeroPtr food = giveHero(65530);
    // Empty until the callback has run, which tells no choice at all from a choice of nobody. It
    // is not cleared between two openings within one test.
    std::optional<std::vector<HeroPtr>> result;

    SelectOptions options(SeMode mode) {
        SelectOptions made(mode);
        // The callback writes into the fixture, so these options must not be used once the test is
        // over.
        made.SelectedCallback = [this](const std::vector<HeroPtr>& chosen) { result = chosen; };
        return made;
    }

    // The name is made from the hero's id and not its guid, so two heroes of one id would have
    // cards of the same name.
    static std::string cardOf(const HeroPtr& hero) { return forceGuide::getName_HeroSelect_Hero(hero->hero_id()); }
    // Gives the horizontal place alone, so comparing two cards says something about their order
    // just when they lie in one row.
    float leftOf(const HeroPtr& hero) { return waitFor(cardOf(hero)).position().x; }
};

TEST_F(HeroPicker, ASingleChoiceObeysTheCallersFilterAndCheck) {
    SelectOptions single = options(SeMode::SingleSelect);
    single.ShowLeaveLegion = true;
    single.Filter = [](const HeroPtr& hero) { return hero->isNormal(); };
    // Filter and check differ in effect: food fails the filter and has no card, while gold fails
    // the check, keeps its card and cannot be chosen.
    single.CheckCanSelected = [this](const HeroPtr& hero) { return hero != gold; };
    open("UI_HeroSelect", single);
    EXPECT_FALSE(isShown(cardOf(food)));
    EXPECT_EQ(textOf(cardOf(gold) + "/StageText"), "+3");
    tap(cardOf(gold));
    EXPECT_FALSE(result);
    tap(cardOf(blue));
    EXPECT_EQ(result, std::vector{blue});
    waitUntilGone("UI_HeroSelect");

    open("UI_HeroSelect", single);
    tap("LeaveLegion");
    // Leaving the legion also counts as a choice: the callback gets a list holding one null hero,
    // not an empty list.
    EXPECT_EQ(result, std::vector{HeroPtr()});
}

TEST_F(HeroPicker, TheTroopsListNamesEachKindBesideItsIconAndFiltersByIt) {
    open("UI_HeroSelect", options(SeMode::SingleSelect));
    tap("FilterComboBox");
    const std::string riders =
        StringUtil::ToLocal(StringUtil::GetSoldierName(static_cast<uint8_t>(E_g_profession::rider)));
    const std::string archers =
        StringUtil::ToLocal(StringUtil::GetSoldierName(static_cast<uint8_t>(E_g_profession::archer)));
    waitForText(riders);
    EXPECT_TRUE(showsText(archers));
    Node* entry = nullptr;
    for (Node* each : findAll("BoxItem")) {
        for (const std::string& text : visibleTexts(*each)) {
            // Looks for the name within the text, so an entry that shows more than the bare name
            // is found as well. The tap needs the entry itself, hence the search from the boxes
            // down to their texts.
            if (text.find(archers) != std::string::npos) entry = each;
        }
    }
    ASSERT_TRUE(entry);
    tap(*entry);
    settle();
    EXPECT_FALSE(showsText(riders)) << "the list closes";
    // The expectation is taken from the table: the card has to be shown exactly when the hero's
    // profession is archer. The test therefore holds whichever profession the two heroes have.
    EXPECT_EQ(g_hero_k.at(blue->hero_id()).prof == E_g_profession::archer, isShown(cardOf(blue)));
    EXPECT_EQ(g_hero_k.at(gold->hero_id()).prof == E_g_profession::archer, isShown(cardOf(gold)));
}

TEST_F(HeroPicker, AMultipleChoiceKeepsItsLimitAndOrderAcrossPages) {
    SelectOptions several = options(SeMode::MultipleSelect);
    several.MaxSelectNum = 2;
    // The two places are full from the start, so the first tap on blue is refused.
    several.SetSelectedHeros({food, gold});
    open("UI_HeroSelect", several);
    tap(cardOf(blue));
    EXPECT_FALSE(isShown(cardOf(blue) + "/PickIcon"));
    // Giving up gold frees a place and blue takes it at the end of the list: food, gold becomes
    // food, then food, blue.
    tap(cardOf(gold));
    tap(cardOf(blue));
    // Looking at the other page and coming back must lose neither the choice nor its order.
    tapText("Card Book");
    waitFor("EmptyTips");
    tapText("Heroes");
    EXPECT_EQ(textOf("SelectedNumText"), "2/2");
    tapText("Confirm");
    EXPECT_EQ(result, (std::vector{food, blue}));
}

TEST_F(HeroPicker, HeroesGainedAndLostShowWhenThePickerIsInFrontAgain) {
    SelectOptions several = options(SeMode::MultipleSelect);
    several.SetSelectedHeros({gold, blue});
    open("UI_HeroSelect", several);
    // A second window now covers the picker, and the roster changes while it is behind.
    open("UI_DrawCardHeroInfo", DrawCardHeroInfoParam(gold, false));
    localserver::removeHeroes(account(), {blue->hero_guid()});
    const HeroPtr newcomer = giveHero(14001);
    // The lost hero leaves the choice at once, 2 going down to 1, though the picker is still
    // covered. The cards are checked after the upper window has closed.
    EXPECT_EQ(textOf("SelectedNumText"), "1");
    closeWindow();
    EXPECT_TRUE(isShown(cardOf(newcomer)));
    EXPECT_FALSE(isShown(cardOf(blue)));
    tapText("Confirm");
    EXPECT_EQ(result, std::vector{gold});
}

TEST_F(HeroPicker, SortsAndFiltersByItsBoxes) {
    open("UI_HeroSelect", options(SeMode::SingleSelect));
    EXPECT_LT(leftOf(gold), leftOf(blue));
    tap("SortComboBox");
    tapText("Level");
    // By level, blue with 20 now stands before gold with 1, the reverse of the order at opening.
    EXPECT_LT(leftOf(blue), leftOf(gold));
    tap("FactionComboBox");
    tap("FactionComboBox/ItemsArea/ItemImage");
    EXPECT_TRUE(isShown(cardOf(gold)));
    EXPECT_FALSE(isShown(cardOf(food)));
}

TEST_F(HeroPicker, TheExplorersPickerOrdersByNatures) {
    open("UI_HeroSelect", HandupSelectOptions());
    EXPECT_LT(leftOf(gold), leftOf(food));
    tap("SortComboBox");
    tap("ItemsArea/=Force");
    EXPECT_LT(leftOf(gold), leftOf(blue));
    EXPECT_LT(leftOf(blue), leftOf(food));
}

TEST_F(HeroPicker, WishedHeroesComeFirstAndAreMarked) {
    open("UI_HeroSelect", HeroWishSelectOptions({blue->hero_id()}));
    // The plain picker puts gold before blue, so finding blue first here shows the effect of the
    // wish.
    EXPECT_LT(leftOf(blue), leftOf(gold));
    EXPECT_TRUE(isShown(cardOf(blue) + "/HasHeroWishYuanFenPanel"));
    EXPECT_FALSE(isShown(cardOf(gold) + "/HasHeroWishYuanFenPanel"));
}

TEST_F(HeroPicker, OnlyTheCellThatShowedACardLastFollowsItsCount) {
    open("UI_HeroSelect", options(SeMode::SingleSelect));
    // The named card lies inside the cell, so the cell is found by going up from it.
    auto& cell = *waitFor(cardOf(gold)).findUp<UI_HerolistCellCard>();
    auto& other = *waitFor(cardOf(blue)).findUp<UI_HerolistCellCard>();
    // Builds an entry of the card book from a record of card id and count. The hero is gold in
    // both entries, so they differ just in their card state.
    const auto entryOf = [&](const cs_card& record) {
        auto entry = std::make_shared<HeroSeRSData>(gold, HeroRSListCellType::Hero);
        entry->IsInCardBook = true;
        entry->state = std::make_shared<CardState>(player(), record);
        return entry;
    };
    const auto earlier = entryOf({15001, 2});
    const auto later = entryOf({15002, 5});
    cell.Initialize(earlier);
    cell.Initialize(later);
    // The current entry changes first and the replaced one last. A cell still bound to the earlier
    // entry would end up showing 3 instead of 6.
    later->state->update({15002, 6});
    earlier->state->update({15001, 3});
    const auto countOf = [](const UI_HerolistCellCard& shown) {
        return shown.node().child("CardBookNum").get<UIText>().text();
    };
    EXPECT_EQ(countOf(cell), "6");

    // The entry moves on to another cell, and its count of 8 must show there while the first cell
    // stays at 6.
    other.Initialize(later);
    later->state->update({15002, 8});
    EXPECT_EQ(countOf(other), "8");
    EXPECT_EQ(countOf(cell), "6");
}

TEST_F(HeroPicker, AClosedPickerGivesItsCellsBackToThePool) {
    open("UI_HeroSelect", options(SeMode::SingleSelect));
    // Ref can be tested after the window has closed, which tells whether the cell still exists.
    const Ref<UI_HerolistCellCard> cell = waitFor(cardOf(gold)).findUp<UI_HerolistCellCard>();
    auto entry = std::make_shared<HeroSeRSData>(gold, HeroRSListCellType::Hero);
    entry->IsInCardBook = true;
    entry->state = std::make_shared<CardState>(player(), cs_card{15001, 2});
    // The entry is bound before closing, so there is something for the closed cell to let go of:
    // the later count of 7 must not replace the 2.
    cell->Initialize(entry);
    closeWindow();
    ASSERT_TRUE(cell);
    EXPECT_FALSE(cell->node().activeInTree());
    entry->state->update({15001, 7});
    EXPECT_EQ(cell->node().child("CardBookNum").get<UIText>().text(), "2");

    open("UI_HeroSelect", options(SeMode::SingleSelect));
    // It is the same cell object that becomes active again, so the new window took it from the
    // pool.
    EXPECT_TRUE(cell->node().activeInTree());
}

// A restart of the game with the picker open closes it over the window manager, which holds the pool and stays: the
// cells go back to that pool, and the next picker takes them again.
TEST_F(HeroPicker, APickerOpenWhenTheGameRestartsGivesItsCellsBackForTheNextOne) {
    open("UI_HeroSelect", options(SeMode::SingleSelect));
    const Ref<UI_HerolistCellCard> cell = waitFor(cardOf(gold)).findUp<UI_HerolistCellCard>();
    reconnect();
    EXPECT_FALSE(isShown("UI_HeroSelect"));
    ASSERT_TRUE(cell);
    EXPECT_FALSE(cell->node().activeInTree());
    EXPECT_EQ(cell->node().parent(), &GOCacher::Instance()->node());

    open("UI_HeroSelect", options(SeMode::SingleSelect));
    EXPECT_TRUE(cell->node().activeInTree());
    tap(cardOf(blue));
    ASSERT_TRUE(result && result->size() == 1);
    // Compared by guid, because the login made new hero objects and blue still points to an old
    // one.
    EXPECT_EQ(result->front()->hero_guid(), blue->hero_guid()) << "the restart's login brought the heroes anew";
}

TEST_F(HeroPicker, ACellShowsExpeditionAndSkillCards) {
    open("UI_HeroSelect", options(SeMode::SingleSelect));
    auto& cell = *waitFor(cardOf(gold)).findUp<UI_HerolistCellCard>();
    cell.Initialize(std::make_shared<HeroSeRSData>(gold, HeroRSListCellType::Expedition));
    EXPECT_TRUE(isShown("m_hp"));
    EXPECT_FALSE(isShown("m_fury") || isShown("Death"));
    cell.Initialize(std::make_shared<HeroSeRSData>(gold, HeroRSListCellType::SkillFalse));
    EXPECT_TRUE(isShown("GoGet"));
    EXPECT_FALSE(isShown("m_hp"));

    const HeroPtr teacher = giveHero(65533);
    // Writes the second entry of the skill list, so the record must already hold at least two.
    change(teacher->hero_guid(), [](cs_hero& record) { record.passively_skill_l[1] = {3012, 1}; });
    const auto skillCard = std::make_shared<HeroSeRSData>(teacher, HeroRSListCellType::Skill);
    cell.Initialize(skillCard);
    EXPECT_TRUE(showsText("Shield of Shu"));
    setDebugBuild(true);
    // In a debug build the same card also reports an error that names the skill. Both expectations
    // have to stand before the cell is filled, and the switch is turned back afterwards so that
    // later tests run without it.
    const ExpectedError stray("不该出现的特技卡特技"), strayId("3012");
    cell.Initialize(skillCard);
    setDebugBuild(false);
}

using VeteransPicker = Journey;

TEST_F(VeteransPicker, ScrollsToTheHeroItWasAskedFor) {
    logIn();
    const auto heroes = player().feature<HeroRoster>().heroStates().Values();
    const HeroPtr weakest = *std::ranges::min_element(heroes, {}, &HeroState::rarity);
    const std::string card = forceGuide::getName_HeroSelect_Hero(weakest->hero_id());
    SelectOptions options(SeMode::SingleSelect);
    open("UI_HeroSelect", options);
    // Shows that the card is out of reach without being asked for. If it could be tapped already,
    // the second opening would prove nothing about scrolling.
    EXPECT_FALSE(canTap(card));
    closeWindow();

    options.LocationHeroId = weakest->hero_id();
    open("UI_HeroSelect", options);
    EXPECT_TRUE(canTap(card));
}

}  // namespace
}  // namespace legions
