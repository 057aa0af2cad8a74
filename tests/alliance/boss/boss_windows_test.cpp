/*
 * Takes the veteran through the boss windows by taps, and checks what they show against the
 * client's state and the server's records. The usual path leads from the bosses to the list of
 * teams, to the team's window, then through formation and battle to the result and its rewards.
 * Once he is in a team, the same entrance opens the team's window instead, so the helpers that
 * begin at the bosses need him to be in none. The last fixture adds the wheels that set the daily
 * openings. Server settings that a window should show are mostly written before the login.
 */
#include "alliance/activities/boss/windows/boss_team_window.h"
#include "alliance/boss/boss_journey.h"
#include "alliance/membership/windows/alliance_open_data.h"
#include "engine/graphics/sprite.h"
#include "engine/text/rich_label.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/controls/endless_wheel.h"
#include "engine/ui/layout/ui_rect.h"
#include "player/functions/func_util.h"
#include "player/player_targets.h"
#include "social/chat/ui_group_chat.h"
#include "support/engine/text_check.h"
#include "support/game/as_newly_opened.h"
#include "support/game/battle_journey.h"
#include "support/game/chat_links.h"
#include "support/game/formation_steps.h"
#include "support/game/short_battles.h"
#include "support/server/bare_client.h"

namespace legions {
namespace {

using Status = cs_alliance_boss_team_status;

/// The way to the bosses, their teams and battles, by taps.
class BossWindowsJourney : public AllianceBossJourney {
protected:
    // Works while he is in no team; for a member the same call opens UI_AllianceBossTeam, and the
    // wait for the bosses would fail.
    void openBosses() {
        FuncUtil::OpenWindowByFunctionType(E_g_function::alliance_boss);
        waitFor("UI_AllianceBoss");
        settle();
    }

    /// From the bosses to a team of his own, which the bots fill and ready.
    void gatherATeam() {
        // An opening must be running, or the tap on the card brings a message instead of the list.
        openBosses();
        tap("boss_1/m_Card");
        waitFor("UI_AllianceBossTeamList");
        tap("m_CreateBtn");
        waitFor("UI_AllianceBossTeam");
        settle();
        EXPECT_FALSE(isShown("UI_AllianceBossTeamList")) << "the team's window takes the list's place";
        const size_t needed = AllianceBossState::startBattleNeedMemberCnt();
        // The number of members tells that the last bot has joined, not that it is ready. It
        // readies a second later, which the 1.5 seconds after this cover.
        waitUntil([&] { return boss().team() && boss().team()->members().size() == needed; }, "the bots");
        wait(1.5f);
        settle();
    }

    /// The listed team of bots keeps only its captain: with the veteran it is too few to start, so it waits for more.
    void leaveTooFewToStart(uint32_t teamId) {
        // Cuts the server's record down to its first member, the captain. With the veteran that
        // makes two where three are needed, so the bot captain does not start as soon as he is
        // ready. Call it before he declares himself ready.
        cs_alliance_boss_team& team = *localserver::findBossTeam(serverBosses(), teamId);
        team.members.resize(1);
        ASSERT_LT(team.members.size() + 1, AllianceBossState::startBattleNeedMemberCnt());
    }

    /// The veteran joins the listed team by its button.
    void joinByTheList(uint32_t teamId) {
        openBosses();
        tap("boss_1/m_Card");
        waitFor("UI_AllianceBossTeamList");
        // The row's name carries the team's id, so the right team is tapped wherever it stands in
        // the list.
        tap("team_" + std::to_string(teamId) + "/m_JoinBtn");
        waitFor("UI_AllianceBossTeam");
        settle();
    }
};

/// A team of bots alone waits in the list; once the veteran has joined and is ready, its captain starts it as a player
/// captain would, and he fights beside them.
TEST_F(BossWindowsJourney, ABotCaptainStartsOnceAJoinedPlayerIsReady) {
    logInDuringTheOpening();
    shortenBattles<cs_request_type::alliance_boss_battle_start>(server, true);
    // The answer itself is not used; the request is there for the server's listed teams, which are
    // read next.
    boss().teamList(1, [](const Verdict&, const auto&) {});
    settle();
    const cs_alliance_boss_team& listed = serverBosses().teams.at(1);
    ASSERT_EQ(listed.members.size(), 3u) << "the captain and two bots, all of them bots";
    ASSERT_TRUE(server.world().findPlayerById(listed.members.front().player_id)->isBot());
    // The id and the name are copied, because the record may be replaced or changed once teams are
    // joined.
    const uint32_t teamId = listed.team_id;
    const std::string captain = listed.members.front().player.name;
    joinByTheList(teamId);
    EXPECT_TRUE(showsText(captain));
    EXPECT_EQ(textOf("m_StartText"), "Ready");

    // For a member this button declares readiness and starts nothing. The formation that follows
    // without another tap is the bot captain's doing.
    tap("m_StartImage");
    waitForText("3");
    formationSteps::waitForFormation(*this);
    formationSteps::startBattle(*this);
    BattleField& field = enterTheBattle(*this);
    awaitTheResult(*this, field);
    tap("m_CotinueBtn");
    waitUntil([] { return !BattleMgr::inst(); }, "the way out");
    // His battle is over before the team's is: the status becomes final when the bots have their
    // stars as well.
    waitUntil([&] { return boss().team() && boss().team()->status() == Status::final; }, "the bots' stars");
    EXPECT_EQ(boss().team()->teamId(), teamId);
}

/// A member who leaves the alliance takes his gathering team with him: who waited in it is told so, and nobody joins
/// it any more, nor is it listed.
TEST_F(BossWindowsJourney, ACaptainWhoLeavesTheAllianceTakesHisTeamWithHim) {
    localserver::Player& ann = server.playerWithRole("ann");
    ann.state.player_info.level = 40;
    // Ann is entered into the alliance on the server before anybody logs in, so both clients find
    // her a member from the start.
    serverAlliance().members.push_back({.playerId = ann.id()});
    logInDuringTheOpening();
    BareClient annClient(server, "ann");
    annClient.logIn();
    annClient.ask<cs_request_type::alliance_boss_team_create>({1});
    const cs_alliance_boss_team& hers = *localserver::bossTeamOf(serverBosses(), ann.id());
    // Copied now, as the team is gone by the time the id is used again.
    const uint32_t teamId = hers.team_id;
    joinByTheList(teamId);
    ASSERT_TRUE(boss().inTeam());
    wait(10);
    settle();

    // She leaves the alliance and sends nothing about the team, so it is for the server to
    // dissolve it and to tell the veteran.
    annClient.ask<cs_request_type::alliance_leave>();
    waitForText("You are no longer in the boss team.");
    waitUntilGone("UI_AllianceBossTeam");
    EXPECT_EQ(localserver::findBossTeam(serverBosses(), teamId), nullptr);
    // The refusal names the alliance and not the team, since she belongs to none any more.
    EXPECT_EQ(annClient.ask(cs_request_type::alliance_boss_team_start), cs_error::alliance_not_in);
    for (const cs_alliance_boss_team& team : serverBosses().teams)
        for (const cs_alliance_boss_team_member& member : team.members)
            EXPECT_NE(serverAlliance().membership(member.player_id), nullptr) << "a team holds only members";
    Outcome joined;
    // Joins by the remembered id. That the server answers at all shows that the client has let go
    // of the old team, for otherwise its own check would refuse with AlreadyInTeam.
    boss().teamJoin(teamId, joined.answered());
    settle();
    EXPECT_EQ(joined.answer, cs_error::alliance_boss_team_not_exist);
}

TEST_F(BossWindowsJourney, BeforeTheOpeningTheBossesAreShownButNoTeamsListed) {
    // The local server starts at noon, so an opening moved to 13:00 has not begun when he logs in.
    localserver::bossOpenTimeOf(serverAlliance()).time_hour1 = 13;
    logIn();
    openBosses();
    EXPECT_TRUE(showsText("Rewarded battles left today: 2"));
    EXPECT_TRUE(showsText("The Stone Warden"));
    EXPECT_FALSE(isShown("boss_1/m_LockGo"));
    EXPECT_TRUE(isShown("boss_2/m_LockGo")) << "the trial tower is below the second boss's level";
    EXPECT_EQ(textOf("boss_2/m_LockDesc"), "Needs the Trial Tower at level 2");
    // Reads the frame's sprite by name, as the colour of the frame tells how hard the boss is.
    const auto frameOf = [&](std::string_view cell) {
        return waitFor(std::string(cell) + "/m_ColorImage").get<Image>().sprite()->name();
    };
    EXPECT_EQ(frameOf("boss_1"), "general_cardframe_white") << "an easy boss";
    EXPECT_EQ(frameOf("boss_2"), "general_cardframe_green") << "a normal one";
    tap("boss_2/m_Card");
    settle();
    EXPECT_EQ(server.requestCount(cs_request_type::alliance_boss_team_list), 0) << "a locked boss does nothing";

    // The first boss is unlocked, so here the closed hours stop him: he gets a message, and again
    // no request is sent.
    tap("boss_1/m_Card");
    waitForText("The bosses are not open now: come back at an opening.");
    EXPECT_EQ(server.requestCount(cs_request_type::alliance_boss_team_list), 0);
    EXPECT_FALSE(isShown("UI_AllianceBossTeamList"));

    tap("boss_1/m_RewardBtn");
    settle();
    EXPECT_TRUE(isShown("m_BoxShow"));
    // The mark #1 stands for the second cell, so finding it means that there are two.
    EXPECT_TRUE(isShown("m_RewardList/m_ItemCell(Clone)#1")) << "both rewards of the first boss";
}

// Follows a captain from an empty team to the confirmed victory, with the window's texts and
// buttons checked at each stage.
TEST_F(BossWindowsJourney, ACaptainGathersBotsStartsAndSeesTheTeamWin) {
    logInDuringTheOpening();
    shortenBattles<cs_request_type::alliance_boss_battle_start>(server, true);
    gatherATeam();
    EXPECT_TRUE(isShown("m_Prepare"));
    EXPECT_EQ(textOf("m_StartText"), "Start");
    EXPECT_EQ(textOf("m_DissolveButtonText"), "Dissolve");
    EXPECT_EQ(textOf("member_1/m_StateText"), "Ready");
    EXPECT_FALSE(isShown("member_4/m_Node")) << "five places, three taken";
    // The captain's plaque is wide: a square place would draw it as a sliver.
    const Rect mark = UiRect::of(waitFor("member_1/m_FunctionBtn")).worldBounds();
    const Vec2 plaque = Sprite::named("title_star")->size();
    // The smaller of the two ratios is the scale at which the plaque fits its place without
    // distortion, and times its height it gives the height drawn. A plaque of 120 by 40 in a place
    // of 60 by 60, for example, would be scaled by 0.5 and drawn 20 high, which fails.
    EXPECT_GE(std::min(mark.width / plaque.x, mark.height / plaque.y) * plaque.y, 30) << "the captain's mark, drawn";

    tap("m_StartImage");
    waitForText("3");
    EXPECT_TRUE(isShown("m_EvenTrigger")) << "no touches while the battles are prepared";
    formationSteps::waitForFormation(*this);
    formationSteps::startBattle(*this);
    BattleField& field = enterTheBattle(*this);
    awaitTheResult(*this, field);
    tap("m_CotinueBtn");
    waitUntil([] { return !BattleMgr::inst(); }, "the way out");
    settle();

    waitUntil([&] { return boss().team() && boss().team()->status() == Status::final; }, "the bots' stars");
    settle();
    expectAsNewlyOpened(*this, "UI_AllianceBossTeam");
    // Opened by the function for the bosses, yet the team's window must come, since he is still in
    // the team until he confirms the result.
    FuncUtil::OpenWindowByFunctionType(E_g_function::alliance_boss);
    waitFor("UI_AllianceBossTeam");
    settle();
    EXPECT_TRUE(isShown("m_Start"));
    EXPECT_TRUE(isShown("m_ResultWin"));
    EXPECT_FALSE(isShown("m_ResultLose"));
    tap("m_LookreWardsButton");
    waitFor("UI_AllianceBossreWards");
    settle();
    // The shared reward box, given already: its cells in rows of three, no button to claim them again.
    EXPECT_EQ(findAll("UI_AllianceBossreWards/items/EmptyCell(Clone)").size() +
                  findAll("UI_AllianceBossreWards/items/itemcell(Clone)").size(),
              6u);
    EXPECT_FALSE(isShown("UI_AllianceBossreWards/" + forceGuide::getName_GuideBoxBtnBtn()));
    closeWindow();
    // Confirming does two things: it closes the window and makes the server take him out of the
    // team.
    tap("m_NotarizeBattleResult");
    waitUntilGone("UI_AllianceBossTeam");
    settle();
    EXPECT_FALSE(boss().inTeam()) << "the server has taken him out";
}

TEST_F(BossWindowsJourney, TheTouchBlockerGoesWhenTheBossSideNeverComes) {
    logInDuringTheOpening();
    // The start is taken, but nothing follows it.
    server.serve<cs_request_type::alliance_boss_team_start>([](localserver::Player&) {});
    gatherATeam();
    // The replaced handler accepts the start, but the team never turns ready and no boss side
    // arrives, so nothing but the passing of time can lift the blocker.
    tap("m_StartImage");
    settle();
    EXPECT_TRUE(isShown("m_EvenTrigger"));
    // Longer than the blocker may stay without news from the server.
    wait(31);
    EXPECT_FALSE(isShown("m_EvenTrigger")) << "no window is locked for good";
    EXPECT_TRUE(canTap("m_StartImage"));
}

TEST_F(BossWindowsJourney, AMemberWhoJoinsReadiesAndSeesTheCaptainDissolve) {
    logInDuringTheOpening();
    openBosses();
    tap("boss_1/m_Card");
    waitFor("UI_AllianceBossTeamList");
    const uint32_t teamId = serverBosses().teams.front().team_id;
    // Cut before he joins: with the full team his readiness would make the bot captain start, and
    // the captain could not dissolve a gathering team.
    leaveTooFewToStart(teamId);
    tap("team_" + std::to_string(teamId) + "/m_JoinBtn");
    waitFor("UI_AllianceBossTeam");
    settle();
    EXPECT_EQ(textOf("m_DissolveButtonText"), "Leave");
    EXPECT_EQ(textOf("m_StartText"), "Ready");
    tap("m_StartImage");
    waitForText("Not ready");
    // The button's new text is the client's view; this confirms that the server holds him ready
    // too.
    EXPECT_NE(localserver::memberOf(*localserver::findBossTeam(serverBosses(), teamId), server.player().id())->is_ready,
              0);

    localserver::World& world = server.world();
    const uint32_t captain = localserver::findBossTeam(serverBosses(), teamId)->members.front().player_id;
    // The ids are gathered first because each leave changes the list of members. The captain's
    // comes first in it.
    std::vector<uint32_t> ids;
    for (const auto& member : localserver::findBossTeam(serverBosses(), teamId)->members)
        ids.push_back(member.player_id);
    for (const uint32_t id : ids) localserver::leaveBossTeam(world, serverBosses(), teamId, id);
    waitForText("You are no longer in the boss team.");
    waitUntilGone("UI_AllianceBossTeam");
    // The captain was somebody else, so the veteran was put out by another's leaving and not by
    // his own.
    EXPECT_NE(captain, server.player().id());
}

TEST_F(BossWindowsJourney, TheActivitiesTabLeadsToTheBossesOrBackToTheTeam) {
    logInDuringTheOpening();
    UI_AllianceData data;
    data.tabType = E_g_function::alliance_activity;
    open("UI_Alliance", data);
    tap("activity_boss");
    waitFor("UI_AllianceBoss");
    closeWindow();
    // The team is made through the state and not by taps, so no team window is open when the tab
    // is tapped again.
    boss().teamCreate(1, [](const Verdict&) {});
    settle();
    tap("activity_boss");
    waitFor("UI_AllianceBossTeam");
    EXPECT_FALSE(isShown("UI_AllianceBoss")) << "a member in a team goes back to it";
    closeWindow();
    tap("activity_auction");
    waitFor("UI_AllianceAuction");
    EXPECT_TRUE(showsText("Alliance Auction"));
}

TEST_F(BossWindowsJourney, TheTownsTaskAreaCallsToTheOpeningWhileItRuns) {
    logInDuringTheOpening();
    waitForText("Alliance Bosses");
    tapText("Alliance Bosses");
    waitFor("UI_AllianceBoss");
    closeWindow();
    // An opening lasts an hour and he logged in two minutes into it, so another 3600 seconds end
    // it for certain.
    server.world().advance(3600);
    reconnect();
    wait(2);
    EXPECT_FALSE(showsText("Alliance Bosses")) << "the opening is over";
}

TEST_F(BossWindowsJourney, ACallToArmsInTheAlliancesChannelJoinsTheTeamByItsLink) {
    logInDuringTheOpening();
    boss().teamList(1, [](const Verdict&, const auto&) {});
    settle();
    // The call comes from a bot captain whose team the veteran has not joined, so that the link
    // has something to do.
    const cs_alliance_boss_team& team = serverBosses().teams.front();
    localserver::Player& captain = *server.world().findPlayerById(team.members.front().player_id);
    GroupChat::Show(cs_groupchat_channel::union_);
    wait(1);
    localserver::callToArms(server.world(), serverAlliance(), team, captain);
    settle();
    // The tap on the link alone must both join the team and open its window; the list is never
    // visited.
    tapChatLink(*this, "unionMsgs", "union_boss");
    waitFor("UI_AllianceBossTeam");
    ASSERT_TRUE(boss().inTeam());
    EXPECT_EQ(boss().team()->teamId(), team.team_id);
    EXPECT_TRUE(isBossTeamShown()) << "over which no replay starts";
}

TEST_F(BossWindowsJourney, ALostAnswerLowersTheWaitingScreen) {
    logInDuringTheOpening();
    openBosses();
    // The list's window opens on the server's answer, so with the answer lost it must stay away.
    tapWithTheAnswerLost("boss_1/m_Card", cs_request_type::alliance_boss_team_list);
    EXPECT_FALSE(isShown("UI_AllianceBossTeamList"));
}

// The window says the first opening runs from its minute on, and so it does from its first second: a team is
// gathered at once, and the server takes it.
TEST_F(BossWindowsJourney, AnOpeningTakesATeamInItsFirstMinute) {
    // If the clock stands at 12:00:00, the opening is set to 12:01 and the clock moved to
    // 12:01:05. The two minutes that logInDuringTheOpening() allows would miss this first minute.
    pastTheOpening(5);
    logIn();
    openBosses();
    EXPECT_THAT(textOf("m_OpenTime1Text"), testing::HasSubstr("open now"));
    tap("boss_1/m_Card");
    waitFor("UI_AllianceBossTeamList");
    tap("m_CreateBtn");
    waitFor("UI_AllianceBossTeam");
    settle();
    EXPECT_FALSE(showsText("The bosses are not open now"));
    EXPECT_NE(localserver::bossTeamOf(serverBosses(), server.player().id()), nullptr);
}

// Each daily opening's line keeps to its box on one line, the longer second one too while it runs: its state wrapped
// onto a line of its own, over the button below.
TEST_F(BossWindowsJourney, EachOpeningsLineKeepsToOneLineWhileItRuns) {
    pastTheOpening(5);
    cs_alliance_boss_open_time_state& time = localserver::bossOpenTimeOf(serverAlliance());
    // Both openings get the same time, so that both lines show the running state at once. The
    // setting window would refuse such a pair, hence it is written straight into the server's
    // record, before the login.
    time.time_hour2 = time.time_hour1;
    time.time_minute2 = time.time_minute1;
    logIn();
    openBosses();
    for (const char* line : {"m_OpenTime1Text", "m_OpenTime2Text"}) {
        EXPECT_THAT(textOf(line), testing::HasSubstr("open now")) << line;
        Node& text = waitFor(line);
        // The ink is the area that the text really covers, and it is empty if nothing is drawn. A
        // second line would make it taller than the box.
        const std::optional<Rect> ink = inkOf(text.get<RichLabel>());
        ASSERT_TRUE(ink) << line;
        EXPECT_LE(ink->height, text.get<UiRect>().worldBounds().height) << line << " wraps";
    }
}

TEST_F(BossWindowsJourney, ACaptainWhoLogsInAgainFindsHisTeam) {
    logInDuringTheOpening();
    ASSERT_EQ(localserver::bossTeamOf(serverBosses(), server.player().id()), nullptr);
    boss().teamCreate(1, [](const Verdict&) {});
    settle();
    ASSERT_TRUE(boss().inTeam());
    // The client starts over, and what it knows of the team afterwards comes from the server.
    reconnect();
    ASSERT_TRUE(boss().inTeam()) << "the snapshot carries the team";
    FuncUtil::OpenWindowByFunctionType(E_g_function::alliance_boss);
    waitFor("UI_AllianceBossTeam");
    settle();
    // A plain member would read "Ready" here, so this also shows that he is still the captain.
    EXPECT_EQ(textOf("m_StartText"), "Start");
}

TEST_F(BossWindowsJourney, AReadyMemberWhoClosesIsAskedToWithdraw) {
    logInDuringTheOpening();
    openBosses();
    tap("boss_1/m_Card");
    waitFor("UI_AllianceBossTeamList");
    const uint32_t teamId = serverBosses().teams.front().team_id;
    // Keeps the team gathering after he is ready; once the battle were started there would be no
    // readiness to withdraw.
    leaveTooFewToStart(teamId);
    tap("team_" + std::to_string(teamId) + "/m_JoinBtn");
    waitFor("UI_AllianceBossTeam");
    tap("m_StartImage");
    waitForText("Not ready");
    // For a ready member, closing asks first. "No" keeps the window as it was, so the second close
    // must ask again.
    closeWindow();
    waitForText("You are ready: leave the window and withdraw your readiness?");
    tapText("No");
    settle();
    EXPECT_TRUE(isShown("UI_AllianceBossTeam"));
    closeWindow();
    tapText("Yes");
    waitUntilGone("UI_AllianceBossTeam");
    // He is still found among the members: "Yes" takes back his readiness and closes the window,
    // but does not take him out of the team.
    EXPECT_EQ(localserver::memberOf(*localserver::findBossTeam(serverBosses(), teamId), server.player().id())->is_ready,
              0);
}

}  // namespace
}  // namespace legions

namespace legions {
namespace {

/// The president turns the opening wheels from the alliance's first settings, 12:00 and 20:00.
class BossOpeningsJourney : public BossWindowsJourney {
protected:
    // Logs in by itself, so a test has to change the server's records before calling it. The last
    // settle() lets the wheels come to rest on the current times before they are turned.
    void openTheSetting() {
        logIn();
        openBosses();
        tap("m_SettingBtn");
        waitFor("UI_AllianceBossOpenSetting");
        settle();
    }

    EndlessWheel& wheel(const std::string& name) { return waitFor(name).get<EndlessWheel>(); }

    /// By whole entries, and settled.
    void turn(const std::string& name, int entries) {
        // Entries are counted from where the wheel stands, and a negative number turns it back:
        // from 20, -9 leads to 11.
        wheel(name).turn(entries);
        settle();
    }
};

TEST_F(BossOpeningsJourney, ThePresidentSetsTwoOpeningsAnHourApart) {
    openTheSetting();
    EXPECT_EQ(wheel("m_OneWheelHour").centredIndex(), 1) << "the current hour stands second in its list";
    // The one wheel moved by a real drag: 120 upwards takes the hour from 12 back to 10, two
    // entries. The others are turned by count.
    drag("m_OneWheelHour", {0, -120});
    settle();
    turn("m_OneWheelMinute", 15);
    turn("m_TwoWheelHour", -9);
    turn("m_TwoWheelMinute", 15);
    tap("UI_AllianceBossOpenSetting/m_OkBtn");
    waitUntilGone("UI_AllianceBossOpenSetting");
    // The hours come out as 12 - 2 = 10 and 20 - 9 = 11, both at minute 15, which is exactly the
    // hour that must lie between them.
    const cs_alliance_boss_open_time_state& set = localserver::bossOpenTimeOf(serverAlliance());
    EXPECT_EQ(std::tuple(set.time_hour1, set.time_minute1, set.time_hour2, set.time_minute2),
              std::tuple(10, 15, 11, 15));
    // It is past noon, so the new first opening is already over for today.
    waitForText("First: 10:15 to 11:15 closed");
}

TEST_F(BossOpeningsJourney, TimesLessThanAnHourApartAreRefusedAndNothingIsSent) {
    openTheSetting();
    // These turns give 10:15 and 20 - 10 = 10:40, only 25 minutes apart.
    turn("m_OneWheelHour", -2);
    turn("m_OneWheelMinute", 15);
    turn("m_TwoWheelHour", -10);
    turn("m_TwoWheelMinute", 40);
    tap("UI_AllianceBossOpenSetting/m_OkBtn");
    waitForText("Those times cannot be set: an opening starts by 22:59, an hour apart from the other.");
    EXPECT_EQ(server.requestCount(cs_request_type::request_update_boss_open_time), 0);
    EXPECT_TRUE(isShown("UI_AllianceBossOpenSetting"));
}

TEST_F(BossOpeningsJourney, APlainMemberMayTurnTheWheelsButNotSetThem) {
    localserver::ServerAlliance& own = serverAlliance();
    // Both ranks are changed before openTheSetting() logs in, so the client knows them from the
    // start.
    own.membership(server.player().id())->rank = 3;
    own.members[1].rank = 1;
    openTheSetting();
    // Leads to 10:00 and 20:00, a pair that is allowed, so his post is the reason left for the
    // refusal.
    turn("m_OneWheelHour", -2);
    tap("UI_AllianceBossOpenSetting/m_OkBtn");
    waitForText("Your post in the alliance does not allow this.");
    EXPECT_EQ(server.requestCount(cs_request_type::request_update_boss_open_time), 0);
    EXPECT_TRUE(isShown("UI_AllianceBossOpenSetting"));
}

TEST_F(BossOpeningsJourney, OkBeforeTheWheelsSettleSendsTheCurrentTimes) {
    // Repeats the steps of openTheSetting() without its last settle(), so OK is tapped while the
    // wheels may still be moving.
    logIn();
    openBosses();
    tap("m_SettingBtn");
    waitFor("UI_AllianceBossOpenSetting");
    tap("UI_AllianceBossOpenSetting/m_OkBtn");
    waitUntilGone("UI_AllianceBossOpenSetting");
    // The recorded request is examined itself: the times must be 12:00 and 20 hours, and not
    // whatever entry a wheel was passing.
    const auto sent = server.requests<cs_request_type::request_update_boss_open_time>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(std::tuple(sent[0].time_hour1, sent[0].time_minute1, sent[0].time_hour2), std::tuple(12, 0, 20));
}

}  // namespace
}  // namespace legions
