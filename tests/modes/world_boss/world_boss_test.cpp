/*
 * Plays the world boss through its windows, from the map button to the fight, the sweep, the
 * rankings, the reports and the mail after the close. Each test first sets up the server's phase,
 * clock or tables, then logs in and taps as a player would, and compares the shown texts with
 * WorldBossState and with the requests received. Changes to the tables and to the server's player
 * come before the window or phase that reads them. Since answers and animations take time, the
 * tests settle or wait for a window before they look at it. The helpers of the fixture cover the
 * shared ways in: opening the fight, choosing a boss, fighting it, and sweeping up to the close.
 */
#include "battle/runtime/battle_mgr.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/layout/ui_rect.h"
#include "localserver/world/goods.h"
#include "localserver/world/world.h"
#include "modes/world_boss/world_boss_state.h"
#include "player/player_targets.h"
#include "protocol/messages/battle_result.h"
#include "support/game/as_newly_opened.h"
#include "support/game/battle_journey.h"
#include "support/game/formation_steps.h"
#include "support/game/world_boss_days.h"
#include "tables/rows.h"
#include "ui/dialogs/ui_dlg_mgr.h"

namespace legions {
namespace {

using namespace formationSteps;

class WorldBossJourney : public Journey {
protected:
    void SetUp() override { holdTheWorldBossOn(*this); }

    static WorldBossState& bosses() { return player().feature<WorldBossState>(); }

    // The fight is opened on the server before the login, so the window comes up with its bosses
    // already there. tapBoss and fightTheFirstBoss need this window to be open.
    void openTheFight() {
        server.moveTo("world boss", "open 1");
        logIn();
        open("UI_WorldBoss");
        waitFor("m_Boss_1");
        settle();
    }

    // The button is looked up beneath the cell of the given boss, so that the tap lands on that
    // boss and not on another cell.
    void tapBoss(int id) {
        const Ref<Node> button = waitFor("m_Boss_" + std::to_string(id)).findDescendant("m_ComButton");
        tap(*button);
        settle();
    }

    /// How many fighters fortune draws and how many of the best are rewarded at the close.
    static void drawAndRankEveryFighter(int count) {
        // Puts both rows of the global table in place of the shipped ones. A count of 0 leaves
        // everybody out, and one above the number of fighters takes everybody in.
        g_global_var_k.put({.id = idOf(E_g_global_var::world_boss_lucky_player_num), .val_int = count});
        g_global_var_k.put({.id = idOf(E_g_global_var::world_boss_top_rank_num), .val_int = count});
    }

    /// The player sweeps the first boss, and the fight then closes with `drawnAndRanked` lucky and rewarded fighters.
    void sweepAndClose(int drawnAndRanked) {
        // The sweep gives the player a score, without which the close would have no reason to draw
        // or rank him. The counts are set before the close, because that is when they are read.
        // The loot and the boss window are shut first, so that the caller can go on from the map.
        openTheFight();
        drawAndRankEveryFighter(drawnAndRanked);
        tapBoss(1);
        tapText("Sweep");
        waitFor("UI_Loot");
        tap(forceGuide::getName_Loot_OKBtn());
        waitUntilGone("UI_Loot");
        closeWindow();
        settle();
        server.moveTo("world boss", "close 1");
        settle();
    }

    // Goes from the boss's cell through the line-up into the battle and returns its field, which
    // awaitTheResult needs. It leaves the battle running, with automatic play not yet switched on.
    BattleField& fightTheFirstBoss() {
        tapBoss(1);
        tapText("Fight");
        waitForFormation(*this);
        startBattle(*this);
        return enterTheBattle(*this);
    }
};

TEST_F(WorldBossJourney, TheFightOpensOnlyOnTheDaysOfItsEvent) {
    holdTheWorldBossOn(*this, {5});  // Friday; the server's clock starts on a Wednesday
    logIn();
    EXPECT_FALSE(bosses().ActivityIsOpen());
    goToTheWorldMap();
    const std::string bossButton = forceGuide::getName_MainButton_Button(E_g_function::worldBoss);
    tap(bossButton);
    settle();
    // From Wednesday noon to the start of Friday is 36 hours, or 1d 12h. The text looked for stops
    // after the first digit of the hours, so it still matches when a little time has passed and 11
    // hours are shown.
    EXPECT_TRUE(showsText("The world boss returns in 1d 1")) << "Friday comes in a day and a half";
    EXPECT_FALSE(isShown("UI_WorldBoss"));

    server.moveTo("world boss", "open 1");
    settle();
    EXPECT_FALSE(bosses().state()) << "no fight on a Wednesday";
    // Two steps of one day each lead from Wednesday over Thursday to Friday. The fight has to be
    // opened again afterwards, because the opening on Wednesday led to none.
    server.moveTo("world boss days", "day");
    server.moveTo("world boss days", "day");
    settle();
    EXPECT_TRUE(bosses().ActivityIsOpen()) << "Friday has begun";
    server.moveTo("world boss", "open 1");
    settle();
    EXPECT_TRUE(bosses().state());
    tap(bossButton);
    waitFor("m_Boss_1");
}

TEST_F(WorldBossJourney, AFireBurnsForItsParticlesAndTheNextComesAfterARest) {
    server.moveTo("world boss", "open 1");
    logIn();
    // One place of fire and none of smoke, so that every fire there is burns at that place.
    for (const uint8_t id : std::vector<uint8_t>{1, 2, 3, 4, 5, 6, 7, 8}) g_world_boss_randomEffect_k.erase(id);
    g_world_boss_randomEffect_k.put({.id = 1, .type = idOf(E_g_world_boss_randomEffect_type::fire), .x = 0, .y = 40});
    open("UI_WorldBoss");
    const Node& grid = waitFor("m_Grid");
    const auto burning = [&grid] {
        // Only active children count, as a burnt-out effect may stay in the grid switched off.
        return std::ranges::count_if(grid.childrenNow(), [](const Node* effect) { return effect->activeSelf(); });
    };
    EXPECT_EQ(burning(), 1) << "the first fire comes at once";
    runFor(2.6);  // the particles of a fire last 2.3 s, and the copy 0.2 s longer
    EXPECT_EQ(burning(), 0);
    // The place is taken until the copy goes; the next fire then waits 7 to 11 s.
    double rested = 2.6;
    // The limit of 20 seconds ends the loop if no second fire comes; the upper bound below then
    // fails.
    while (burning() == 0 && rested < 20) {
        runFor(0.1);
        rested += 0.1;
    }
    // The copy goes after 2.3 + 0.2 = 2.5 seconds, and the rest of 7 to 11 seconds puts the next
    // fire between 9.5 and 13.5 seconds after the first. The clock is read in steps of 0.1, so the
    // bounds leave a little room on both sides.
    EXPECT_GE(rested, 2.5 + 7 - 0.1);
    EXPECT_LE(rested, 2.5 + 11 + 0.2);
}

TEST_F(WorldBossJourney, TheKillersListNamesWhoFelledEachBossAndCutsItsPortrait) {
    openTheFight();
    g_world_boss row = g_world_boss_k.at(1);
    // The parts are x, y, width and height as shares of the picture. The second and the fourth,
    // 0.25 and 0.5, are found again in the image's uvRect at the end of the test.
    row.icon_lineup_cutrect = "0|0.25|1|0.5";
    g_world_boss_k.put(row);
    server.world().advance(2000);  // the bots fell the first boss
    // The bots' kill happens behind the open window, so it is closed and opened again before the
    // killer's name is read from bosses().
    closeWindow();
    open("UI_WorldBoss");
    waitFor("m_Boss_1");
    open("UI_WorldBoss_KillInfo");
    const auto rows = findAll("UI_WorldBoss_KillInfo/m_Row(Clone)");
    ASSERT_GE(rows.size(), 2u);
    const std::string killer = bosses().bosses().front().playerId.name();
    ASSERT_FALSE(killer.empty()) << "the first boss has fallen";
    EXPECT_TRUE(isShown("m_Row(Clone)#0/m_IsKillObj"));
    EXPECT_EQ(textOf("m_Row(Clone)#0/m_IsKillObj/m_PlayerName"), killer);
    EXPECT_TRUE(isShown("m_Row(Clone)#1/m_NotKillObj")) << "nobody has felled the second";
    EXPECT_FALSE(isShown("m_Row(Clone)#1/m_IsKillObj"));
    const Rect cut = waitFor("m_Row(Clone)#0").findDescendant("m_BossIcon")->get<TextureImage>().uvRect();
    EXPECT_EQ(cut.y, 0.25f);
    EXPECT_EQ(cut.height, 0.5f);
}

TEST_F(WorldBossJourney, TheKillBoxNamesTheKillerAsHisNameStands) {
    // Any of the bots may strike the last blow, so all of them get the same name. Its tags and
    // brackets must reach the box unchanged, as characters of the name and not as markup.
    for (localserver::Player* bot : server.world().bots()) bot->state.player_info.name = "<b>Bold</b> [C]";
    openTheFight();
    server.world().advance(2000);  // the bots fell the first boss
    closeWindow();
    open("UI_WorldBoss");
    tap(*waitFor("m_Boss_1").findDescendant("m_Box"));
    waitFor("UI_WorldBoss_KillBossBox");
    EXPECT_EQ(textOf("m_KillName"), "Won by <b>Bold</b> [C]");
}

TEST_F(WorldBossJourney, AFightEndsInAScoreAndTheCellThenRests) {
    openTheFight();
    EXPECT_TRUE(showsText("The fight ends in"));
    EXPECT_TRUE(showsText("The Iron Butcher"));
    EXPECT_EQ(textOf("ownInfo/m_rankText"), "--") << "the player has no rank before a first hit";
    BattleField& field = fightTheFirstBoss();
    ASSERT_EQ(server.requests<cs_request_type::worldBoss_battle_start>().size(), 1u);
    EXPECT_EQ(server.requests<cs_request_type::worldBoss_battle_start>().front().boss_id, 1);
    tap("m_Auto");
    awaitTheResult(*this, field);
    ASSERT_EQ(server.requests<cs_request_type::worldBoss_battle_result>().size(), 1u);
    waitForText("Battle Over");
    waitFor("m_CotinueBtn");
    EXPECT_TRUE(showsText("Foes slain"));
    tap("m_CotinueBtn");
    // The battle is left over several steps, and BattleMgr::inst() is empty only when it is gone.
    // The report and the cooldown are checked after that.
    waitUntil([] { return !BattleMgr::inst(); }, "the way out");
    settle();
    EXPECT_EQ(bosses().Reports().size(), 1u);
    EXPECT_TRUE(bosses().isCoolDown());
    expectAsNewlyOpened(*this, "UI_WorldBoss");

    open("UI_WorldBoss");
    waitFor("m_Boss_1");
    settle();
    // A tap on a resting cell asks about paying for the reset instead of offering the fight.
    // Confirming sends one request, after which the cooldown is over on the player's side.
    tapBoss(1);
    waitForText("Rest no longer?");
    tapText("OK");
    settle();
    EXPECT_EQ(server.requests<cs_request_type::worldBoss_remove_times_dur>().size(), 1u);
    EXPECT_FALSE(bosses().isCoolDown());
}

TEST_F(WorldBossJourney, ResetsPastTheLastPriceCostWhatTheLastAsks) {
    const g_world_boss_times* last = nullptr;
    // The row with the greatest id is searched for, so the test does not depend on the order in
    // which the table is walked.
    for (const g_world_boss_times& row : g_world_boss_times_k)
        if (!last || row.id > last->id) last = &row;
    ASSERT_NE(last, nullptr);
    server.moveTo("world boss", "open 1");
    localserver::Player& player = server.player();
    // The player has made five more attempts than the table has prices for. If the last row had
    // the id 10, the count would be 15 and the price still that of row 10.
    player.state.worldBoss_times = {.times = static_cast<uint8_t>(last->id + 5), .timer = player.timer(600)};
    const uint32_t diamonds = player.state.diamond;
    logIn();
    open("UI_WorldBoss");
    tapBoss(1);
    waitForText("Rest no longer?");
    EXPECT_TRUE(showsText(std::to_string(last->need_res_num)));
    tapText("OK");
    settle();
    EXPECT_FALSE(bosses().isCoolDown());
    EXPECT_EQ(player.state.diamond, diamonds - last->need_res_num);
}

TEST_F(WorldBossJourney, TheOpenFightShowsEachBossTheLeadersAndTheOwnScoreUnderARollingCountdown) {
    openTheFight();
    // The sweep gives the player a score and a rank; before a first hit the rank would read "--"
    // and there would be nothing to compare.
    tapBoss(1);
    tapText("Sweep");
    waitFor("UI_Loot");
    tap(forceGuide::getName_Loot_OKBtn());
    waitUntilGone("UI_Loot");
    settle();
    for (const WorldBoss& boss : bosses().bosses()) EXPECT_TRUE(isShown("m_Boss_" + std::to_string(boss.id())));
    const uint32_t score = bosses().mineScore().score();
    ASSERT_GT(score, 0u);
    EXPECT_EQ(textOf("ownInfo/m_Kill"), std::to_string(score));
    EXPECT_NE(textOf("ownInfo/m_rankText"), "--");
    const std::string leaders = textOf("list_rank");
    for (const PlayerScore& leader : bosses().topThreeList()) {
        EXPECT_THAT(leaders, testing::HasSubstr(leader.playerId.name()));
    }
    const std::string left = textOf("timer");
    wait(2);
    EXPECT_NE(textOf("timer"), left) << "the time left rolls on";
}

TEST_F(WorldBossJourney, TheKillRewardIsShownOverTheResultBeforeTheBattleIsLeft) {
    // The answer of the server is replaced by one that holds both rewards, so the test does not
    // need a blow strong enough to kill the boss.
    server.serve<cs_request_type::worldBoss_battle_result>([](localserver::Player& self, const cs_battle_result&) {
        return cs_worldBoss_battle_result{.battle_rwd = localserver::grantRewardSet(self, 270021),
                                          .kill_rwd = localserver::grantRewardSet(self, 270021)};
    });
    openTheFight();
    BattleField& field = fightTheFirstBoss();
    tap("m_Auto");
    awaitTheResult(*this, field);
    tap("m_CotinueBtn");
    waitForText("World Boss Spoils");
    // The loot opens while the battle still exists, and only its OK button leads out. Leaving
    // earlier would take the result away from under the loot.
    EXPECT_TRUE(BattleMgr::inst()) << "the loot stands over the result";
    tap(forceGuide::getName_Loot_OKBtn());
    waitUntil([] { return !BattleMgr::inst(); }, "the way out");
}

TEST_F(WorldBossJourney, AKillWithoutRewardsOfTheFightLeavesAtOnce) {
    server.serve<cs_request_type::worldBoss_battle_result>([](localserver::Player& self, const cs_battle_result&) {
        // Here battle_rwd stays empty. The kill reward alone opens no loot window, so the button
        // of the result leads straight out of the battle.
        return cs_worldBoss_battle_result{.kill_rwd = localserver::grantRewardSet(self, 270021)};
    });
    openTheFight();
    BattleField& field = fightTheFirstBoss();
    tap("m_Auto");
    awaitTheResult(*this, field);
    tap("m_CotinueBtn");
    waitUntil([] { return !BattleMgr::inst(); }, "the way out");
    settle();
    EXPECT_FALSE(showsText("World Boss Spoils"));
}

// WorldBossState::start would send a sweep of a fallen boss and leave the refusal to the server.
// The window therefore has to notice the fall before it gets that far, and no sweep request may
// arrive.
TEST_F(WorldBossJourney, ASweepOfABossThatFellMeanwhileSaysSoWithoutARequest) {
    openTheFight();
    server.world().advance(2000);  // the bots kill the first boss, unseen by the window
    tapBoss(1);
    tapText("Sweep");
    waitForText("That boss has already fallen.");
    EXPECT_TRUE(server.requests<cs_request_type::worldBoss_battle_sweep>().empty());
}

TEST_F(WorldBossJourney, ASweepPaysItsRewardsAtOnce) {
    openTheFight();
    tapBoss(1);
    tapText("Sweep");
    waitForText("World Boss Spoils");
    EXPECT_EQ(server.requests<cs_request_type::worldBoss_battle_sweep>().size(), 1u);
}

TEST_F(WorldBossJourney, TheClosedPanelCountsDownOnlyInTheLastTenMinutes) {
    // The clock starts at noon, so this leaves 602 seconds until the opening, just over the ten
    // minutes. The wait of 3 seconds below brings it under 600, where the countdown takes the
    // place of the fixed text.
    server.world().advance(1800 - 602);  // the fight opens at half past noon
    logIn();
    open("UI_WorldBoss");
    waitForText("On the event's days the fight opens at");
    EXPECT_FALSE(showsText("Opens in"));
    wait(3);
    EXPECT_TRUE(showsText("Opens in"));
    EXPECT_FALSE(showsText("On the event's days the fight opens at"));
}

TEST_F(WorldBossJourney, AStateRefusedAtTheOpeningIsAskedAgainAndTheFightIsShown) {
    server.world().advance(1800 - 3);  // the fight opens at half past noon
    logIn();
    open("UI_WorldBoss");
    waitForText("Opens in");
    // Counted once the window is up, so that its own first request is left out. At the opening one
    // request is refused and at least one more must follow, which makes two on top of this number.
    const size_t asked = server.requests<cs_request_type::worldBoss_state>().size();
    server.refuseNext(cs_request_type::worldBoss_state, cs_error::COMMON_TIPS_invalid_request);
    waitForText("The fight ends in");
    EXPECT_GE(server.requests<cs_request_type::worldBoss_state>().size(), asked + 2)
        << "refused once, then asked again";
    EXPECT_TRUE(bosses().state());
}

TEST_F(WorldBossJourney, TheHitsTellTheirTimeOfDayAndLeaveOutThoseThatRanOut) {
    const uint32_t noon = server.player().now();  // the server's clock starts at noon
    auto& reports = server.player().state.worldBoss_reports.reports;
    // Noon less 2 h 55 min is 9:05, and noon plus 9 h 40 min is 21:40. The third hit began 7200
    // seconds ago and lasted 60, so it has run out and must be missing from the list, while the
    // first still has most of its 36000 seconds left.
    reports = {{.boss_id = 1, .score = 905, .timer = {.ts = noon - (2 * 3600 + 55 * 60), .dur = 36000}},
               {.boss_id = 2, .score = 2140, .timer = {.ts = noon + 9 * 3600 + 40 * 60, .dur = 36000}},
               {.boss_id = 1, .score = 77, .timer = {.ts = noon - 7200, .dur = 60}}};
    logIn();
    open("UI_WorldBoss_Report");
    waitForText("At 9:05 you dealt");
    EXPECT_TRUE(showsText("At 21:40 you dealt"));
    EXPECT_FALSE(showsText("a blow of 77."));

    // Each line underlines the boss's name alone: after the time and before the blow.
    int underlined = 0;
    for (Node* line : findAll("UI_WorldBoss_Report/m_bottomLine")) {
        // The search also finds underlines that are switched off, whose place says nothing.
        if (!line->activeInTree()) continue;
        const UiRect& rect = UiRect::of(*line);
        const float lineWidth = UiRect::of(*line->parent()).width();
        EXPECT_GT(rect.anchoredPosition().x, lineWidth / 5);
        EXPECT_GT(rect.width(), lineWidth / 10);
        EXPECT_LT(rect.anchoredPosition().x + rect.width(), lineWidth * 0.65F);
        ++underlined;
    }
    // Without this count the loop would pass even if no line had been underlined.
    EXPECT_EQ(underlined, 2);
}

TEST_F(WorldBossJourney, ARankingAnsweredAfterItsWindowClosedLowersTheWaitingScreen) {
    openTheFight();
    // The answer comes 3 seconds late, and the window is closed before that. The wait of 5 seconds
    // outlasts the delay, so the waiting screen is looked at after the answer has found its window
    // gone.
    server.delayNext(cs_request_type::worldBoss_rank_list, 3);
    tapText("Ranking");
    step(2);
    closeWindow();
    wait(5);
    EXPECT_FALSE(UIDlgMgr::isWaiting());
}

TEST_F(WorldBossJourney, TheCloseMailsTheLuckyBoxAndTheRankRewardWhichTheMailboxShows) {
    // 1000 is meant to exceed the number of fighters, so the player is both drawn and ranked, and
    // chance plays no part.
    sweepAndClose(1000);
    tap("mailButton");
    waitFor("UI_Social");
    settle();
    EXPECT_TRUE(showsText("Fortune at the boss fight"));
    EXPECT_TRUE(showsText("Among the best against the boss"));
    EXPECT_EQ(textOf("MailPanel/title"), "Among the best against the boss") << "the newest mail is on top";

    const uint32_t diamonds = player().diamond();
    tap("MailPanel/getBtn");
    waitFor("UI_Loot");
    waitUntil([&] { return player().diamond() > diamonds; }, "the diamonds of the mail");
}

TEST_F(WorldBossJourney, AFighterNeitherDrawnNorRankedHighEnoughGetsNoMail) {
    // The player has swept and has a score, so the missing mail is due to the counts of 0. The
    // server's own mails are searched by the prefix of their title keys, which covers both kinds
    // at once.
    sweepAndClose(0);
    for (const cs_mail& mail : server.player().state.mails.mails) {
        EXPECT_FALSE(mail.title.starts_with("sysMail_title_worldBoss")) << mail.title;
    }
}

}  // namespace
}  // namespace legions
