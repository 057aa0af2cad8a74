/*
 * Plays the tournaments through the game's windows: signing up or making one in the hall, waiting
 * in the hub for its start, then the match, the formation, the battle and the way back. Taps and
 * shown texts drive and check the client, while the local server's clock, refusals, delays and
 * pushes set up the cases. The fixture holds the shared steps; settle() after a tap or a clock
 * change lets requests and answers pass before the checks. Several tests also count the server's
 * requests, to show that a refusal was made in the client or that nothing was asked twice.
 */
#include <gmock/gmock.h>

#include "battle/runtime/battle_mgr.h"
#include "engine/runtime/time.h"
#include "engine/ui/layout/ui_rect.h"
#include "localserver/world/world.h"
#include "modes/competition/competition_rules.h"
#include "modes/competition/player_competition.h"
#include "modes/competition/windows/champion_open_data.h"
#include "player/identity/player_info.h"
#include "protocol/messages/snapshot.h"
#include "simulation/records/battle_records.h"
#include "support/engine/missing_texts.h"
#include "support/game/as_newly_opened.h"
#include "support/game/battle_journey.h"
#include "support/game/competition_steps.h"
#include "support/game/formation_steps.h"
#include "support/server/busy_bots.h"
#include "tables/rows.h"
#include "tables/table_util.h"
#include "town/room/room.h"
#include "ui/previews/character_previews.h"
#include "ui/widgets/buttons/ui_clickable.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

using namespace competitionSteps;
using namespace formationSteps;

class CompetitionJourney : public Journey {
protected:
    static PlayerCompetition& competitions() { return player().feature<PlayerCompetition>(); }

    // Five entries of five, set before anyone logs in; a test that needs another amount overwrites
    // it in its own body.
    void SetUp() override { server.player().state.competition_energy = {.audit_ts = 0, .audit_val = 5, .max_val = 5}; }

    /// Signs up for the first of the bots' tournaments in the hall, and registers in its hub.
    void registerForABotsTournament() {
        // The hall's button opens the hub, asking for the tournament's brief on the way; the
        // registration itself is sent by the hub's Register button. Its result is not checked
        // here, so a test may have the server refuse it and look for the message.
        tapText("Sign up");
        waitFor("UI_Champion_JoinAndDetails");
        settle();
        tapText("Register");
        settle();
    }

    /// Logs in, makes a tournament from the first template and lets the bots fill it until it starts.
    void playATournamentOfMyOwn() {
        logIn();
        enterTheTournaments(*this);
        createTheFirst(*this);
        startTheTournament();
    }

    void startTheTournament() {
        // Needs a tournament entered already, as its template is read from the state. One second
        // beyond the registration's length makes sure that it has run out.
        server.world().advance(g_competition_k.at(competitions().CompetitionState()->TemplateId()).register_dur + 1);
        settle();
    }
};

TEST_F(CompetitionJourney, AMadeTournamentFillsStartsIsFoughtAndEnds) {
    logIn();
    enterTheTournaments(*this);
    EXPECT_TRUE(showsText("'s tournament")) << "the bots keep tournaments open";

    createTheFirst(*this);
    ASSERT_NE(competitions().CompetitionState(), nullptr);
    EXPECT_TRUE(showsText("??????")) << "the podium waits for its entrants";
    EXPECT_TRUE(showsText("Registration ends in"));
    startTheTournament();
    ASSERT_EQ(competitions().CompetitionState()->Status(), cs_competition_status::play);
    EXPECT_GT(competitions().CompetitionState()->Players().size(), 1u) << "bots took the free places";
    EXPECT_TRUE(showsText("The tournament ends in"));
    EXPECT_EQ(textOf("m_BattleCost"), std::to_string(PlayerCompetition::MatchNeededEnergy()))
        << "the battle's price is written as the ticket's is, beside its icon";

    tapText("Supply");
    dismissLoot();
    EXPECT_TRUE(competitions().SupplyState());
    EXPECT_FALSE(isShown("m_SupplyBtn"));

    tapText("Fight");
    waitForText("Your rival");
    ASSERT_TRUE(competitions().MatchResult().has_value());
    EXPECT_EQ(textOf("m_RevealAni/m_Score"), "Score " + std::to_string(competitions().MatchResult()->Rival().Score()));
    waitForFormation(*this);
    // The formation tells the task and what a win scores.
    EXPECT_TRUE(showsText(competitionRules::GetTaskDes(*competitions().MatchResult()->Task())));
    EXPECT_EQ(textOf("m_CompetitionWinScore"),
              std::to_string(TableUtil::GetGlobalVarInt(E_g_global_var::competition_off_win_score)));
    startBattle(*this);
    BattleField& field = enterTheBattle(*this);
    tap("m_Auto");
    awaitTheResult(*this, field);
    ASSERT_EQ(server.requests<cs_request_type::competition_battle_result>().size(), 1u);
    // The tournament's own panel: the task of the match and the score, counted up from 0 to what the win scored.
    waitFor("BattleStopping_Competition");
    waitForText(competitionRules::GetTaskDes(*competitions().MatchResult()->Task()));
    tap("m_CotinueBtn");
    waitFor("UI_Champion_JoinAndDetails");
    settle();
    ASSERT_FALSE(competitions().Reports().empty());
    expectAsNewlyOpened(*this, "UI_Champion_JoinAndDetails", JoinAndDetailsOption(competitions().sharedCompetition()));

    tapText("Reports");
    waitFor("UI_Champion_Report");
    EXPECT_TRUE(showsText(competitions().MatchResult()->Rival().Name()));
    closeWindow();
    tapText("Ranks");
    waitFor("UI_SmallRank");
    EXPECT_TRUE(showsText(player().playerInfo().name()));
    // The score stands 30 to the right of where a board's second value stands in its column.
    const auto leftOf = [this](const std::string& name) {
        return UiRect::of(*find("UI_SmallRank/grid/m_Row(Clone)/" + name)).worldBounds().x;
    };
    EXPECT_FLOAT_EQ(leftOf("m_infoTitle2") - leftOf("m_info2"), 30);
    closeWindow();
    tapText("Rank rewards");
    waitFor("UI_Champion_Rank_Reward");
    closeWindow();

    // Counted from now, which is later than the start, so the whole playing time is certainly
    // over; the client then leaves the hub for the hall by itself.
    server.world().advance(g_competition_k.at(1).dur + 1);
    waitForText("The tournament is over.");
    waitFor("UI_Champion");
    EXPECT_EQ(competitions().CompetitionState(), nullptr);
}

// A battle fought in the client at its fastest speed meets its task of a length by what it lasted: the server holds a
// reported length to twice the time since it started the battle, which the fastest speed never passes.
TEST_F(CompetitionJourney, AWonBattleAtTheFastestSpeedMeetsItsTaskOfALength) {
    startManager();
    // A copy, since clear() below empties the table that the found row belongs to.
    g_competition_task only = *g_competition_task_k.findIf(
        [](const g_competition_task& task) { return task.type == idOf(E_g_competition_task_type::battle_dur_limit); });
    // Near the whole battle, which the rival holds out for some 20 s: a length bound to the time since the start at
    // the client's own speed would fall short of it.
    only.value1 = 20;
    g_competition_task_k.clear();
    // With one row left, the match can give no other task.
    g_competition_task_k.put(only);
    playATournamentOfMyOwn();
    tapText("Fight");
    waitForText("Your rival");
    waitForFormation(*this);
    startBattle(*this);
    BattleField& field = enterTheBattle(*this);
    // The speed button is tapped until the scale reaches 2, three times at most, so a button that
    // does not get there fails at the check below instead of looping for ever.
    for (int taps = 0; taps < 3 && Time::scale() < 2.0F; ++taps) tap("SpeedBtn");
    ASSERT_EQ(Time::scale(), 2.0F);
    tap("m_Auto");
    awaitTheResult(*this, field);
    const auto reported = server.requests<cs_request_type::competition_battle_result>();
    ASSERT_EQ(reported.size(), 1u);
    ASSERT_EQ(reported.front().type, cs_battle_result_type::off_win) << "the veteran beats this rival";
    // The report counts logic frames, so the 20 s of the task become 20 times
    // logicFramesPerSecond; the battle must have lasted longer than that for this test to prove
    // anything.
    ASSERT_GT(reported.front().frame_count, only.value1 * logicFramesPerSecond);
    settle();
    ASSERT_FALSE(competitions().Reports().empty());
    // The last report is this battle's. Its gain is the score of a win plus the task's own, so a
    // task counted as missed would fall short by only.score.
    const auto& report = *competitions().Reports().back();
    EXPECT_EQ(report.AfterScore() - report.BeforeScore(),
              TableUtil::GetGlobalVarInt(E_g_global_var::competition_off_win_score) + only.score)
        << "the task is met";
}

// An unfolded tournament names where its creator and its best come from.
TEST_F(CompetitionJourney, AnUnfoldedTournamentNamesItsCreatorsServer) {
    logIn();
    enterTheTournaments(*this);
    settle();
    tap(*findAll("m_Time").front());
    settle();
    EXPECT_EQ(textOf("m_CreatorServer"), "Home Province");
    EXPECT_EQ(textOf("m_Server"), "Home Province");
}

// The commander's sword, which the profile stands beside him, floated at his hand in the tournaments' window.
TEST_F(CompetitionJourney, TheCommanderStandsAloneWithoutTheProfilesMountAndWeapon) {
    logIn();
    enterTheTournaments(*this);
    settle();
    ASSERT_TRUE(isShown("m_Model"));
    const PlayerShowRenderTexture& preview = PlayerShowRenderTexture::inst();
    ASSERT_TRUE(preview.weaponParent);
    EXPECT_TRUE(preview.weaponParent->children().empty()) << "a weapon beside him";
}

// The bots' own tournaments play for hours; they never take the bots that a player's tournament needs.
TEST_F(CompetitionJourney, HoursOfTheBotsOwnTournamentsLeaveBotsForAPlayersOwn) {
    // Four hours, 14400 s, pass before the player logs in, so the bots' tournaments have had time
    // to run without him.
    server.world().advance(4 * 3600);
    logIn();
    enterTheTournaments(*this);
    EXPECT_TRUE(showsText("'s tournament")) << "the bots still keep theirs open";
    createTheFirst(*this);
    startTheTournament();
    ASSERT_NE(competitions().CompetitionState(), nullptr) << "not called off for want of entrants";
    EXPECT_EQ(competitions().CompetitionState()->Status(), cs_competition_status::play);
    EXPECT_EQ(competitions().CompetitionState()->Players().size(), g_competition_k.at(1).people_number);
}

TEST_F(CompetitionJourney, RefusalsTellWhy) {
    logIn();
    enterTheTournaments(*this);
    createTheFirst(*this);
    tapText("Leave");
    waitForText("The creator cannot leave the tournament.");
    settle();

    tapText("Hall");
    waitFor("UI_Champion");
    settle();
    tapText("New tournament");
    waitFor("UI_Champion_Create_Match");
    settle();
    tap(*findAll("m_CreateBtn").front());
    waitForText("You are still in a tournament.");
    // The one request is from createTheFirst(); the second attempt was refused in the client and
    // did not reach the server.
    EXPECT_EQ(server.requests<cs_request_type::competition_create>().size(), 1u);
}

TEST_F(CompetitionJourney, ARefusalOfNoReasonOfItsOwnIsToldInTheCommonWords) {
    logIn();
    enterTheTournaments(*this);
    server.refuseNext(cs_request_type::competition_get_brief, cs_error::request_too_frequently);
    tapText("Sign up");
    waitForText("Too many requests at once. Try again in a moment.");
    EXPECT_THAT(missingTextsOnScreen(), testing::IsEmpty());
    wait(2);

    // This code has no message of its own, and must be told in the common words without leaving a
    // missing text on the screen.
    server.refuseNext(cs_request_type::competition_register, cs_error::invalid_xxx);
    registerForABotsTournament();
    waitForText("That cannot be done right now.");
    EXPECT_THAT(missingTextsOnScreen(), testing::IsEmpty());
    EXPECT_EQ(competitions().CompetitionState(), nullptr);
}

// The server takes no more entrants once every place is taken, while the registration's time still runs.
TEST_F(CompetitionJourney, ARegistrationForAFullTournamentSaysItIsFull) {
    logIn();
    enterTheTournaments(*this);
    // The code speaks of a timeout, yet the registration's time still runs on the screen, so the
    // hub has to tell it as a full tournament.
    server.refuseNext(cs_request_type::competition_register, cs_error::competition_register_timeout);
    registerForABotsTournament();
    waitForText("The tournament is full.");
    EXPECT_TRUE(showsText("Registration ends in"));
    EXPECT_EQ(competitions().CompetitionState(), nullptr);
}

TEST_F(CompetitionJourney, ARefusalThatTheGameToldAsACommonTipIsNotToldAgain) {
    logIn();
    enterTheTournaments(*this);
    server.refuseNext(cs_request_type::competition_register, cs_error::COMMON_TIPS_not_enough_res);
    registerForABotsTournament();
    // No text is waited for here, as none is to come; half a second passes so that a wrongly shown
    // one would be on the screen.
    wait(0.5);
    EXPECT_THAT(missingTextsOnScreen(), testing::IsEmpty());
    EXPECT_EQ(competitions().CompetitionState(), nullptr);
}

TEST_F(CompetitionJourney, LeavingHoldsTheNextRegistrationBackForItsTime) {
    startManager();
    g_global_var_k.put({.id = idOf(E_g_global_var::competition_register_cd), .val_int = 600});
    logIn();
    enterTheTournaments(*this);
    registerForABotsTournament();
    ASSERT_NE(competitions().CompetitionState(), nullptr);
    const auto defenceOpen = [this] { return !find("m_DefenceBtn")->get<UIComButton>().isDrawnOff(); };
    EXPECT_TRUE(defenceOpen()) << "an entrant edits his defence";
    tapText("Leave");
    waitForText("Leave the tournament? You will not be able to register again for 10 minutes.");
    tapText("Yes");
    dismissLoot();
    ASSERT_EQ(competitions().CompetitionState(), nullptr);
    EXPECT_FALSE(defenceOpen()) << "one who has left has no defence to edit";
    tapText("Register");
    // Matches any time from 09:50 to 09:59, since a few of the 600 s have passed since leaving.
    waitForText("You may register again in 09:5");
    EXPECT_EQ(server.requestCount(cs_request_type::competition_register), 1) << "the cool-down sends nothing";
}

// A ticket that real diamonds paid, the diamonds falling short, comes back in real diamonds when the player leaves.
TEST_F(CompetitionJourney, LeavingGivesBackTheTicketInTheCoinThatPaidIt) {
    // Ten diamonds do not cover the ticket, so the game offers to take real ones.
    server.player().state.diamond = 10;
    server.player().state.diamond_real = 50000;
    logIn();
    enterTheTournaments(*this);
    registerForABotsTournament();
    waitForText("You are short of diamonds. Pay ");
    tapText("Yes");
    settle();
    ASSERT_NE(competitions().CompetitionState(), nullptr);
    const uint32_t ticket = g_competition_k.at(competitions().CompetitionState()->TemplateId()).ticket_cost;
    // The whole ticket is paid in real diamonds and the 10 ordinary ones are not used up first: a
    // ticket of 500, for example, would leave 49500.
    EXPECT_EQ(player().diamondReal(), 50000 - ticket);
    tapText("Leave");
    waitForText("Leave the tournament?");
    tapText("Yes");
    dismissLoot();
    ASSERT_EQ(competitions().CompetitionState(), nullptr);
    EXPECT_EQ(player().diamond(), 10u);
    EXPECT_EQ(player().diamondReal(), 50000u);
    // The client's balances and the server's are both checked, so a refund made on one side alone
    // would be caught.
    EXPECT_EQ(server.player().state.diamond, 10u);
    EXPECT_EQ(server.player().state.diamond_real, 50000u);
}

TEST_F(CompetitionJourney, AMatchWithoutEntriesIsRefused) {
    // Replaces the five entries of SetUp() before the login. The tournament still starts, for
    // entries are paid for a match and not for taking part.
    server.player().state.competition_energy = {.audit_ts = 0, .audit_val = 0, .max_val = 5};
    playATournamentOfMyOwn();
    tapText("Fight");
    waitForText("Not enough tournament entries.");
    EXPECT_TRUE(server.requests<cs_request_type::competition_match>().empty());
}

TEST_F(CompetitionJourney, ATournamentCalledOffSendsAnEntrantBackToTheHall) {
    logIn();
    enterTheTournaments(*this);
    registerForABotsTournament();
    ASSERT_NE(competitions().CompetitionState(), nullptr);
    // Pushed by hand, without moving the clock, so the client's answer to the message is tested
    // apart from the server's own decision to call a tournament off.
    server.player().push<cs_s_push_type::competition_register_timeout>();
    waitForText("Too few players registered: the tournament is called off.");
    waitFor("UI_Champion");
    EXPECT_EQ(competitions().CompetitionState(), nullptr);
}

TEST_F(CompetitionJourney, ATournamentCalledOffTellsItsCreatorThatItWasHis) {
    logIn();
    enterTheTournaments(*this);
    createTheFirst(*this);
    server.player().push<cs_s_push_type::competition_register_timeout>();
    waitForText("Too few players registered: your tournament is called off.");
    waitFor("UI_Champion");
    EXPECT_EQ(competitions().CompetitionState(), nullptr);
}

// With no bot free and nobody signing up, the creator's own tournament is called off, and what making it cost comes
// back to him.
TEST_F(CompetitionJourney, ATournamentOfMyOwnThatNobodyEntersGivesBackWhatMakingItCost) {
    // Done before the login and held to the end of the test, so that no bot is free when the
    // registration runs out.
    const auto makers = takeUpEveryBot(server);
    server.player().state.money = 1'000'000;
    logIn();
    enterTheTournaments(*this);
    createTheFirst(*this);
    const g_competition& made = g_competition_k.at(1);
    EXPECT_EQ(player().playerMoney(), 1'000'000 - made.create_cost);

    server.world().advance(made.register_dur + 1);
    waitForText("Too few players registered: your tournament is called off.");
    waitFor("UI_Champion");
    EXPECT_EQ(competitions().CompetitionState(), nullptr);
    EXPECT_EQ(player().playerMoney(), 1'000'000u);
    EXPECT_EQ(server.player().state.money, 1'000'000u);
}

/// A tournament that registers, of which the test's own answers tell.
cs_competition_brief listedBrief(uint32_t guid, uint32_t now) {
    // The host is the creator and the one entrant: guid 5 gives player 700005, named Host 5.
    // Registration lasts 600 s from now; a test that needs another state changes the returned
    // brief.
    return {.competition_guid = guid,
            .template_id = 1,
            .creator_id = 700000 + guid,
            .status = cs_competition_status::register_,
            .register_timer = {.ts = now, .dur = 600},
            .players = {{.player_id = 700000 + guid, .name = "Host " + std::to_string(guid)}}};
}

size_t rowsListed(CompetitionJourney& game) {
    size_t rows = 0;
    for (const Node* row : game.find("m_Rows")->children()) rows += row->activeSelf() ? 1 : 0;
    return rows;
}

TEST_F(CompetitionJourney, PullingAgainAfterAShortPageKeepsOneRowATournament) {
    startManager();
    g_global_var_k.put({.id = idOf(E_g_global_var::competition_list_per_page_count), .val_int = 8});
    server.serve<cs_request_type::competition_get_list>([this](localserver::Player&, const cs_uint32_double& range) {
        cs_competition_brief_list list;
        // value1 is the first place asked for: 1 gives the full page 1 to 8, 9 the short page 9 to
        // 11, and any other start leaves last at 0, so the loop adds nothing.
        const uint32_t last = range.value1 == 1 ? 8 : range.value1 == 9 ? 11 : 0;
        for (uint32_t guid = range.value1; guid <= last; ++guid)
            list.briefs.push_back(listedBrief(guid, server.world().now()));
        return list;
    });
    logIn();
    enterTheTournaments(*this);
    ASSERT_EQ(rowsListed(*this), 8u);
    drag("m_Scroll", {0, 900});
    settle();
    EXPECT_EQ(rowsListed(*this), 11u);
    // Three of eight rows came for the second page, so this pull asks from 9 again and not from
    // 12; tournaments 9 to 11 arrive twice and must not get second rows.
    drag("m_Scroll", {0, 900});
    settle();
    const auto asked = server.requests<cs_request_type::competition_get_list>();
    ASSERT_EQ(asked.size(), 3u) << "a short page is asked again";
    EXPECT_EQ(asked.back().value1, 9u);
    EXPECT_EQ(rowsListed(*this), 11u) << "the tournaments listed before keep their rows";
}

TEST_F(CompetitionJourney, TheHubAsksForItsBriefOnceHoweverManyOfItsPartsRefresh) {
    logIn();
    enterTheTournaments(*this);
    const int before = server.requestCount(cs_request_type::competition_get_brief);
    createTheFirst(*this);
    EXPECT_EQ(server.requestCount(cs_request_type::competition_get_brief), before + 1);
    // An empty rank update still refreshes the hub, which may cost one more brief and no more.
    server.player().push<cs_s_push_type::competition_rank_update>({});
    settle();
    EXPECT_EQ(server.requestCount(cs_request_type::competition_get_brief), before + 2);
}

TEST_F(CompetitionJourney, AnOutsiderSeesTheTimeLeftOfATournamentUnderWay) {
    logIn();
    // Made as a registering tournament, then turned into a playing one with 3600 s from now; the
    // server gives this brief for whatever guid is asked.
    cs_competition_brief started = listedBrief(5, server.world().now());
    started.status = cs_competition_status::play;
    started.play_timer = {.ts = server.world().now(), .dur = 3600};
    server.serve<cs_request_type::competition_get_brief>(
        [started](localserver::Player&, const cs_uint32&) { return started; });
    open("UI_Champion_JoinAndDetails", JoinAndDetailsOption(std::make_shared<CompetitionBrief>(started)));
    wait(1);
    // Some seconds of the hour have passed, so the match is on 59:5, which takes 59:50 to 59:59.
    EXPECT_TRUE(showsText("59:5")) << textOf("m_Time");
    EXPECT_FALSE(isShown("m_BattleBtn") && canTap("m_JoinBtn"));
}

TEST_F(CompetitionJourney, AnEndDuringABattleIsToldOnTheWayBackToTheHub) {
    playATournamentOfMyOwn();
    tapText("Fight");
    waitForFormation(*this);
    startBattle(*this);
    BattleField& field = enterTheBattle(*this);
    // The tournament ends while the battle is still on. The state is gone once this settles, but
    // the message waits until the player leaves the battle.
    server.world().advance(g_competition_k.at(1).dur + 1);
    settle();
    EXPECT_EQ(competitions().CompetitionState(), nullptr);
    EXPECT_FALSE(showsText("The tournament is over."));
    tap("m_Auto");
    // Playing a battle out may take longer than the usual wait, so patience is raised for this one
    // wait and put back after it.
    const int usual = std::exchange(patience, 30 * 300);
    waitUntil([&] { return field.isDecided(); }, "the end of the battle");
    patience = usual;
    // Two messages follow in order: first that this battle was not counted, then, once OK is
    // tapped, that the tournament is over.
    waitForText("The tournament ended before this battle was counted.");
    tapText("OK");
    waitForText("The tournament is over.");
    waitFor("UI_Champion");
}

TEST_F(CompetitionJourney, AMatchGivenUpOnTheFormationOrInTheBattleIsRetreatedAndLeadsBackToTheHub) {
    playATournamentOfMyOwn();

    tapText("Fight");
    waitForFormation(*this);
    pressBack();
    waitForText("Retreat?");
    // The answer is held back so that one step after Yes the client can still be seen waiting;
    // with an instant answer the check could come too late.
    server.delayNext(cs_request_type::competition_retreat, 1);
    tapText("Yes");
    step();
    EXPECT_TRUE(UIDlgMgr::isWaiting()) << "the formation takes no start until the server has heard";
    waitUntil([] { return !BattleMgr::inst(); }, "the way out");
    waitFor("UI_Champion_JoinAndDetails");
    settle();
    EXPECT_EQ(server.requestCount(cs_request_type::competition_retreat), 1);

    tapText("Fight");
    waitForFormation(*this);
    startBattle(*this);
    enterTheBattle(*this);
    server.delayNext(cs_request_type::competition_retreat, 1);
    tap("otherBattleBack");
    tapText("Yes");
    step();
    EXPECT_TRUE(UIDlgMgr::isWaiting()) << "until the server has heard";
    waitFor("UI_Champion_JoinAndDetails");
    settle();
    // Counted over the whole test: one retreat from the formation and one from the battle. No
    // battle result was sent, as a retreat is not reported as a fought battle.
    EXPECT_EQ(server.requestCount(cs_request_type::competition_retreat), 2);
    EXPECT_TRUE(server.requests<cs_request_type::competition_battle_result>().empty());
}

TEST_F(CompetitionJourney, AnEntrantSavesTheDefenceOfTournamentsFromItsOwnFormation) {
    logIn();
    enterTheTournaments(*this);
    createTheFirst(*this);
    tapText("Defence");
    waitForFormation(*this);
    EXPECT_TRUE(showsText("Tournament Defence"));
    tapText("Save");
    // The question comes only if a hero could still be added to the line-up, so it is answered
    // when shown and not waited for.
    if (showsText("You could still send in another hero.")) tapText("Yes");
    waitForText("Line-up saved.");
    const auto saved = server.requests<cs_request_type::change_battleArray>();
    ASSERT_FALSE(saved.empty());
    EXPECT_EQ(saved.back().type, cs_ba_type::competition);
}

/// A row whose registration has run out asks about its tournament once: one that started shows it is under way, one
/// that is gone leaves the list.
TEST_F(CompetitionJourney, ARowWhoseRegistrationRanOutFollowsItsTournament) {
    // Both answers copy this one time, so the registrations they tell of end at fixed moments,
    // however late they are asked for.
    const uint32_t now = server.world().now();
    server.serve<cs_request_type::competition_get_list>([now](localserver::Player&, const cs_uint32_double& range) {
        cs_competition_brief_list list;
        if (range.value1 == 1) {
            for (uint32_t guid : {1u, 2u}) {
                cs_competition_brief brief = listedBrief(guid, now);
                // Tournament 1 registers for 30 s and tournament 2 for 60 s, so their rows run out
                // one after the other.
                brief.register_timer.dur = 30 * guid;
                list.briefs.push_back(brief);
            }
        }
        return list;
    });
    server.serve<cs_request_type::competition_get_brief>([now](localserver::Player&, const cs_uint32& guid) {
        // Tournament 2 is refused as over, which is what takes its row from the list.
        localserver::require(guid.value == 1, cs_error::competition_is_over);
        cs_competition_brief started = listedBrief(1, now);
        started.status = cs_competition_status::play;
        started.play_timer = {.ts = now + 30, .dur = 3600};
        return started;
    });
    logIn();
    enterTheTournaments(*this);
    ASSERT_EQ(rowsListed(*this), 2u);
    // 31 s passes the first registration and not the second, so one brief is asked for.
    wait(31);
    settle();
    EXPECT_TRUE(showsText("Under way"));
    EXPECT_EQ(server.requestCount(cs_request_type::competition_get_brief), 1);
    // 61 s in all, beyond the second row's 60 s. Row 1 has already asked and must not ask again,
    // so the count rises by one.
    wait(30);
    settle();
    EXPECT_EQ(rowsListed(*this), 1u);
    EXPECT_TRUE(showsText("Host 1"));
    EXPECT_EQ(server.requestCount(cs_request_type::competition_get_brief), 2) << "each asks once";
}

}  // namespace
}  // namespace legions
