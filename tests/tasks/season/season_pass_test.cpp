/*
 * Plays the season pass from the town's button to its windows: the track of levels, the purchase
 * of the pass and its box, the weeks' aims with their rewards, the notice of progress, and the
 * season's end. The fixture sets the season on the server's player before the login, and tests
 * alter that state or the tables where they need another start. After the login, progress comes
 * from play, from counts on the server or from pushes. Checks read the screen, the client's season
 * and the server's state or request counts, so that a refusal by the client differs from one by
 * the server.
 */
#include "localserver/features/tasks/season_pass.h"

#include "engine/graphics/sprite.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/layout/ui_rect.h"
#include "modes/modes_targets.h"
#include "platform/sdk/desktop_platform.h"
#include "player/functions/func_util.h"
#include "player/player_targets.h"
#include "support/game/journey.h"
#include "support/game/switched_off.h"
#include "tables/rows.h"
#include "tasks/resident/resident_page.h"
#include "tasks/season/amass_state.h"
#include "tasks/season/windows/amass_open_data.h"
#include "tasks/season/windows/mission_list_data.h"
#include "town/world_map/world_map.h"
#include "ui/dialogs/ui_dlg_mgr.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

constexpr uint16_t kSeason = 1;
// Ids of week 1's aims. The windows name their cells after them, as in aim_2232011, so a changed
// id must also be changed in the names that the tests tap.
constexpr uint32_t kStory3 = 2232011, kStory10 = 2232012, kDraw = 2232013;

/// The veteran at level 4 of the season, with level 1 claimed and nothing bought.
class SeasonJourney : public Journey {
protected:
    SeasonJourney() {
        // The only claimed level is 1, so at level 4 the levels 2 and 3 are left to claim, which
        // the track's test relies on.
        server.player().state.amass = {.info = {.season_id = kSeason, .level = 4, .exp = 10},
                                       .levels = {{kSeason, 1, false}}};
    }

    // Reads the client's season, so it needs a login first and a season that the client knows.
    static AmassSeason& season() { return *player().feature<AmassState>().season(kSeason); }

    void openFromTown() {
        tap(forceGuide::getName_MainButton_Button(E_g_function::amass));
        waitFor("UI_Amass");
        settle();
    }

    /// The first level cell on the left of the track.
    std::string firstShownLevel() {
        Node* content = find("Scroller/content");
        float left = 1e9f;
        std::string first;
        for (Node* cell : content->children()) {
            // Inactive cells are skipped, as their positions say nothing about what is shown.
            if (!cell->activeSelf()) continue;
            const float x = UiRect::of(*cell).anchoredPosition().x + UiRect::of(*content).anchoredPosition().x;
            // The unit of slack keeps a cell that stands at the edge but for rounding; cells
            // further left are scrolled away.
            if (x >= -1 && x < left) {
                left = x;
                first = cell->name();
            }
        }
        return first;
    }
};

TEST_F(SeasonJourney, TheTrackStartsAtTheFirstLevelToClaimAndTheClaimPays) {
    logIn();
    EXPECT_EQ(textOf(forceGuide::getName_MainButton_Button(E_g_function::amass) + "/CountDown"), "4");
    const std::string dot = forceGuide::getName_MainButton_Button(E_g_function::amass) + "/HintIcon";
    EXPECT_TRUE(isShown(dot)) << "levels 2 and 3 wait to be claimed";
    openFromTown();
    EXPECT_EQ(firstShownLevel(), "level_2");
    EXPECT_EQ(textOf("UI_Amass/LevelText"), "4");
    EXPECT_FALSE(isShown("BtnGetAll")) << "claiming all needs the pass";
    EXPECT_TRUE(isShown("BestTitleLockPanel"));
    // Read before the claim, so the 1200 gained can be checked whatever the veteran owns.
    const uint32_t money = player().getResourceValue(E_g_res_type::money);
    tap("level_2/NormalRwdButton");
    waitFor("UI_Loot");
    dismissLoot();
    EXPECT_EQ(player().getResourceValue(E_g_res_type::money), money + 1200);
    EXPECT_TRUE(isShown("level_2/NormalGotIcon"));
    EXPECT_FALSE(isShown("level_2/NormalRwdButton"));
}

/// The season's experience against what its level needs, as the pass's window shows it.
struct ExpFigure {
    const char* name;
    uint16_t level;
    uint32_t exp;
    const char* shown;
    float filled;
};

// GoogleTest finds this by the type's namespace, so it must stay beside the struct. Failures then
// print the row's name instead of its raw bytes.
void PrintTo(const ExpFigure& row, std::ostream* out) {
    *out << row.name;
}

class SeasonExpFigure : public SeasonJourney, public testing::WithParamInterface<ExpFigure> {};

// The figure reads the experience over the need of the player's level, and the bar stops full past it.
TEST_P(SeasonExpFigure, ReadsTheExpOverTheNeedOfTheLevel) {
    const ExpFigure& row = GetParam();
    // Written to the server's player before the login, which carries the figures to the client.
    server.player().state.amass.info.level = row.level;
    server.player().state.amass.info.exp = row.exp;
    logIn();
    openFromTown();
    EXPECT_EQ(textOf("UI_Amass/ExpText"), row.shown);
    // 99 of 100 fills 0.99 of the bar. 250 of 100 would be 2.5, so the bar stops at 1 while the
    // text still tells the surplus.
    EXPECT_NEAR(find("UI_Amass/ExpProgressBar")->get<Image>().fillAmount(), row.filled, 1e-3);
}

// GoogleTest allows no spaces in a test's name, so the rows' names cannot serve and the level
// picks a short one. Names must be unique, so a third row needs a case of its own here.
INSTANTIATE_TEST_SUITE_P(Rows, SeasonExpFigure,
                         testing::Values(ExpFigure{"a point short of the level's need", 4, 99, "99/100", 0.99f},
                                         ExpFigure{"surplus past the last level's need", 30, 250, "250/100", 1}),
                         [](const auto& row) { return row.param.level == 30 ? "surplus" : "short"; });

TEST_F(SeasonJourney, ThePassIsBoughtThroughTheStoreAndOnlyThenCelebrated) {
    logIn();
    const std::string button = forceGuide::getName_MainButton_Button(E_g_function::amass);
    EXPECT_EQ(find(button + "/Icon")->get<Image>().sprite()->name(), "icon_season");
    openFromTown();
    tap("ButtonAdvance");
    waitFor("UI_Amass_AdvanceBox");
    EXPECT_EQ(textOf("BuyButtnText"), "$19.99");
    tap("BuyBtn");
    waitFor("UI_BuyTips");
    EXPECT_EQ(textOf("UI_BuyTips/Currency"), "$19.99") << "the hundredths that are charged are shown";

    // A cancelled payment lowers the waiting screen and celebrates nothing.
    DesktopPlatform::current().payment = DesktopPlatform::Payment::IsCancelled;
    tap("UI_BuyTips/money");
    settle();
    EXPECT_FALSE(UIDlgMgr::isWaiting());
    EXPECT_FALSE(isShown("BoughtEffect"));
    EXPECT_FALSE(season().BoughtAdvance());

    DesktopPlatform::current().payment = DesktopPlatform::Payment::Succeeds;
    // The box may or may not still be open after the cancelled payment, so it is opened again only
    // if it has gone.
    if (!isShown("UI_Amass_AdvanceBox")) tap("ButtonAdvance");
    tap("BuyBtn");
    tap("UI_BuyTips/money");
    waitFor("BoughtEffect");
    settle();
    EXPECT_TRUE(season().BoughtAdvance());
    EXPECT_FALSE(isShown("BestTitleLockPanel"));
    EXPECT_TRUE(isShown("BtnGetAll"));
    EXPECT_TRUE(isShown("ButtonBuyAdvanceBox"));
    // The light hangs in a container of the window manager, not in the season's window, so it is
    // counted there: one child while it plays and none once it is over.
    const Node& overTheScreen = *UIWindowMgr::inst()->AmassEffectContainer;
    EXPECT_EQ(overTheScreen.childCount(), 1) << "a light over the whole screen";
    wait(7);
    EXPECT_FALSE(isShown("BoughtEffect"));
    EXPECT_EQ(overTheScreen.childCount(), 0);
    EXPECT_TRUE(isShown("HighlightFrame")) << "then a light sweeps the advance row";
    wait(2);
    EXPECT_FALSE(isShown("HighlightFrame"));

    // Opened directly, to show that the box itself refuses a second sale: its button is switched
    // off and leads to no payment.
    open("UI_Amass_AdvanceBox", AmassAdvanceBoxData());
    tapSwitchedOff(*this, "BuyBtn");
    EXPECT_FALSE(isShown("UI_BuyTips")) << "a pass bought is not sold twice";
    closeWindow();

    // The box costs more diamonds than the player holds: the resource's tip, and no request.
    server.player().state.diamond = 0;
    // The line above changes the server only; this tells the client, whose own check of the price
    // is what the test is about.
    player().updateResources({.l = {{idOf(E_g_res_type::diamond), 0}}});
    tap("ButtonBuyAdvanceBox");
    waitFor("UI_AmassHelpGift");
    tap("UI_AmassHelpGift/Buy");
    settle();
    EXPECT_EQ(server.requestCount(cs_request_type::amass_buy_advance_box), 0);
    // Closes the resource's tip; the two calls after it close the box's window and then the
    // season's, which uncovers the town's button.
    tap("ButtonNo");
    closeWindow();
    closeWindow();
    waitUntilGone("UI_Amass");
    EXPECT_EQ(find(button + "/Icon")->get<Image>().sprite()->name(), "icon_season_pass") << "the pass's own icon";
}

TEST_F(SeasonJourney, ARefusedHeroCountLowersTheWaitingScreenAndShowsNoCount) {
    logIn();
    // Set before the window opens, because opening it asks for the count. Only the next request is
    // refused, so the second opening gets its answer.
    server.refuseNext(cs_request_type::get_amass_hero_count, cs_error::COMMON_TIPS_invalid_request);
    openFromTown();
    EXPECT_FALSE(UIDlgMgr::isWaiting());
    EXPECT_FALSE(isShown("HeroCounttext"));
    closeWindow();
    openFromTown();
    const uint32_t hero = g_amass_season_k.at(kSeason).count_hero;
    // Works out the expected figure from the server's players, counting a player once however many
    // matching heroes are found.
    const auto holders = std::ranges::count_if(server.world().players(), [&](const localserver::Player* other) {
        return std::ranges::count(other->state.heros, hero, &cs_hero::id) > 0;
    });
    ASSERT_GT(holders, 1) << "the bots that have the season's hero too";
    EXPECT_EQ(textOf("HeroCounttext"), fmt::format("{} players have this hero", holders));
    // The count is the hero's, told beside the portrait; under the level's bar it would read as the level's.
    const Rect count = UiRect::of(*find("HeroCounttext")).worldBounds();
    // The text's right edge may not pass the bar's left edge, and its left edge may not come
    // before the portrait's right edge, so it stands between the two.
    EXPECT_LE(count.xMax(), UiRect::of(*find("UI_Amass/ExpProgressBar")).worldBounds().x);
    EXPECT_GE(count.x, UiRect::of(*find("UI_Amass/HeroImage")).worldBounds().xMax());
}

TEST_F(SeasonJourney, VouchersSettleThePassAtOnce) {
    logIn();
    openFromTown();
    tap("ButtonAdvance");
    tap("BuyBtn");
    tap("UI_BuyTips/vouchers");
    waitFor("BoughtEffect");
    EXPECT_TRUE(season().BoughtAdvance());
    // Nothing settles after the effect appears, so the balance must already be brought up to date
    // and the waiting screen gone by then.
    EXPECT_EQ(player().getResourceValue(E_g_res_type::voucher), 10u);
    EXPECT_FALSE(UIDlgMgr::isWaiting());
}

TEST_F(SeasonJourney, TheWeekOfAimsIsClaimedAimByAimAndThenItsBox) {
    server.player().state.amass.aims = {{kDraw, 2}};
    logIn();
    // Counts by the kind of aim, not by id: three wins finish the first story aim, and the
    // pass-only one moves without being finished.
    localserver::countAmassAims(server.player(), E_g_amass_aim_type::story_battle, 3);
    openFromTown();
    tap("LevelUp");
    waitFor("UI_Routine");
    settle();
    EXPECT_TRUE(isShown("week_2/lockbg"));
    EXPECT_TRUE(isShown("week_1/RedDot"));
    EXPECT_TRUE(isShown("tab_amass_activity/sign")) << "the season's tab shows that a week has something";
    tap("week_1/btn");
    waitFor("UI_Amass_MissionList");
    settle();

    // A claimed aim goes to the end of the list.
    tap("aim_2232011/GetReward");
    waitFor("UI_Loot");
    dismissLoot();
    const Node* list = find("MissionList");
    // The order of the children is the order of the list, so the claimed aim must now be the last
    // child.
    EXPECT_EQ(list->children().back()->name(), "aim_2232011");
    EXPECT_EQ(textOf("aim_2232011/GetRewardText"), "Claimed");

    // A pass-only aim offers the pass over the season's window.
    tap("aim_2232012");
    waitFor("UI_Amass_AdvanceBox");
    EXPECT_TRUE(isShown("UI_Amass"));
    EXPECT_FALSE(isShown("UI_Amass_MissionList"));
}

// Week 1's three story wins are not the twin aim's of week 2, which has not begun: its locked cell has no dot, and
// once week 1's aim is claimed the Daily Tasks button has nothing left to show.
TEST_F(SeasonJourney, OnlyAWeekThatHasBegunCarriesADotAndTheClaimClearsTheDailyTasksButton) {
    // Nothing else of the button's pages to claim: no routine task done, the day's energy regained already.
    server.player().state.routines.clear();
    server.player().state.find_resource.find_record = {
        {.id = 1, .type = static_cast<uint8_t>(E_g_find_resource::energy), .ts = TestServer::kStartTime}};
    logIn();
    localserver::countAmassAims(server.player(), E_g_amass_aim_type::story_battle, 3);
    wait(1.5f);
    const std::string dailyTasks = forceGuide::getName_MainButton_Button(E_g_function::activity_routine);
    EXPECT_TRUE(isShown(dailyTasks + "/HintIcon")) << "week 1's aim waits to be claimed";
    tap(dailyTasks);
    waitFor("UI_Routine");
    tap("tab_amass_activity");
    settle();
    EXPECT_TRUE(isShown("week_1/RedDot"));
    // The three later weeks must be locked and without a dot, even where one of their aims asks
    // for the same kind of battle.
    for (const int week : {2, 3, 4}) {
        EXPECT_TRUE(isShown(fmt::format("week_{}/lockbg", week)));
        EXPECT_FALSE(isShown(fmt::format("week_{}/RedDot", week))) << "week " << week;
    }
    tap("week_1/btn");
    waitFor("UI_Amass_MissionList");
    settle();
    tap("aim_2232011/GetReward");
    waitFor("UI_Loot");
    dismissLoot();
    closeWindow();
    waitUntilGone("UI_Amass_MissionList");
    // The dots do not follow the claim at once, so they get a moment before the tab's is read, and
    // again below before the town's button is.
    wait(1.5f);
    EXPECT_FALSE(isShown("week_1/RedDot"));
    EXPECT_FALSE(isShown("tab_amass_activity/sign"));
    closeWindow();
    waitUntilGone("UI_Routine");
    wait(1.5f);
    EXPECT_FALSE(isShown(dailyTasks + "/HintIcon")) << "everything that can be claimed is";
}

TEST_F(SeasonJourney, TheWeeksBoxOpensClaimableOnceEveryAimIsClaimed) {
    // With the pass bought, the pass-only aim can be claimed too; without it the week could not be
    // completed.
    server.player().state.amass.info.bought_advance = true;
    // Two aims are claimed and the third is done but not claimed, so the box is one claim short
    // and a finished aim alone must not open it.
    server.player().state.amass.aims = {{kStory3, 3, true}, {kStory10, 10}, {kDraw, 2, true}};
    logIn();
    open("UI_Routine", ResidentData(E_g_activity_type::amass_activity));
    tap("week_1/btn");
    waitFor("UI_Amass_MissionList");
    settle();
    // The first visit shows what the box holds but offers no claim; the same button offers it
    // after the last aim is claimed.
    tap("GetWeekReward");
    waitFor("UI_Reward_Box");
    EXPECT_TRUE(showsText("Rewards"));
    EXPECT_FALSE(isShown("UI_Reward_Box/" + forceGuide::getName_GuideBoxBtnBtn())) << "not earned: nothing to claim";
    tap(kCloseButtonName);
    settle();
    tap("aim_2232012/GetReward");
    waitFor("UI_Loot");
    dismissLoot();
    tap("GetWeekReward");
    waitFor("UI_Reward_Box");
    tap(forceGuide::getName_GuideBoxBtnBtn());
    waitFor("UI_Loot");
    dismissLoot();
    EXPECT_EQ(season().Weeks().at(1)->CanGetRewards(), AmassWeek::E_CanGetRewards::Got);
}

TEST_F(SeasonJourney, TheSeasonsEndClosesItsWindows) {
    startManager();
    // A copy, because the row is replaced below. The start and the hero are kept, and the end
    // moves to 60 seconds from now, so the season still runs at the login and the wait of 61
    // passes its end.
    const g_amass_season row = g_amass_season_k.at(kSeason);
    g_amass_season_k.put(
        {.id = kSeason, .start_ts = row.start_ts, .end_ts = server.world().now() + 60, .count_hero = row.count_hero});
    logIn();
    openFromTown();
    wait(61);
    settle();
    EXPECT_FALSE(isShown("UI_Amass"));
    EXPECT_FALSE(isShown(forceGuide::getName_MainButton_Button(E_g_function::amass)));
}

TEST_F(SeasonJourney, TheTasksOfASeasonThatHasEndedCloseWithAWord) {
    startManager();
    const g_amass_season row = g_amass_season_k.at(kSeason);
    g_amass_season_k.put(
        {.id = kSeason, .start_ts = row.start_ts, .end_ts = server.world().now() + 60, .count_hero = row.count_hero});
    logIn();
    // Opened while the season still runs, as the window is given one of its weeks. When the end
    // comes, the window must explain itself before it closes.
    open("UI_Amass_MissionList", MissionListOpenData(season().Weeks().at(1)));
    wait(61);
    waitForText("The season is over.");
    settle();
    EXPECT_FALSE(isShown("UI_Amass_MissionList"));
}

TEST_F(SeasonJourney, TheBoxNeedsThePassFirst) {
    logIn();
    open("UI_AmassHelpGift");
    // The fixture's player has not bought the pass, so the client refuses by itself and no request
    // is sent.
    tap("UI_AmassHelpGift/Buy");
    waitForText("Buy the season pass first.");
    EXPECT_EQ(server.requestCount(cs_request_type::amass_buy_advance_box), 0);
}

TEST_F(SeasonJourney, ASweepOfTheStoryMovesTheWeeksAimAndTheTownTellsItOnce) {
    logIn();
    goToTheWorldMap();
    tap(forceGuide::getName_Story_Stage(1));
    waitFor("UI_Story_Battle");
    tap(forceGuide::getName_Story_Index(5));
    settle();
    tap("OneSweepBtn");
    dismissLoot();
    EXPECT_FALSE(isShown("UI_AmassNotifyList")) << "the town tells it, not the map";
    // Goes back as often as it takes to leave the map, since the windows that lie over it have to
    // be closed first.
    while (WorldMap::inst()) {
        pressBack();
        settle();
    }
    waitFor("UI_AmassNotifyList");
    // One sweep counts as 1 for both story aims, the pass-only one included.
    EXPECT_EQ(textOf("aim_2232011/ProgressText"), "1/3");
    EXPECT_EQ(textOf("aim_2232012/ProgressText"), "1/10");
    waitUntilGone("UI_AmassNotifyList");
    wait(3);
    EXPECT_FALSE(isShown("UI_AmassNotifyList")) << "what it showed is not told again";
}

// Ten draws of the royal pool, tapped in its window, move the week's aim of draws, which had stayed at nothing, and
// its claim pays.
TEST_F(SeasonJourney, TenDrawsOfTheRoyalPoolMoveTheWeeksAimOfDrawsAndItsClaimPays) {
    // Coins for ten draws of this pool, given before the login so that the client knows of them.
    server.player().state.diamondReal_draw_coin = 10;
    logIn();
    FuncUtil::OpenWindowByFunctionType(E_g_function::draw_diamondReal);
    waitFor("UI_DrawCard");
    settle();
    tap("Btn_Times");
    waitFor("UI_Loot");
    // Steps through however many screens the draws show: confirm where that is offered, otherwise
    // skip. The short wait lets the screen move on before it is looked at again.
    while (isShown("UI_Loot")) {
        if (isShown(forceGuide::getName_Loot_OKBtn())) {
            tap(forceGuide::getName_Loot_OKBtn());
        } else if (isShown("btn_skip")) {
            tap("btn_skip");
        }
        wait(0.3f);
    }
    settle();
    // A reference, not a copy, so the last check sees the claim that the server records further
    // down.
    const auto& counted = server.player().state.amass.aims;
    // Asserted because the entry is read next; a single entry also shows that the draws moved no
    // other aim.
    ASSERT_EQ(counted.size(), 1u);
    EXPECT_EQ(counted.at(0).id, kDraw);
    EXPECT_EQ(counted.at(0).value, 10u) << "each of ten draws";
    open("UI_Routine", ResidentData(E_g_activity_type::amass_activity));
    tap("week_1/btn");
    waitFor("UI_Amass_MissionList");
    settle();
    tap("aim_2232013/GetReward");
    waitFor("UI_Loot");
    dismissLoot();
    EXPECT_EQ(textOf("aim_2232013/GetRewardText"), "Claimed");
    EXPECT_TRUE(counted.at(0).got_rewards) << "the server's count passed the claim";
}

/// An aim of the tables that asks for nothing, while the test runs. The tables are read when the manager starts.
struct NeedingNothing {
    // The row is copied before it is replaced, and the destructor puts that copy back, even when
    // an assertion ends the test early. Tests that run later thus find the table as it was.
    explicit NeedingNothing(uint32_t aim) : kept(g_amass_aim_k.at(aim)) {
        g_amass_aim row = kept;
        row.need_times = 0;
        g_amass_aim_k.put(row);
    }
    ~NeedingNothing() { g_amass_aim_k.put(kept); }
    g_amass_aim kept;
};

TEST_F(SeasonJourney, TheNoticeRunsEachBarToItsProgressAndAnAimThatNeedsNothingStaysEmpty) {
    startManager();
    // Made after the manager has read the tables and before the login, so the client meets the
    // changed row.
    const NeedingNothing draws(kDraw);
    logIn();
    server.player().push<cs_s_push_type::amass_aim_update>({.id = kStory3, .value = 2});
    server.player().push<cs_s_push_type::amass_aim_update>({.id = kDraw, .value = 1});
    settle();
    // The town plays its events when it shows again.
    open("UI_Hat");
    tap(kCloseButtonName);
    waitFor("UI_AmassNotifyList");
    // Gives the bars time to run to their ends, as the fills below are the final ones.
    wait(1);
    EXPECT_NEAR(find("aim_2232011/ProgressBar")->get<Image>().fillAmount(), 2.0f / 3, 1e-3);
    // With a need of 0 the share of 1 over 0 has no value, so the bar must stay at exactly 0 while
    // the text still reads 1/0.
    EXPECT_EQ(find("aim_2232013/ProgressBar")->get<Image>().fillAmount(), 0);
    EXPECT_EQ(textOf("aim_2232013/ProgressText"), "1/0");
}

}  // namespace
}  // namespace legions
