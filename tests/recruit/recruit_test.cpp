/*
 * Plays the recruit windows against the local server: the draw pools, the recruit shop, the
 * generals' bag, the card book, the manual and the guides that lead to them. A test writes the
 * server's player first and then logs in, since the client takes its state over at login; later
 * changes reach it by a push, an activity's opening or closing, or the answer to a request. Checks
 * compare what is on the screen, what the client holds and, for refusals, how many requests the
 * server got. One fixture sets a bare purse and closes the limited pool, and a second builds on it
 * for the generals' windows.
 */
#include "localserver/features/recruit/recruit.h"

#include "base/text/strings.h"
#include "core/text/string_util.h"
#include "engine/graphics/picture.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/texture.h"
#include "engine/platform/display.h"
#include "engine/text/label.h"
#include "engine/ui/canvas/image.h"
#include "goods/goods_targets.h"
#include "guide/forced/step_info.h"
#include "heroes/cards/card_art.h"
#include "heroes/collections/card_book.h"
#include "heroes/collections/hero_roster.h"
#include "heroes/windows/hero_show_data.h"
#include "localserver/features/activities/activities.h"
#include "localserver/features/heroes/possessions.h"
#include "localserver/features/player/progress.h"
#include "player/functions/func_util.h"
#include "player/items/items.h"
#include "player/player_targets.h"
#include "recruit/generals/generals_data.h"
#include "recruit/pools/card_set.h"
#include "recruit/recruit_targets.h"
#include "support/base/expected_error.h"
#include "support/engine/text_check.h"
#include "support/game/guide_steps.h"
#include "support/game/journey.h"
#include "tables/rows.h"
#include "ui/windows/target_names.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

using Res = E_g_res_type;

// Starts each test without summons or piece coins, with 1000 real diamonds and the count to the
// gold hero at zero, so the figures expected in the tests can be worked out from these.
class RecruitJourney : public Journey {
protected:
    void SetUp() override {
        Journey::SetUp();
        cs_player_state& state = server.player().state;
        state.permanent_draw_coin = 0;
        state.diamondReal_draw_coin = 0;
        state.piece_coin = 0;
        state.diamond_real = 1000;
        state.draw_guarante_value = 0;
        // Closed here, so that a test about the limited pool opens it for as long as it needs.
        localserver::closeActivity(server.world(), E_g_activity_type::card_set);
    }

    // The guarantee is the draw count the player starts with. A draw that brings a hero takes one
    // more tap on OK and adds one to the roster, which is what the flag tells the method to
    // expect.
    void followTheRoyalPoolsGuide(uint8_t guarantee, bool bringsAHero);

    // Goes in by the game's function entry, as a button of the town would, and returns once the
    // window stands still.
    void openPools(E_g_function function) {
        FuncUtil::OpenWindowByFunctionType(function);
        waitFor("UI_DrawCard");
        settle();
    }

    /// Taps through the cards and the grid of a draw until the loot is gone.
    void dismissDraw() {
        waitFor("UI_Loot");
        const std::string next = forceGuide::getName_Loot_OKBtn();
        while (isShown("UI_Loot")) {
            // A card's OK button goes before the skip button. When neither is up, an animation is
            // playing, and the loop just waits for its next look.
            if (isShown(next)) {
                tap(next);
            } else if (isShown("btn_skip")) {
                tap("btn_skip");
            }
            wait(0.3f);
        }
        settle();
    }

    // What the client holds, so a purchase counts here once the server's answer has arrived.
    static uint32_t held(Res type) { return player().getResourceValue(type); }
};

TEST_F(RecruitJourney, TheEntryGreysALockedDoorAndTellsWhy) {
    startManager();
    // Level 99 is out of the player's reach. The row is in place before the login, so the client
    // that logs in finds this door locked.
    g_function_unlock_k.put({.id = idOf(E_g_function::draw_diamondReal), .unlock_player_level = 99});
    logIn();
    FuncUtil::OpenWindowByFunctionType(E_g_function::talent);
    waitFor("UI_Talent");
    tap(forceGuide::getName_MainButton_Button(E_g_function::draw_diamondReal));
    waitForText("Reach level 99");
    EXPECT_FALSE(isShown("UI_DrawCard"));
    closeWindow();  // the ways to the level
    EXPECT_TRUE(find(forceGuide::getName_MainButton_Button(E_g_function::draw_diamondReal))->get<Image>().grey());
    // The second door keeps its colour, which shows that the grey follows the locked function and
    // not the whole window.
    EXPECT_FALSE(find(forceGuide::getName_MainButton_Button(E_g_function::draw_diamond))->get<Image>().grey());
    tap(forceGuide::getName_MainButton_Button(E_g_function::draw_diamond));
    waitFor("UI_DrawCard");
    EXPECT_TRUE(showsText("Free today"));
}

TEST_F(RecruitJourney, TheFreeDrawGivesWayToThePriceAndTenDrawsNeedTheSummons) {
    logIn();
    openPools(E_g_function::draw_diamond);
    EXPECT_TRUE(isShown("Btn_Times_Activity_Free"));
    tap(forceGuide::getName_Draw_OnceBtn());
    dismissDraw();
    EXPECT_FALSE(isShown("Btn_Times_Activity_Free"));
    EXPECT_TRUE(isShown("Btn_Once_NeedRes"));
    // The player holds no summons for the standing pool, so ten draws are refused in words and
    // bring no loot.
    tap("Btn_Times");
    waitForText("Not enough summons.");
    EXPECT_FALSE(isShown("UI_Loot"));
}

// Ten draws of heroes alone, of a pool of four, bring some twice: the draw's grid lists every hero drawn, each in a
// cell of his own, as many cells as draws.
TEST_F(RecruitJourney, ATenDrawsGridListsEveryHeroDrawnAsOftenAsHeCame) {
    // Exactly enough for one draw of ten.
    server.player().state.permanent_draw_coin = 10;
    logIn();
    // The pool's group 17012 holds its other rewards, money among them. With a probability of zero
    // it is not picked, and the draws fall to the heroes.
    g_rewards_groupedRandom items = g_rewards_groupedRandom_k.at(1701, 17012);
    items.prob = 0;
    g_rewards_groupedRandom_k.put(items);
    const int heroes = player().feature<HeroRoster>().heroStates().Count();
    openPools(E_g_function::draw_diamond);
    tap(*findAll("Btn_Times").at(0));
    waitFor("UI_Loot");
    const std::string next = forceGuide::getName_Loot_OKBtn();
    // Stops as soon as the grid is up, where dismissDraw would tap on until the loot is gone and
    // leave nothing to read.
    while (!isShown("ItemsContainer")) {
        if (isShown(next)) {
            tap(next);
        } else if (isShown("btn_skip")) {
            tap("btn_skip");
        }
        wait(0.3f);
    }
    tap("btn_skip");
    const std::vector<std::string> cells = visibleTexts(*find("ItemsContainer"));
    // Ten draws of heroes alone add ten to the roster, repeats included.
    EXPECT_EQ(player().feature<HeroRoster>().heroStates().Count(), heroes + 10);
    EXPECT_EQ(cells.size(), 10u) << join(cells, ", ");
    // Ten cells with four possible names must repeat some. A grid that merged repeats would have
    // four cells at most and fail the count above.
    EXPECT_LT(std::set<std::string>(cells.begin(), cells.end()).size(), cells.size()) << "four heroes, ten draws";
    dismissDraw();
}

// The standing pool's ten draws bring heroes, tokens and money: the grid has a cell for each draw but money's, which
// adds up to one figure, so ten draws can show seven cells with every hero in them, a hero drawn twice twice.
TEST_F(RecruitJourney, AMixedTenDrawsGridHasACellForEveryDrawButMoneysOneFigure) {
    // Luck decides what ten draws bring, so up to eight rounds are paid for, and the loop ends at
    // the first that shows both money and a repeated hero.
    constexpr uint32_t kRounds = 8;
    server.player().state.permanent_draw_coin = 10 * kRounds;
    logIn();
    // The sum one money draw pays, used below to turn the money gained into a number of draws.
    const uint32_t moneyEach = g_rewards_groupedRandom_items_k.at(17012, 3).reward_num;
    // The names of the heroes this pool can bring, as the cells show them. They tell a hero's cell
    // from a token's.
    std::set<std::string> heroNames;
    for (const g_rewards_groupedRandom_items* row : g_rewards_groupedRandom_items_k.rowsOf(17011))
        heroNames.insert(StringUtil::ToLocal(g_hero_k.at(row->reward_id).name1));
    openPools(E_g_function::draw_diamond);
    const std::string next = forceGuide::getName_Loot_OKBtn();
    bool sawTheMixedDraw = false;
    for (uint32_t round = 0; round < kRounds && !sawTheMixedDraw; ++round) {
        // Taken anew each round, as the earlier rounds have already added heroes and money.
        const int heroes = player().feature<HeroRoster>().heroStates().Count();
        const uint32_t money = held(Res::money);
        tap(*findAll("Btn_Times").at(0));
        waitFor("UI_Loot");
        while (!isShown("ItemsContainer")) {
            tap(isShown(next) ? next : "btn_skip");
            wait(0.3f);
        }
        tap("btn_skip");
        // The gain divided by one draw's pay: a gain of three times the pay means three money
        // draws, and the grid should then have 10 - 3 = 7 cells.
        const uint32_t moneyDraws = (held(Res::money) - money) / moneyEach;
        // Children that are switched off do not show, so they are no cells.
        const auto cells = std::ranges::count_if(find("ItemsContainer")->children(),
                                                 [](const Node* cell) { return cell->activeSelf(); });
        const std::vector<std::string> texts = visibleTexts(*find("ItemsContainer"));
        // Keeps repeats, so a hero drawn twice counts twice, as he does in the roster's growth.
        std::vector<std::string> heroCells;
        std::ranges::copy_if(texts, std::back_inserter(heroCells),
                             [&](const std::string& text) { return heroNames.contains(text); });
        const int drawn = player().feature<HeroRoster>().heroStates().Count() - heroes;
        EXPECT_EQ(cells, 10 - moneyDraws) << join(texts, ", ");
        EXPECT_EQ(std::ssize(heroCells), drawn) << join(texts, ", ");
        if (moneyDraws > 0) EXPECT_TRUE(showsText(std::to_string(moneyDraws * moneyEach)));
        // A set drops repeats, so it is smaller than the list just when some hero came twice in
        // this draw.
        sawTheMixedDraw = moneyDraws > 0 && std::set(heroCells.begin(), heroCells.end()).size() < heroCells.size();
        dismissDraw();
    }
    // Without this the test could pass on eight rounds that never met the case it is about.
    EXPECT_TRUE(sawTheMixedDraw) << "no ten draws brought money and a hero twice";
}

TEST_F(RecruitJourney, TheRewardsOfAFreeDrawHideTheDrawButtonsUnderTheirOwnWords) {
    logIn();
    openPools(E_g_function::draw_diamond);
    tap(forceGuide::getName_Draw_OnceBtn());
    // These words belong to the rewards, so they are certainly up when the screen is looked at.
    waitForText("Tap to continue");
    // Finds where the letters of the button's label lie. The button is still in the tree under the
    // rewards, so its place can be measured though it should not be seen.
    const std::optional<Rect> label = inkOf(*find("Btn_Once_DrawTime")->find<Label>());
    ASSERT_TRUE(label);
    // Looks at the screen's own pixels in that place: letters shining through would be brighter
    // than the limit.
    EXPECT_LT(brightestIn(Display::screenshot(), *label), 20) << "the Draw button reads through the rewards";
    dismissDraw();
}

// The figure counts down from ten: after 3 draws it reads 7, and the draw made here takes it to 6.
TEST_F(RecruitJourney, TheRoyalPoolCountsToItsGoldHeroAndSellsSummonsWhenShort) {
    server.player().state.draw_guarante_value = 3;
    logIn();
    openPools(E_g_function::draw_diamondReal);
    EXPECT_EQ(textOf("digits"), "7");

    // With no summons held, the single draw offers to be paid in real diamonds.
    tap(forceGuide::getName_Draw_OnceBtn());
    waitForText("Pay 150");
    tapText("Yes");
    dismissDraw();
    EXPECT_EQ(held(Res::diamond_real), 1000 - CardSet::drawCoinOneNeedDiamondReal());
    EXPECT_EQ(textOf("digits"), "6");

    // Ten draws do not offer that payment. They lead to the sale of summons, for which 850 real
    // diamonds are left.
    tap(*findAll("Btn_Times").at(0));
    waitFor("UI_ShopItemSale");
    tap(forceGuide::getName_ShopItemSale_Buy());
    waitFor("UI_Loot/=Royal Summons");
    // The draw before used up what it paid for, so the one just bought is the only one held.
    EXPECT_EQ(held(Res::diamondReal_draw_coin), 1u);
}

// Twelve draws are past the cycle of ten. Taken as an unsigned 32-bit number, 10 - 12 would read
// 4294967294, so the window shows words in place of the figure.
TEST_F(RecruitJourney, ACountBeyondTheCycleReadsAsTheGoldHeroDueNotAWrappedNumber) {
    server.player().state.draw_guarante_value = 12;
    logIn();
    openPools(E_g_function::draw_diamondReal);
    EXPECT_TRUE(showsText("The next draw brings a gold hero."));
    EXPECT_FALSE(isShown("digits"));
}

TEST_F(RecruitJourney, TheLimitedPoolClosesWhileItsWindowIsOpen) {
    localserver::openActivity(server.world(), E_g_activity_type::card_set, {.seconds = 3600, .setId = 2201});
    logIn();
    openPools(E_g_function::draw_diamondReal);
    EXPECT_TRUE(showsText("Closes in"));
    EXPECT_TRUE(showsText("Ten draws at half price"));
    // Closed on the server with the window still up: the window has to follow by itself, without
    // being opened again.
    localserver::closeActivity(server.world(), E_g_activity_type::card_set);
    // Time for the news to arrive and the window to change.
    wait(0.6f);
    EXPECT_TRUE(showsText("The limited pool is closed for now."));
}

TEST_F(RecruitJourney, TheLimitedPoolsHeroesAreMarkedAsLimitedAndTheRoyalPoolsAreNot) {
    localserver::openActivity(server.world(), E_g_activity_type::card_set, {.seconds = 3600, .setId = 2201});
    logIn();
    openPools(E_g_function::draw_diamondReal);
    // Counts the marks that show, since a mark can be in the tree and be switched off.
    const auto shownMarks = [this] {
        return std::ranges::count_if(findAll("Limit"), [](const Node* mark) { return mark->activeInTree(); });
    };
    // The buttons come in the order of the pools: the limited pool is at 1 here and the royal one
    // at 0, as the titles checked after each tap confirm.
    tap(*findAll("BtnShowCards").at(1));
    waitFor("UI_DrawCardShow");
    EXPECT_TRUE(showsText(StringUtil::ToLocal("ui_functionName_drawCardReal_activity_Show")));
    EXPECT_GT(shownMarks(), 0);
    closeWindow();
    tap(*findAll("BtnShowCards").at(0));
    waitFor("UI_DrawCardShow");
    EXPECT_TRUE(showsText(StringUtil::ToLocal("ui_functionName_drawCardReal_Show")));
    EXPECT_EQ(shownMarks(), 0) << "the royal pool has no limited heroes";
}

// A pool's list holds its gold heroes before its purple ones, each once and in the pool's order, and no other cards;
// under the limited pool its limited hero alone is marked, under the royal pool none is.
TEST_F(RecruitJourney, APoolsListPutsGoldBeforePurpleOnceEachAndMarksOnlyTheLimitedHero) {
    localserver::openActivity(server.world(), E_g_activity_type::card_set, {.seconds = 3600, .setId = 2201});
    logIn();
    // The limited hero comes from the table, so the test follows the set that is on offer.
    const uint16_t limited = g_drawcard_limit_list_k.at(1).rewards_id;
    const auto pool = std::make_shared<ShowCardsParam>();
    pool->isDiamondReal = true;
    // The pool is given out of order on purpose: 14002 comes twice, a purple hero precedes the
    // gold ones, and 65531 and 13048 should not be listed at all.
    for (const uint16_t id : std::initializer_list<uint16_t>{14002, 65531, limited, 13048, 14001, 14002, 15001})
        pool->heroList.push_back(CardArt::displayHero(id));
    const auto titleOf = [](uint16_t id) { return g_hero_k.at(id).title_name; };
    // Gold first, the limited hero before 15001 as in the pool, then the purple 14002 before
    // 14001. Seven entries become four.
    const std::vector<std::string> order{titleOf(limited), titleOf(15001), titleOf(14002), titleOf(14001)};
    for (const E_g_card_set type : {E_g_card_set::activity, E_g_card_set::diamond_real}) {
        SCOPED_TRACE(enumName(type));
        // One parameter object serves both rounds. Only the type changes, so any difference in the
        // marks comes from the type.
        pool->type = type;
        UIWindowMgr::open("UI_DrawCardShow", pool);
        waitFor("UI_DrawCardShow");
        settle();
        std::vector<std::string> listed, marked;
        for (Node* card : findAll("UI_DrawCardShow/HeroCardModel")) {
            listed.push_back(join(visibleTexts(*card->findDescendant("TitleName")), " "));
            // The mark is searched for from the card's parent, as it is not part of the card
            // itself. It may be missing, or present and switched off, and both count as unmarked.
            const Ref<Node> mark = card->parent()->findDescendant("Limit");
            if (mark && mark->activeInTree()) marked.push_back(listed.back());
        }
        EXPECT_EQ(listed, order);
        // One title under the limited pool and an empty list under the royal one.
        EXPECT_EQ(marked, type == E_g_card_set::activity ? std::vector{titleOf(limited)} : std::vector<std::string>{});
        closeWindow();
    }
}

TEST_F(RecruitJourney, TheOlderRoyalWindowShowsThePoolAndItsHeroesButDrawsNothing) {
    // Five summons would pay for a single draw, so a button that did draw would show in the loot
    // or in the count.
    server.player().state.diamondReal_draw_coin = 5;
    logIn();
    UIWindowMgr::open("UI_CardBagReal");
    waitFor("UI_CardBagReal");
    settle();
    EXPECT_TRUE(showsText(StringUtil::ToLocal("ui_drawCard_open_drawCount", 1)));
    EXPECT_TRUE(showsText(StringUtil::ToLocal("ui_drawCard_open_drawCount", CardSet::DrawMoreCnt)));
    EXPECT_TRUE(isShown("Btn_Once_NeedRes")) << "the royal pool has no free draw";
    EXPECT_FALSE(isShown("m_BtnOnceFreeNote"));
    EXPECT_FALSE(isShown("Btn_Times_Activity_Cheng"));
    for (const char* draw : {"Btn_Once", "Btn_Times"}) {
        tap(draw);
        // Gives a draw the time to appear before its absence is checked.
        settle();
        EXPECT_FALSE(isShown("UI_Loot")) << draw;
    }
    EXPECT_EQ(held(Res::diamondReal_draw_coin), 5u) << "its draw buttons send nothing";
    tap("UI_CardBagReal/BtnShowCards");
    waitFor("UI_DrawCardShow");
    EXPECT_TRUE(showsText(StringUtil::ToLocal("ui_functionName_drawCard_show")))
        << "its heroes are shown as an ordinary pool's";
}

TEST_F(RecruitJourney, TheLimitedPoolShowsItsOwnPictureOrItsBuiltInOneWhenThatFails) {
    startManager();
    // Set 2201 has two rotations. The first is given a picture the server has, the second the
    // address of one it lacks.
    for (const uint8_t index : {1, 2}) {
        g_activity_card_set_system row = g_activity_card_set_system_k.at(2201, index);
        row.url = index == 1 ? "/card_set/limited.png" : "/card_set/missing.png";
        g_activity_card_set_system_k.put(row);
    }
    localserver::putPoolPicture(server.world(), "limited.png",
                                encodePng(Picture(glm::ivec2(8), Pixel(200, 0, 0, 255))));
    // Open for seven days, so that the pool is still running when the clock moves on by three.
    localserver::openActivity(server.world(), E_g_activity_type::card_set, {.seconds = 7 * 86400, .setId = 2201});
    // The second background is the limited pool's. The name of its texture tells which picture is
    // on it.
    const auto pictureOfTheLimitedPool = [this] {
        const Image& picture = findAll("Bg").at(1)->get<Image>();
        return picture.sprite()->texture()->name();
    };
    logIn();
    openPools(E_g_function::draw_diamondReal);
    // The picture arrives some time after the window opens, so this waits for it instead of
    // checking at once.
    waitUntil([&] { return pictureOfTheLimitedPool() == "XXXXXXXDrawCardIcon"; }, "the downloaded picture");

    closeWindow();
    server.world().advance(3 * 86400);  // the second rotation, whose picture is not there
    logIn();
    openPools(E_g_function::draw_diamondReal);
    // A picture that fails to load gives nothing to wait for, so a fixed pause lets the attempt
    // end.
    wait(0.5f);
    EXPECT_NE(pictureOfTheLimitedPool(), "XXXXXXXDrawCardIcon");
    // Not being the downloaded picture is not enough: an empty background would pass the line
    // above, so a sprite must be there.
    EXPECT_TRUE(findAll("Bg").at(1)->get<Image>().sprite());
}

TEST_F(RecruitJourney, TheRoyalChestsFollowTheirActivityWhileTheWindowIsOpen) {
    logIn();
    openPools(E_g_function::draw_diamondReal);
    const std::string chest = "UI_DrawCard/realBox/DrawCountBox";
    ASSERT_TRUE(isShown(chest));
    // The chests have an activity of their own, apart from the pool's, and the window stays open
    // while it ends and begins again.
    localserver::closeActivity(server.world(), E_g_activity_type::card_set_box);
    waitUntilGone(chest);
    localserver::openActivity(server.world(), E_g_activity_type::card_set_box, {.seconds = 3600});
    waitFor(chest);
}

// Before a first draw of the run the chests already tell what they need, and their preview opens.
TEST_F(RecruitJourney, ThePoolsChestsCountFromTheRunsFirstDraw) {
    // With no entry for the pool, the count starts from zero, and the first chest, at ten draws,
    // is still ten away.
    server.player().state.activity_card_set_box_l.clear();
    logIn();
    openPools(E_g_function::draw_diamondReal);
    waitForText("10 more draws");
    tap("UI_DrawCard/realBox/DrawCountBox");
    waitFor("UI_Reward_Box");
}

TEST_F(RecruitJourney, AFullChestOfTheRoyalPoolIsClaimedFromItsPreview) {
    const uint32_t now = server.player().now();
    // Ten draws and nothing claimed yet, which fills the first chest.
    server.player().state.activity_card_set_box_l = {{1, {10, now}, {{}, now}}};
    logIn();
    openPools(E_g_function::draw_diamondReal);
    tap("UI_DrawCard/realBox/DrawCountBox");
    waitFor("UI_Reward_Box");
    tapText("Claim");
    waitFor("UI_Loot/=Royal Summons");
    EXPECT_EQ(held(Res::diamondReal_draw_coin), 1u);
    tap(forceGuide::getName_Loot_OKBtn());
    waitUntilGone("UI_Loot");
    // The next chest reads from the same ten draws: twenty more puts it at thirty.
    waitForText("20 more draws");
}

TEST_F(RecruitJourney, TheRecruitShopSellsItsGoodsAndRefreshesWithinTheVipLimit) {
    cs_player_state& state = server.player().state;
    state.recruit_coin = 1000;
    state.diamond = 1000;
    // The bag starts empty, so items the player already had play no part in the shop.
    state.items.clear();
    logIn();
    FuncUtil::OpenWindowByFunctionType(E_g_function::talent);
    tap(forceGuide::getName_MainButton_Button(E_g_function::store_recruit));
    waitFor("UI_Store");
    settle();
    EXPECT_TRUE(showsText("Recruit Shop"));
    EXPECT_TRUE(isShown("UI_Store/wholeHero")) << "the first good is a whole hero";
    tap("UI_Store/topBar/help");
    waitForText("Recruit tokens buy a hero here");
    closeWindow();
    tap(forceGuide::getName_RecruitHero());  // the first good, where the tutorial points
    tap(forceGuide::getName_ShopItemSale_Buy());
    dismissDraw();
    // The first good costs 200 of the 1000 recruit coins.
    EXPECT_EQ(held(Res::recruit_coin), 800u);
    EXPECT_TRUE(isShown("UI_Store/sold"));
    // A sold good answers in words and does not open the sale window.
    tap(forceGuide::getName_RecruitHero());
    waitForText("That is sold out.");
    EXPECT_FALSE(isShown("UI_ShopItemSale"));

    // One short of what the player's VIP level allows, so the first refresh below is the last of
    // the day.
    localserver::countersToday(server.player()).refresh_recruit_shop_times =
        g_vip_k.at(player().vip()).recruit_shop_refresh_times - 1;
    // The counter was changed after the login, so the client learns of it by this push.
    localserver::pushCounters(server.player());
    settle();
    tap("BtnRefresh");
    waitUntilGone("UI_Store/sold");
    settle();
    // A refresh costs 50 diamonds, and the goods are for sale again.
    EXPECT_EQ(held(Res::diamond), 950u);
    // The limit is reached: the diamonds stay at 950 and the client sends no second request.
    tap("BtnRefresh");
    settle();
    EXPECT_EQ(held(Res::diamond), 950u);
    EXPECT_EQ(server.requestCount(cs_request_type::recruit_shop_refresh), 1);
}

// Adds the way into the generals' window and the roster's figures, which the tests compare before
// and after a step.
class GeneralsJourney : public RecruitJourney {
protected:
    void openGenerals() {
        FuncUtil::OpenWindowByFunctionType(E_g_function::card_pack);
        waitFor("UI_Generals");
        settle();
    }

    static size_t heroCount() { return player().feature<HeroRoster>().heroStates().Count(); }
    // Builds the text that the window should show, as in 12/100: the heroes held, then the most
    // the roster takes.
    static std::string countText() {
        const auto& roster = player().feature<HeroRoster>();
        return fmt::format("{}/{}", roster.heroStates().Count(), roster.capacity_hero());
    }
};

TEST_F(GeneralsJourney, PutsEveryUntouchedHeroIntoTheCardBookOnceAndTakesOneOut) {
    cs_player_state& state = server.player().state;
    state.cards.clear();
    // A freshly recruited hero with a guid of his own, so that at least one untouched hero is
    // there to be stored.
    state.heros.push_back(localserver::recruit(server.player().newGuid(), g_hero_k.at(14001)));
    logIn();
    openGenerals();
    EXPECT_EQ(textOf("CardNum"), countText());
    const size_t before = heroCount();
    tapText("Store");
    waitForText("The untouched heroes went into the card book.");
    settle();
    // Only a fall is asked for, as the player's own heroes may include untouched ones that go
    // along.
    EXPECT_LT(heroCount(), before);
    EXPECT_EQ(textOf("CardNum"), countText());
    // The first tap took every hero that could go, so the second finds none.
    tapText("Store");
    waitForText("No hero can go into the card book now.");

    tap(forceGuide::targetName("CardBookCardBook"));
    settle();
    tapText("Qiao Yun");
    waitFor("UI_Generalis_CardBook_Takeout");
    // Counted again, because storing has lowered the number since the start.
    const size_t stored = heroCount();
    tap(forceGuide::targetName("CardBookTakeoutBtn"));
    waitForText("The heroes joined your roster.");
    waitUntilGone("UI_Generalis_CardBook_Takeout");
    EXPECT_GT(heroCount(), stored);
}

TEST_F(GeneralsJourney, OnlyAHeroNewToTheCardBookIsToldAsANewCard) {
    server.player().state.cards = {{14001, 1}};
    logIn();
    // A second card of a hero the book already has: the count rises without the words for a new
    // one.
    server.player().push<cs_s_push_type::card_update>({14001, 2});
    settle();
    EXPECT_FALSE(showsText("A new hero has entered the card book."));
    // Shows that the push did arrive, so the missing words are not merely late.
    EXPECT_EQ(player().feature<CardBook>().cardStates().at(14001)->count(), 2u);
    server.player().push<cs_s_push_type::card_update>({14002, 1});
    waitForText("A new hero has entered the card book.");
}

TEST_F(GeneralsJourney, TheCardBookFiltersByRarityAndOffersNoMonsters) {
    server.player().state.cards = {{15001, 2}, {14002, 3}};
    logIn();
    auto data = std::make_shared<GeneralsData>();
    // Opens straight at the card book's tab.
    data->Tab = Generals_Tab::HeroBook;
    open("UI_Generals", data);
    EXPECT_TRUE(showsText("Meng Dashan"));
    tap("CardTypeComboBox");
    EXPECT_TRUE(showsText("Skills"));
    EXPECT_FALSE(showsText("Monster"));
    // Closes the list of types, so the tap after it reaches the list of rarities.
    tap("ScreenBlock");
    tap("CardRarityComboBox");
    // Of the two heroes given, 15001 is gold and 14002 purple, so the filter has one to keep and
    // one to hide.
    tapText("Gold");
    settle();
    EXPECT_TRUE(showsText("Yan Kuo"));
    EXPECT_FALSE(showsText("Meng Dashan"));
}

TEST_F(GeneralsJourney, TakingOutMoreCardsThanTheRosterHoldsIsRefused) {
    cs_player_state& state = server.player().state;
    // No amount is picked in this test, so the one the dialog starts with is already more than the
    // roster has room for.
    state.cards = {{14001, 400}};
    logIn();
    auto data = std::make_shared<CardBookTakeoutData>();
    data->heroId = 14001;
    open("UI_Generalis_CardBook_Takeout", data);
    tap(forceGuide::targetName("CardBookTakeoutBtn"));
    waitForText("Not enough room for so many heroes.");
    // The refusal is the client's own: the server hears nothing, and the dialog stays for another
    // choice.
    EXPECT_EQ(server.requestCount(cs_request_type::card_get_out), 0);
    EXPECT_TRUE(isShown("UI_Generalis_CardBook_Takeout"));
}

TEST_F(GeneralsJourney, CardsThatLeftTheBookWhileItsDialogStoodOpenAreRefusedUnsent) {
    server.player().state.cards = {{14001, 3}};
    logIn();
    auto data = std::make_shared<CardBookTakeoutData>();
    data->heroId = 14001;
    open("UI_Generalis_CardBook_Takeout", data);
    // The server's book and the push agree on two cards, while the dialog was opened on three and
    // still asks for more than are left.
    server.player().state.cards = {{14001, 2}};
    server.player().push<cs_s_push_type::card_update>({14001, 2});
    settle();
    tap(forceGuide::targetName("CardBookTakeoutBtn"));
    waitForText("You do not have so many of these cards.");
    // A refusal before sending must not leave the game waiting for an answer that will not come.
    EXPECT_FALSE(UIDlgMgr::isWaiting());
    EXPECT_EQ(server.requestCount(cs_request_type::card_get_out), 0);
    EXPECT_TRUE(isShown("UI_Generalis_CardBook_Takeout"));
}

TEST_F(GeneralsJourney, ACardNotInTheBookFailsInWordsNamingTheBookAndTheHero) {
    server.player().state.cards = {{14001, 3}};
    logIn();
    // Has to exist before the window opens, as the error is reported during the opening.
    const ExpectedError missing("the card book has no card with the key 14002");
    auto data = std::make_shared<CardBookTakeoutData>();
    data->heroId = 14002;
    open("UI_Generalis_CardBook_Takeout", data);
    // The window may ask for the card more than once, so at least one report is enough.
    EXPECT_GE(missing.count(), 1);
}

TEST_F(GeneralsJourney, EachTokensNameStandsUnderItsOwnCellAlone) {
    auto& items = server.player().state.items;
    // Five different tokens, side by side in the list, so that a name too wide would run into a
    // neighbour.
    for (const uint16_t id : {14004, 13045, 13052, 12055, 13048}) items.push_back({id, 1});
    logIn();
    openGenerals();
    tap(forceGuide::getName_CardBag_TogglePiece());
    settle();
    std::vector<Node*> cells;
    for (Node* cell : findAll("PieceList/ListItem")) {
        // Cells that are switched off take no place on the screen and are left out of the
        // comparison.
        if (cell->activeInTree()) cells.push_back(cell);
    }
    size_t named = 0;
    for (Node* cell : cells) {
        Node* name = cell->findChild("InfoPanel/ItemCell/item_mark_name(Clone)").get();
        // A cell may have no name under it. Such cells are passed over here, and the count at the
        // end makes sure that five names were really checked.
        if (!name || !name->activeInTree()) continue;
        ++named;
        // Measures the letters as drawn, which can reach beyond the cell they belong to.
        const std::optional<Rect> ink = inkOf(name->get<Label>());
        ASSERT_TRUE(ink) << name->get<Label>().text();
        for (Node* other : cells) {
            if (other != cell) EXPECT_FALSE(ink->overlaps(extentOf(*other))) << name->get<Label>().text();
        }
    }
    EXPECT_GE(named, 5u);
}

TEST_F(GeneralsJourney, PiecesEnoughForTheHeroCombineAfterARefusalAndTooFewLeadToTheirSources) {
    auto& items = server.player().state.items;
    // The player's own pieces go first, so the list holds the two kinds added below and the cell
    // at 0 is known.
    std::erase_if(items, [](const cs_item& item) { return g_item_k.at(item.id).type == E_g_item_type::hero_piece; });
    // The number needed hangs on the hero's aptitude, not on the hero himself. The bag gets
    // exactly that many for 14004 and a single piece of 13045.
    const uint32_t needed = g_hero_aptitude_k.at(g_hero_k.at(14004).aptitude_id).hero_piece_cnt;
    items.insert(items.end(), {{14004, needed}, {13045, 1}});
    logIn();
    openGenerals();
    tap(forceGuide::getName_CardBag_TogglePiece());
    settle();
    const size_t before = heroCount();
    tap(*findAll("PieceList/ItemCell").at(0));
    waitFor("UI_PrestigeRecovery");
    EXPECT_TRUE(showsText("Token of Huo Lie"));
    // Refuses one request only, so the same button works on the second try.
    server.refuseNext(cs_request_type::hero_compound, cs_error::battle_timeout);
    tap(forceGuide::getName_PieceCompound_Get());
    waitForText("The tokens could not be combined.");
    EXPECT_TRUE(isShown("UI_PrestigeRecovery")) << "the window stays for another try";
    EXPECT_EQ(heroCount(), before);
    tap(forceGuide::getName_PieceCompound_Get());
    waitFor("UI_Loot");
    EXPECT_EQ(heroCount(), before + 1);
    dismissDraw();
    EXPECT_FALSE(showsText("Token of Huo Lie")) << "the used tokens leave the list";

    // The used pieces are gone, so the first cell is now 13045's, with one piece, which is too
    // few.
    tap(*findAll("PieceList/ItemCell").at(0));
    waitForText("Find more");
    tap(forceGuide::getName_PieceCompound_Get());
    waitFor("UI_SourceTrace");
    // The refused try and the successful one. The third tap led to the sources and sent nothing.
    EXPECT_EQ(server.requestCount(cs_request_type::hero_compound), 2);
}

TEST_F(RecruitJourney, TheManualVeilsTheHeroesNeverGatheredAndCountsByFaction) {
    server.player().state.hero_gather_record = {15001};
    logIn();
    // The manual has its button among the town's.
    tap(forceGuide::getName_MainButton_Button(E_g_function::hero_manual));
    waitFor("UI_HeroManual");
    settle();
    // The manual's total for the faction leaves out NPCs and heroes of a special type, so the
    // expected number is counted from the table by the same rule.
    const auto wei = g_hero_k.filter([](const g_hero& row) {
        return row.isNPC == 0 && row.type == E_g_hero_type::normal && row.faction == E_g_faction::wei;
    });
    EXPECT_EQ(textOf("CurCount"), "1");
    EXPECT_EQ(textOf("MaxCount"), std::to_string(wei.size()));
    size_t veiled = 0;
    for (Node* mask : findAll("Mask")) veiled += mask->activeInTree() ? 1 : 0;
    // One hero of this faction has been gathered, so every other one is veiled. Masks that are
    // switched off are not counted.
    EXPECT_EQ(veiled, wei.size() - 1);
    EXPECT_FALSE(isShown("BuffDesc")) << "what gathering brings stays folded until asked for";
    tap("RewardsBtn");
    waitForText(StringUtil::ToLocal(g_battle_global_buff_k.at(g_hero_manual_k.at(E_g_faction::wei).buff_id).desc));
    tap("RewardsBtn");
    EXPECT_FALSE(isShown("BuffDesc"));
    // Another faction, in which nothing has been gathered: the count falls to zero, and a hero's
    // page still opens.
    tap(*findAll("ToggleContainer/ListItem").at(1));
    settle();
    EXPECT_EQ(textOf("CurCount"), "0");
    tapText("Meng Dashan");
    waitFor("UI_DrawCardHeroInfo");
}

/// The recruit shop opens with a level, and a guide leads to its first good.
TEST_F(RecruitJourney, TheRecruitShopsGuideBuysItsFirstGood) {
    cs_player_state& state = server.player().state;
    state.player_info.level = 5;
    state.recruit_coin = 1000;
    state.items.clear();
    logIn();
    const size_t heroes = player().feature<HeroRoster>().heroStates().Count();
    open("UI_Talent");
    // All the experience level 5 asks for, which raises the player to the next level, where the
    // shop opens. The talent window covers the town meanwhile and holds the town's events back.
    localserver::gainExp(server.player(), g_player_level_k.at(5).need_exp);
    settle();
    closeWindow();  // back in town, whose events play
    waitUntil(
        [this] {
            // Runs at each look of the wait, so several announcements in a row are tapped away
            // until the guide speaks.
            if (showsText("Tap to continue")) tapText("Tap to continue");  // the other functions of the level
            return showsText("The recruit shop is open.");
        },
        "the recruit shop's guide");
    tapAt({5, 5});
    // The whole path in the guide's order: to the shop, through the purchase and its loot, and out
    // by two close buttons. Each target is followed where the guide points, so a step missing or
    // out of place fails there.
    for (const std::string& target :
         {forceGuide::getName_MainButton_Button(E_g_function::talent),
          forceGuide::getName_MainButton_Button(E_g_function::store_recruit), forceGuide::getName_RecruitHero(),
          forceGuide::getName_ShopItemSale_Buy(), forceGuide::getName_Loot_OKBtn(),  // the hero's own page alone
          forceGuide::getName_Window_CloseBtn(), forceGuide::getName_Window_CloseBtn()})
        guideSteps::follow(*this, target);
    waitUntil([] { return !UIWindowMgr::inst()->isForceGuiding(); }, "the end of the guide");
    // The good costs 200 recruit coins, and the hero it brings joins the roster.
    EXPECT_EQ(held(Res::recruit_coin), 800u);
    EXPECT_EQ(player().feature<HeroRoster>().heroStates().Count(), heroes + 1);
}

// The guide taps the single royal draw: a player with neither a summons nor the real diamonds for one was led to the
// offer to pay, then to a refusal, under a guide that waited for the rewards for good.
TEST_F(RecruitJourney, TheRoyalPoolsGuideDrawsOnceOnlyForAPlayerWhoCanPay) {
    // The price of a single draw is 150 real diamonds, so 149 and 150 mark the edge, and one
    // summons is enough with no diamonds at all.
    const struct {
        uint32_t summons, realDiamonds;
        bool guided;
    } cases[] = {{0, 0, false}, {0, 149, false}, {0, 150, true}, {1, 0, true}};
    for (const auto& when : cases) {
        cs_player_state& state = server.player().state;
        state.diamondReal_draw_coin = when.summons;
        state.diamond_real = when.realDiamonds;
        // Each case logs in anew, as the client takes the purse over at login.
        logIn();
        // Calling the guide found by name builds its steps for this player. An empty list means
        // that no guide starts.
        EXPECT_EQ(!forceGuide::StepList::find("Talent_DarwCard")().empty(), when.guided)
            << when.summons << " summons, " << when.realDiamonds << " real diamonds";
    }
}

/// The veteran at the level before the royal pool opens, with a summons for the guide's draw: the experience that
/// opens the pool starts the guide, followed by the hand to the town. A hero's card comes before the draw's grid.
void RecruitJourney::followTheRoyalPoolsGuide(uint8_t guarantee, bool bringsAHero) {
    cs_player_state& state = server.player().state;
    state.player_info.level = 10;
    state.diamondReal_draw_coin = 1;
    state.draw_guarante_value = guarantee;
    logIn();
    const size_t heroes = player().feature<HeroRoster>().heroStates().Count();
    open("UI_Talent");
    // The experience of level 10 opens the next level and with it the royal pool. The steps up to
    // the guide's first words are those of the recruit shop's guide.
    localserver::gainExp(server.player(), g_player_level_k.at(10).need_exp);
    settle();
    closeWindow();
    waitUntil(
        [this] {
            if (showsText("Tap to continue")) tapText("Tap to continue");
            return showsText("The royal pool is open.");
        },
        "the royal pool's guide");
    tapAt({5, 5});
    // A draw short of the guarantee brings pieces by this luck, however long the guide's hands are looked at.
    server.world().random = Random(1);
    for (const std::string& target : {forceGuide::getName_MainButton_Button(E_g_function::talent),
                                      forceGuide::getName_MainButton_Button(E_g_function::draw_diamondReal),
                                      forceGuide::getName_Draw_OnceBtn(), forceGuide::getName_Loot_OKBtn()})
        guideSteps::follow(*this, target);
    // The first OK closes the hero's card, and this one the grid behind it. A draw of pieces has
    // the grid alone.
    if (bringsAHero) guideSteps::follow(*this, forceGuide::getName_Loot_OKBtn());
    guideSteps::listen(*this, "Within every ten royal draws comes a gold hero.");
    guideSteps::closeToTheTown(*this, 2);
    waitUntil([] { return !UIWindowMgr::inst()->isForceGuiding(); }, "the end of the guide");
    // The guide's draw used the one summons given, so the player paid no real diamonds for it.
    EXPECT_EQ(held(Res::diamondReal_draw_coin), 0u);
    EXPECT_EQ(player().feature<HeroRoster>().heroStates().Count(), heroes + (bringsAHero ? 1 : 0));
}

// Ten draws on the count make the gold hero due, so the result does not hang on luck.
TEST_F(RecruitJourney, TheRoyalPoolsGuideLeadsToAFirstDrawThatBringsAHero) {
    followTheRoyalPoolsGuide(10, true);
}

// With the count at zero no hero is due, and the fixed seed decides that the draw brings pieces.
TEST_F(RecruitJourney, TheRoyalPoolsGuideLeadsToAFirstDrawThatBringsPieces) {
    followTheRoyalPoolsGuide(0, false);
}

TEST_F(RecruitJourney, AFullRosterHasNoRecruitmentGuides) {
    for (const char* name : {"RecruitHero", "Talent_DarwCard"}) {
        // This first login is there to learn the roster's capacity from the client.
        logIn();
        const auto& roster = player().feature<HeroRoster>();
        // Fills the server's list up to that capacity. On the second name it is already full, and
        // nothing is added.
        while (server.player().state.heros.size() < static_cast<size_t>(roster.capacity_hero()))
            server.player().state.heros.push_back(localserver::recruit(server.player().newGuid(), g_hero_k.at(14001)));
        // The heroes were added behind the client's back, so it has to log in again to see them.
        logIn();
        // Checked first, since an empty list of steps tells something only when the roster is
        // really full.
        ASSERT_TRUE(player().feature<HeroRoster>().IsFullHero());
        EXPECT_TRUE(forceGuide::StepList::find(name)().empty()) << name;
    }
}

}  // namespace
}  // namespace legions
