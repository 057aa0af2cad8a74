#include "localserver/features/tasks/achievements.h"

#include "battle/runtime/battle_mgr.h"
#include "engine/ui/canvas/alpha_group.h"
#include "engine/ui/layout/ui_rect.h"
#include "localserver/features/player/progress.h"
#include "player/player_targets.h"
#include "support/game/battle_journey.h"
#include "support/game/formation_steps.h"
#include "support/game/hero_journey.h"
#include "support/game/journey.h"
#include "tables/rows.h"
#include "town/world_map/world_map.h"
#include "ui/text/ui_text.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

/// The tips of reached achievements that can be read now.
int tipsSeen(const Journey& game) {
    int seen = 0;
    for (Node* tip : game.findAll("UITips_NewAchievement")) seen += tip->get<AlphaGroup>().alpha() > 0;
    return seen;
}

/// A veteran back at level 1 without VIP, achievements or titles: one title can be worn.
class AchievementJourney : public Journey {
protected:
    AchievementJourney() {
        cs_player_state& state = server.player().state;
        state.achievements.clear();
        state.titles.clear();
        state.story_battls.clear();
        state.player_info.level = 1;
        state.player_info.vip = 0;
        state.player_exp = 0;
    }

    void openFromProfile(E_g_function function, const std::string& window) {
        tap("UI_PlayerInfo/" + forceGuide::getName_PlayerHeadBtn());
        waitFor("UI_PlayerRole");
        settle();
        tap("UI_PlayerRole/" + forceGuide::getName_MainButton_Button(function));
        waitFor(window);
        settle();
    }

    /// The names of the shown rows of a list, in their order.
    std::vector<std::string> rowsOf(std::string_view list, std::string_view prefix) const {
        std::vector<std::string> names;
        for (Node* container : findAll(list)) {
            for (Node* row : container->children()) {
                if (row->activeSelf() && row->name().starts_with(prefix)) names.push_back(row->name());
            }
        }
        return names;
    }

    void backToTown() {
        while (isShown(kCloseButtonName)) closeWindow();
        settle();
    }

    /// The first level leads three legions.
    void leadThreeLegions() {
        for (cs_ba& lineUp : server.player().state.bas) {
            int kept = 0;
            for (uint64_t& hero : lineUp.heros) {
                if (hero != 0 && ++kept > 3) hero = 0;
            }
        }
    }

    /// Fights the first battle of the story from the world map, until its result is shown.
    void fightTheFirstBattle() {
        goToTheWorldMap();
        tap(forceGuide::getName_Story_Stage(1));
        waitFor("UI_Story_Battle");
        settle();
        tap(forceGuide::getName_Story_Index(1));
        settle();
        tapText("Fight");
        formationSteps::waitForFormation(*this);
        formationSteps::startBattle(*this);
        const BattleField& field = enterTheBattle(*this);
        awaitTheResult(*this, field);
    }

    void dismissTheRewards() {
        for (int page = 0; page < 10 && isShown("UI_Loot"); ++page) {
            tap(isShown("btn_skip") ? "btn_skip" : forceGuide::getName_Loot_OKBtn());
            wait(0.5f);
        }
    }
};

// The first win reaches achievements as its result comes: their tips would lie over "Victory", the stars and the
// levels gained, so each waits unseen until the result and the rewards are gone.
TEST_F(AchievementJourney, TheTipsOfAFirstWinWaitUnseenUntilItsResultAndLevelsHaveGone) {
    leadThreeLegions();
    logIn();
    fightTheFirstBattle();
    waitFor("UI_Loot");
    ASSERT_GE(findAll("UITips_NewAchievement").size(), 1u) << "the win reaches achievements";
    for (int page = 0; page < 10 && isShown("UI_Loot"); ++page) {
        EXPECT_EQ(tipsSeen(*this), 0) << "no tip over the levels gained";
        tap(isShown("btn_skip") ? "btn_skip" : forceGuide::getName_Loot_OKBtn());
        wait(0.5f);
    }
    ASSERT_FALSE(isShown("UI_Loot")) << describeScreen();
    wait(9);
    EXPECT_TRUE(isShown("m_CotinueBtn"));
    EXPECT_GE(findAll("UITips_NewAchievement").size(), 1u) << "the tips wait";
    EXPECT_EQ(tipsSeen(*this), 0) << "no tip over the battle's result";
    tap("m_CotinueBtn");
    waitUntil([] { return WorldMap::inst() && !BattleMgr::inst(); }, "the world map");
    waitUntil([&] { return tipsSeen(*this) >= 1; }, "the tips, once the result has gone");
    wait(9);
    EXPECT_FALSE(isShown("UITips_NewAchievement"));
}

// A new player's second task done, the first win brings the first top-up's offer once its result has gone: the tips
// wait unseen behind it, as behind the result, and come when it is closed.
TEST_F(AchievementJourney, TheTipsOfAFirstWinWaitBehindTheOfferThatFollowsIt) {
    leadThreeLegions();
    server.player().state.guide.current_index = {1, 3};
    logIn();
    fightTheFirstBattle();
    waitFor("UI_Loot");
    dismissTheRewards();
    tap("m_CotinueBtn");
    waitFor("UI_FirstPay");
    step(2);
    ASSERT_GE(findAll("UITips_NewAchievement").size(), 1u) << "the tips wait";
    for (int second = 0; second < 10; ++second) {
        ASSERT_EQ(tipsSeen(*this), 0) << "a tip over the offer, at " << second << " s";
        wait(1);
    }
    closeWindow();
    waitUntil([this] { return tipsSeen(*this) >= 1; }, "the tips, once the offer has gone");
}

/// A new lord at level 4 with one hero in the line-up, ready for the breakthrough that level 5 opens.
class LevelFiveJourney : public HeroJourney {
protected:
    LevelFiveJourney() {
        const HeroPtr first = giveHero(13048, 5);
        putInTheLineUp({first});
        giveItem(101, 10);
        cs_player_state& state = account().state;
        state.achievements.clear();
        state.player_info.level = 4;
        state.player_info.vip = 0;
        state.player_exp = 0;
        reconnect();
    }

    /// Taps through the guide's words and after its hand until it ends, with no tip seen meanwhile; gives its steps.
    int followTheGuideUnseen() {
        int steps = 0;
        while (UIWindowMgr::inst()->isForceGuiding()) {
            EXPECT_EQ(tipsSeen(*this), 0) << "a tip while the guide leads, at its step " << steps;
            if (isShown("lockScreen/Tips")) {
                tapAt({5, 5});
                ++steps;
            } else if (isShown("HandIcon")) {
                tapAt(UiRect::of(*find("interactableRect")).worldBounds().center());
                ++steps;
            }
            wait(0.5f);
        }
        return steps;
    }
};

// Level 5 reached in town brings "Apprentice" and the breakthrough's guide, which leads through the hero's windows with
// words at its steps: the tip slid in at each gap between them. It waits unseen while the guide leads, and comes once,
// unbroken, when the guide has ended.
TEST_F(LevelFiveJourney, TheTipOfTheLevelWaitsForTheGuideThatItOpensToEnd) {
    localserver::gainExp(account(), 80);
    // The town tells what the level opened once it is in sight again.
    tap(forceGuide::getName_MainButton_Button(E_g_function::activity_routine));
    waitUntil([] { return static_cast<bool>(UIWindowMgr::inst()->getTopWindow()); }, "a window");
    closeWindow();
    waitForText("A hero who breaks through grows much stronger.");
    ASSERT_EQ(findAll("UITips_NewAchievement").size(), 1u) << "Apprentice";
    EXPECT_GT(followTheGuideUnseen(), 3) << "the guide has steps with gaps between";
    waitUntil([this] { return tipsSeen(*this) == 1; }, "the tip");
    EXPECT_TRUE(showsText("Apprentice"));
    while (!findAll("UITips_NewAchievement").empty()) {
        ASSERT_EQ(tipsSeen(*this), 1) << "the tip shows unbroken until it has faded";
        step(1);
    }
}

// The guide's words and shade are drawn above the tips: a tip that comes while they are up waits behind them too, and
// for the guide to end.
TEST_F(LevelFiveJourney, ATipThatComesWhileTheGuideSpeaksWaitsBehindItsWords) {
    account().state.player_info.level = 5;
    account().push<cs_s_push_type::player_info_update>(account().state.player_info);
    settle();
    tap(forceGuide::getName_MainButton_Button(E_g_function::activity_routine));
    waitUntil([] { return static_cast<bool>(UIWindowMgr::inst()->getTopWindow()); }, "a window");
    closeWindow();
    waitForText("A hero who breaks through grows much stronger.");
    localserver::checkAchievements(account());
    waitFor("UITips_NewAchievement");
    for (int second = 0; second < 8; ++second) {
        ASSERT_EQ(tipsSeen(*this), 0) << "a tip under the guide's words, at " << second << " s";
        wait(1);
    }
    followTheGuideUnseen();
    waitUntil([this] { return tipsSeen(*this) == 1; }, "the tip");
}

TEST_F(AchievementJourney, ALevelGainedIsCollectedAndItsTitleWorn) {
    logIn();
    const std::string dot = "UI_PlayerInfo/playerHint/HintIcon";
    localserver::gainExp(server.player(), 20);
    waitFor("UITips_NewAchievement");
    EXPECT_TRUE(showsText("First Steps"));
    EXPECT_TRUE(showsText("Title: Rising Star"));
    wait(1.5f);
    EXPECT_TRUE(isShown(dot)) << "an achievement to collect lights the player's head";
    wait(7);
    EXPECT_FALSE(isShown("UITips_NewAchievement")) << "it is gone after eight seconds";

    // The reached one stands first; collecting it removes its row and shows its rewards at once, but for the title,
    // which flies to the player's head back in the town.
    openFromProfile(E_g_function::achievement, "UI_Achievement");
    EXPECT_EQ(textOf("m_AllScore"), "10");
    EXPECT_EQ(rowsOf("m_Grid", "achievement_"),
              (std::vector<std::string>{"achievement_1_1", "achievement_1_2", "achievement_3_1", "achievement_4_1",
                                        "achievement_7_1"}))
        << "the reached one first, then the next goal of each type";
    // Below the fold of the list: its words, not what is seen.
    EXPECT_EQ(find("achievement_7_1/m_Tips")->get<UIText>().text(), "Heroes in a purple set 7/8")
        << "the heroes that the client counts";
    EXPECT_EQ(textOf("achievement_1_2/m_GetText"), "Unfinished");
    tap("achievement_1_2/m_GetImage");
    waitForText("This achievement is not reached yet.");
    tap("ButtonOK");
    const uint32_t diamonds = player().getResourceValue(E_g_res_type::diamond);
    tap("achievement_1_1/m_GetImage");
    waitFor("UI_Loot");
    EXPECT_FALSE(isShown("achievement_1_1"));
    EXPECT_GT(player().getResourceValue(E_g_res_type::diamond), diamonds);
    EXPECT_TRUE(showsText(std::to_string(player().getResourceValue(E_g_res_type::diamond) - diamonds)))
        << "the diamonds are told";
    EXPECT_FALSE(showsText("Rising Star")) << "the title is not told twice";
    dismissLoot();
    backToTown();
    waitFor("UI_FlyRwd");
    EXPECT_EQ(textOf("UI_FlyRwd/caption"), "Rising Star");
    // The new level opens the mall too, which flies next.
    for (int flights = 0; flights < 3 && isShown("UI_FlyRwd"); ++flights) {
        tapAt({500, 300});
        wait(1.5f);
        settle();
    }

    // The title window lists it first; a tap wears it.
    openFromProfile(E_g_function::title, "UI_Hat");
    EXPECT_EQ(rowsOf("recycleScroller/cells", "title_").front(), "title_1_1");
    EXPECT_FALSE(isShown("title_1_1/Mask"));
    EXPECT_EQ(textOf("title_1_1/AttributeDesc1"), "Health Bonus\u00a0+2%") << "the bonus that its words tell";
    EXPECT_EQ(textOf("AdornNumber"), "0");
    EXPECT_EQ(textOf("AdornNumberMax"), "1");
    tap("title_1_1");
    settle();
    EXPECT_EQ(textOf("AdornNumber"), "1");
    EXPECT_TRUE(isShown("title_1_1/check"));

    // One not won, and a second one over the limit, are refused with a word.
    tap("title_2_1");
    waitForText("You have not won this title yet.");
    tap("ButtonOK");
    server.player().push<cs_s_push_type::title_add>({.id = 3, .index = 1, .status = cs_title_status::player_off});
    settle();
    tap("title_3_1");
    waitForText("You wear as many titles as you can.");
    tap("ButtonOK");
    EXPECT_EQ(server.requestCount(cs_request_type::title_equip), 1);
}

TEST_F(AchievementJourney, TheOwnedOnlySwitchIsKeptAndTellsWhenNothingIsOwned) {
    logIn();
    openFromProfile(E_g_function::title, "UI_Hat");
    EXPECT_EQ(rowsOf("recycleScroller/cells", "title_").size(), 4u);
    EXPECT_FALSE(isShown("notHaveTitle"));
    tap("ownedOnly");
    settle();
    EXPECT_TRUE(isShown("checkmask"));
    EXPECT_TRUE(rowsOf("recycleScroller/cells", "title_").empty());
    EXPECT_TRUE(isShown("notHaveTitle"));
    closeWindow();
    open("UI_Hat");
    EXPECT_TRUE(isShown("checkmask")) << "the switch outlives the window";
    server.player().push<cs_s_push_type::title_add>({.id = 2, .index = 1, .status = cs_title_status::player_off});
    settle();
    EXPECT_EQ(rowsOf("recycleScroller/cells", "title_").size(), 1u);
}

}  // namespace
}  // namespace legions
