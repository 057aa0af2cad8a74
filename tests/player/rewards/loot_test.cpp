/*
 * Checks how rewards are sorted into pages and how the loot window leads the player through them.
 * Some tests build a Loots and ask it for its pages with Find; others hand rewards to
 * RwdUtil::LootRwds and tap through the window until it closes and the callback runs. Where
 * experience is involved, the level set on the server before login is the one reached after the
 * gain, and the levels passed are worked out backwards from it.
 */
#include "engine/ui/layout/ui_rect.h"
#include "engine/ui/screen.h"
#include "player/player_targets.h"
#include "player/rewards/loots.h"
#include "player/rewards/reward_hooks.h"
#include "player/rewards/windows/reward_popups.h"
#include "protocol/records.h"
#include "support/game/gallery.h"
#include "support/game/journey.h"
#include "tables/rows.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

using testing::ElementsAre;

const std::string kContinue = forceGuide::getName_Loot_OKBtn();

class LootJourney : public Journey {
protected:
    // Takes the first ordinary hero of that rarity in the table, which must hold at least one.
    // Tests thus depend on the rarity and not on a fixed id.
    static uint16_t heroOf(E_g_hero_rarity rarity) {
        return g_hero_k
            .findIf([=](const g_hero& row) { return row.init_rarity == rarity && row.type == E_g_hero_type::normal; })
            ->id;
    }

    // Waits first, because the button is not there while a page is still revealing what it holds.
    void moveOn() {
        waitFor(kContinue);
        tap(kContinue);
    }
};

TEST_F(LootJourney, SortsABundleIntoFiguresCellsCardsAndLevels) {
    // Level 11 with 5 experience is where he stands with the 250 already counted, so the levels
    // reached on the way are 10 and 11.
    server.player().state.player_info.level = 11;
    server.player().state.player_exp = 5;
    logIn();
    const uint8_t pve = idOf(E_g_energy_type::pve);
    const uint16_t purple = heroOf(E_g_hero_rarity::purple);
    Loots loots;
    loots.InitBy_Rewards({.items = {{101, 1}},
                          .resources = {{idOf(E_g_res_type::money), 600}, {idOf(E_g_res_type::money), 400}},
                          .heros = {{.id = heroOf(E_g_hero_rarity::blue)}, {.id = purple}},
                          .energy = {{pve, 15}, {pve, 5}},
                          .player_exp = 250},
                         false);

    const Rewards_Loot& page = *loots.Find(LootType::rewards);
    // Entries of one kind are added up: 600 + 400 coins and 15 + 5 energy each become a single
    // figure.
    EXPECT_EQ(page.money, 1000u);
    EXPECT_EQ(page.exp, 250u);
    EXPECT_EQ(page.GetEnergy(E_g_energy_type::pve), 20u);
    // The two cells are item 101 and the blue hero; coins, energy and experience are figures and
    // take no cell.
    EXPECT_EQ(page.items.size(), 2u) << "the purple hero has his page, and is not listed again";
    EXPECT_THAT(loots.Find(LootType::heroCard)->heros, ElementsAre(purple));
    EXPECT_THAT(loots.Find(LootType::playerLvUp)->playerLvUp, ElementsAre(10, 11));

    Loots noNewRank;
    // A highest rank of 0 stands for no new record, so that page is left out although the bundle
    // holds an item.
    noNewRank.InitBy_Arena({.highest_rank = 0, .rwds = {.items = {{101, 1}}}}, 8);
    EXPECT_FALSE(noNewRank.Find(LootType::arenaRankNewHis));
}

// A hero was announced twice: "A Hero Joins You", then a Rewards page of the same hero.
TEST_F(LootJourney, AHeroAnnouncedOnAPageOfHisOwnIsNotShownAgainAmongTheRewards) {
    logIn();
    RwdUtil::LootRwds(cs_rewards{.heros = {{.id = heroOf(E_g_hero_rarity::purple)}}});
    waitForText("A Hero Joins You");
    // At most 20 rounds, so a loot that never closes ends in the check below and not in an endless
    // loop. Every round looks for the page that must not come.
    for (int tries = 0; tries < 20 && isShown("UI_Loot"); ++tries) {
        EXPECT_FALSE(showsText("Rewards")) << describeScreen();
        if (canTap(kContinue)) tap(kContinue);
        wait(1);
        // The hero's own show has no button to go on with; a tap near the corner of the screen
        // dismisses it.
        if (isShown("UI_HeroShow")) tapAt({5, 5});
    }
    EXPECT_FALSE(isShown("UI_Loot"));
}

TEST_F(LootJourney, CallsBackAtOnceForAnEmptyBundleAndAfterClosingForAnEmptyLoot) {
    logIn();
    int ended = 0;
    RwdUtil::LootRwds(cs_rewards{}, [&] { ++ended; });
    // Checked without any wait: for an empty bundle the callback has run before LootRwds returns.
    EXPECT_EQ(ended, 1);

    // A Loots without pages is reported as an error naming the window, which this announces; the
    // callback it carries must still run.
    const ExpectedError empty("UI_Loot");
    RwdUtil::LootRwds(Loots([&] { ++ended; }));
    waitUntil([&] { return ended == 2; });
    settle();
    EXPECT_FALSE(UIWindowMgr::inst()->getTopWindow());
}

TEST_F(LootJourney, SkippingRevealsAllCellsAndIgnoresAHastySecondTap) {
    logIn();
    cs_rewards rewards;
    // Ten cells take long enough to reveal that the skip below comes while they are still
    // appearing.
    for (uint16_t id = 101; id <= 110; ++id) rewards.items.push_back({id, 1});
    bool ended = false;
    RwdUtil::LootRwds(rewards, [&] { ended = true; });
    tap("btn_skip");
    EXPECT_TRUE(showsText("Jade Chisel"));
    // This tap follows the skip at once and must be swallowed, or a hasty player would close the
    // page unseen. After 0.3 seconds the same tap counts.
    tap(kContinue);
    EXPECT_FALSE(ended);
    wait(0.3f);
    tap(kContinue);
    EXPECT_TRUE(ended);
}

/// The back key closes the loot while the piece's details, asked for from its tip, are still opening: they come over
/// what lay under the loot, and both close.
TEST_F(LootJourney, TheBackKeyClosesTheLootWhileAPiecesDetailsAreOpening) {
    const g_item& piece =
        *g_item_k.findIf([](const g_item& row) { return E_g_item_type{row.type} == E_g_item_type::hero_piece; });
    // Given to him before login, so that he owns the piece whose details are opened from the loot.
    server.player().state.items.push_back({.id = piece.id, .count = 1});
    logIn();
    bool ended = false;
    RwdUtil::LootRwds({.items = {{piece.id, 1}}}, [&] { ended = true; });
    tap("btn_skip");
    tap("loot_reward/Body/ItemsScroller/ItemsContainer/cell(Clone)/UIItem");
    tap(waitFor("PieceDetailsPne").name());
    // Pressed without settling after the tap, so that the key arrives while the details are still
    // on their way.
    pressBack();
    settle();
    EXPECT_TRUE(ended);
    EXPECT_FALSE(isShown("UI_Loot"));
    // Three presses at the most: a window that the key cannot close is then still there for the
    // last check to find.
    for (int window = 0; window < 3 && UIWindowMgr::inst()->getTopWindow(); ++window) {
        pressBack();
        settle();
    }
    EXPECT_FALSE(UIWindowMgr::inst()->getTopWindow()) << "nothing is left that the key cannot close";
}

TEST_F(LootJourney, ADrawRevealsItsCardsAndThenItsGrid) {
    logIn();
    open("UI_Currency");
    Loots loots;
    loots.InitBy_DrawCard({.items = {{101, 2}},
                           .heros = {{.id = heroOf(E_g_hero_rarity::gold)}, {.id = heroOf(E_g_hero_rarity::purple)}}});
    RwdUtil::LootRwds(loots);
    waitFor("Chouka");
    // The window that was open before is hidden while the cards are shown, and must be back when
    // the loot has closed.
    EXPECT_FALSE(showsText("Currencies"));
    waitFor("HireGold");
    tap("btn_skip");
    // The first skip only finishes the gold card's reveal; it takes the second to move on to the
    // purple one.
    EXPECT_FALSE(isShown(kContinue));
    tap("btn_skip");
    waitFor("HirePurple");
    moveOn();
    waitForText("Elixir of Ascent");
    moveOn();
    waitUntilGone("UI_Loot");
    EXPECT_TRUE(showsText("Currencies"));
}

TEST_F(LootJourney, ShowsEachLevelGainedWithWhatItBrings) {
    // Level 7 with nothing left over: the 150 experience carried him from level 5 through 6 to 7,
    // which makes two pages.
    server.player().state.player_info.level = 7;
    server.player().state.player_exp = 0;
    logIn();
    Loots loots;
    loots.InitBy_BattleRewards({.player_exp = 150});
    RwdUtil::LootRwds(loots);
    // On the page of level 6 this tap changes nothing, because another level is still to come.
    moveOn();
    EXPECT_EQ(textOf("level_"), "6") << "only the skip button leads to the next level";
    EXPECT_TRUE(showsText("You can now field 5"));
    tap("btn_skip");
    waitFor(kContinue);
    EXPECT_EQ(textOf("level_"), "7");
    // Level 6 brought a fifth place in the line-up and level 7 brings none, so the line must not
    // linger from the page before.
    EXPECT_FALSE(showsText("You can now field"));
    moveOn();
    waitUntilGone("UI_Loot");
}

// "Tap to continue" stands clear below what a level brings, on every screen: on the band it would read as its last
// line, and the last line as cut.
TEST_F(LootJourney, TheWordsToGoOnStandClearOfTheLevelsBand) {
    server.player().state.player_info.level = 3;
    server.player().state.player_exp = 0;
    logIn();
    Loots loots;
    // Just what level 2 needs, so that level 3 with 0 experience is the only level gained and its
    // page the only one.
    loots.InitBy_BattleRewards({.player_exp = g_player_level_k.at(2).need_exp});
    RwdUtil::LootRwds(loots);
    waitFor(kContinue);
    for (const Gallery::ScreenSize& size : {Gallery::kDesign, Gallery::kWide, Gallery::kLarge}) {
        Screen::setSize(size.width, size.height);
        // A few frames let the layout follow the new screen size before anything is measured.
        step(3);
        ASSERT_EQ(textOf("level_"), "3");
        const Rect band = UiRect::of(*find("obj_rewards")).worldBounds();
        const Rect words = UiRect::of(*find("note1")).worldBounds();
        // Heights grow upwards, so the band's y is its lower edge and yMax the top of the words: a
        // band at 200 asks for words that end at 196 or lower.
        EXPECT_GE(band.y - words.yMax(), 4.0f)
            << "at " << size.width << "x" << size.height << " the band reaches down to " << band.y
            << " and the words up to " << words.yMax();
    }
}

TEST_F(LootJourney, ExperienceAloneIsToldByTheLevelsItBrings) {
    server.player().state.player_info.level = 7;
    server.player().state.player_exp = 0;
    logIn();
    Loots rising;
    // At level 7 with 0 experience, the 30 must have carried him over from level 6, so the level's
    // page tells of it alone. With coins beside it a page of rewards is needed, and that one names
    // the experience too.
    rising.InitBy_Rewards({.player_exp = 30}, true);
    EXPECT_FALSE(rising.Find(LootType::rewards)) << "no page of rewards before the level-up";
    EXPECT_TRUE(rising.Find(LootType::playerLvUp));
    Loots withCoins;
    withCoins.InitBy_Rewards({.resources = {{idOf(E_g_res_type::money), 600}}, .player_exp = 30}, true);
    EXPECT_EQ(withCoins.Find(LootType::rewards)->exp, 30u);
}

TEST_F(LootJourney, TheTownPlaysLootAndThenFliesANewFunctionOnce) {
    logIn();
    std::vector<E_g_function> flights;
    // Takes the place of the flight to the button and notes the function, so that the test can
    // count the flights.
    const auto flying = RewardHooks::flyToFuncButton.fill(
        [&](E_g_function function, Node&, float, float, auto) { flights.push_back(function); });
    UIWindowMgr::UISceneEvent_add(UIScene::EventType::guide_loot_by_npc_and_talk,
                                  Loots(E_g_reward_type::item, 101, 2, 3));
    UIWindowMgr::UISceneEvent_add(UIScene::EventType::function_unlocked, E_g_function::back_pack);
    // Both events only wait in the queue until this call, and then play in the order they were
    // added.
    UIWindowMgr::inst()->townScene()->playEvents();
    // The loot was given 2 and 3 as its amounts, and the cell shows their product, 6.
    waitFor("UI_Loot/=6");
    moveOn();
    tapText("Now Open");
    tapAt({500, 300});
    waitUntilGone("UI_FlyRwd");
    EXPECT_THAT(flights, ElementsAre(E_g_function::back_pack));
}

TEST_F(LootJourney, ARewardBoxClaimsOnlyWhileItIsOpen) {
    logIn();
    int claims = 0;
    for (const auto state : {RewardBoxState::AlreadyRwd, RewardBoxState::Open}) {
        // Checked at the start of each round: in the second it proves that tapping the box already
        // claimed has called nothing.
        EXPECT_EQ(claims, 0);
        open("UI_Reward_Box", RewardBoxParam(RwdUtil::RwdId2CSRwds(900201), state, [&] { ++claims; }));
        EXPECT_EQ(findAll("items/EmptyCell(Clone)").size(), 6u);
        tapText(state == RewardBoxState::AlreadyRwd ? "Claimed" : "Claim");
        waitUntilGone("UI_Reward_Box");
    }
    EXPECT_EQ(claims, 1);
}

TEST_F(LootJourney, ABoxNotYetEarnedShowsItsRewardsWithoutAButton) {
    logIn();
    int claims = 0;
    open("UI_Reward_Box", RewardBoxParam(RwdUtil::RwdId2CSRwds(900201), RewardBoxState::Close, [&] { ++claims; }));
    EXPECT_EQ(findAll("items/EmptyCell(Clone)").size(), 6u) << "its rewards still show";
    // With no button to tap, the box is left by the back key, which must not count as a claim.
    EXPECT_FALSE(isShown("UI_Reward_Box/" + forceGuide::getName_GuideBoxBtnBtn()));
    pressBack();
    waitUntilGone("UI_Reward_Box");
    EXPECT_EQ(claims, 0);
}

}  // namespace
}  // namespace legions
