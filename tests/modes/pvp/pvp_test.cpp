/*
 * Plays the duels through their windows, as a player would, with taps, drags and the texts on the
 * screen. A test sets the server's player or the tables, enters through openTheDuels or
 * openTheRanking, and then checks what is shown next to what the client's state and the server's
 * requests say. Preparation comes before these calls, since they log the player in. The helpers
 * waitFor and waitForText stand for things that take time, while settle lets pending answers
 * arrive before a count or an absence is checked.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <algorithm>

#include "base/containers/sort.h"
#include "base/text/enum_names.h"
#include "core/text/string_util.h"
#include "engine/animation/animator.h"
#include "engine/graphics/sprite.h"
#include "engine/text/label.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/controls/control.h"
#include "engine/ui/layout/ui_rect.h"
#include "localserver/features/modes/pvp_room.h"
#include "localserver/world/world.h"
#include "modes/pvp/pvp_state_new.h"
#include "modes/pvp/rts_pvp_win_box_state.h"
#include "modes/pvp/windows/pvp_rank_open_data.h"
#include "player/player_targets.h"
#include "support/engine/missing_texts.h"
#include "support/engine/text_check.h"
#include "support/game/pvp_journey.h"
#include "support/server/bare_client.h"
#include "tables/rows.h"
#include "ui/dialogs/ui_dlg_mgr.h"
#include "ui/text/ui_text.h"
#include "ui/widgets/buttons/ui_clickable.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

// Adds the ranking to what a duel journey can do: enough players to fill several pages, the way
// into the window, and the stroke that reaches the end of the list.
class PvpJourney : public DuelJourney {
public:
    /// One long stroke up the ranking's list of this server, to its end.
    void toTheEnd() { drag("m_ThisServer", {0, 900}); }

    /// Bots enough that the ranking holds at least `count` players, however many the sample world has.
    void rankAtLeast(size_t count) {
        while (server.world().players().size() < count) server.world().addBot();
    }

    // Settles after the window is there, so that the first page of ranks has arrived before a test
    // counts rows or requests.
    void openTheRanking() {
        openTheDuels();
        tap("m_Ranks");
        waitFor("UI_Rank_PVP");
        settle();
    }
};

TEST_F(PvpJourney, TheWindowTellsTheRankAndTheSeasonAndABotIsFoundForTheFight) {
    // Seven wins of nine are 77.78 percent, shown as 77.8%, and the score of 40 is told against
    // the 100 given for this level.
    server.player().state.pvp = {.level = 1, .score = 40, .season_win_times = 7, .season_times = 9};
    openTheDuels();
    EXPECT_EQ(textOf("m_LevelName"), "Recruit");
    EXPECT_EQ(find("UI_RealTimeFight/m_LevelIcon")->get<Image>().sprite()->name(), "title_sword_1");
    EXPECT_TRUE(isShown("m_SeasonPicture"));
    EXPECT_NE(find("m_SeasonPicture")->get<Image>().sprite(), nullptr) << "the season's own banner";
    EXPECT_EQ(textOf("m_Score"), "40/100");
    EXPECT_EQ(textOf("m_WinRate"), "77.8%");
    EXPECT_TRUE(showsText("Season rewards"));
    EXPECT_NE(textOf("m_Rank"), "");

    tap("m_Fight");
    waitForText("Looking for a rival");
    // Going back is ignored while a match is being looked for; once idle, the same press closes
    // the window, as the test of a cancelled match shows.
    pressBack();
    settle();
    EXPECT_TRUE(isShown("UI_RealTimeFight")) << "the window stays while it matches";
    waitFor("m_Versus");
    EXPECT_FALSE(isShown("m_Matching"));
    // The versus picture comes in two steps: first without the rival, then with the rival's panel.
    // Checking its absence here works just because waitFor returned at the first step.
    EXPECT_FALSE(isShown("m_RivalPanel")) << "the rival comes at the animation's event";
    waitFor("m_RivalPanel");
    EXPECT_EQ(textOf("m_RivalName"), pvp().rivalInfo().name);
    // Long enough for the versus animation to end and take its picture away, while the duel itself
    // goes on.
    wait(4);
    EXPECT_FALSE(isShown("m_Versus"));
    EXPECT_TRUE(pvp().isPlaying());
}

TEST_F(PvpJourney, ThePublicHeroesStandOnTheWindowAndShowTheirDetails) {
    openTheDuels();
    // The name with (Clone) matches the copies made from the template and not the template, so the
    // count equals the table's rows.
    const auto heroes = findAll("m_PublicHeros/m_PublicHero(Clone)");
    ASSERT_EQ(heroes.size(), g_pvp_publicHeros_k.size());
    const g_hero& first = g_hero_k.at(g_pvp_publicHeros_k.begin()->hero_id);
    EXPECT_EQ(textOf("m_PublicHeros/m_PublicHero(Clone)#0/Name"), StringUtil::ToLocal(first.name1));
    for (Node* hero : heroes) {
        // The name stands beneath the face, not across it.
        const std::optional<Rect> name = inkOf(hero->findDescendant("Name")->get<Label>());
        ASSERT_TRUE(name.has_value());
        // World coordinates grow upwards, so y is the lower edge of the face, and the top of the
        // name's drawn letters may not rise above it.
        const Rect face = UiRect::of(*hero->findDescendant("heroIcon")).worldBounds();
        EXPECT_LE(name->yMax(), face.y) << hero->findDescendant("Name")->get<Label>().text();
    }
    tap("m_PublicHeros/m_PublicHero(Clone)#0");
    waitFor("UI_DrawCardHeroInfo");
}

TEST_F(PvpJourney, TellsTheSeasonsTimesFromTheWindowsFirstFrame) {
    logIn();
    goToTheWorldMap();
    tap(forceGuide::getName_MainButton_Button(E_g_function::pvp));
    // The steps to the window are made one by one here, and nothing settles after this wait, so
    // the checks read the texts as they first appear.
    waitFor("UI_RealTimeFight/m_Residue");
    EXPECT_THAT(missingTextsOnScreen(), testing::IsEmpty());
    EXPECT_THAT(textOf("m_Residue"), testing::StartsWith("The count starts over in "));
}

TEST_F(PvpJourney, AReadyBoxOfTheWinBarIsClaimedFromItsRewardBox) {
    // Six wins are enough for the first of the three boxes and not for the second. The timer has
    // three days left, so the wins still count.
    server.player().state.win_times = {.times = 6, .reset_timer = server.player().timer(3 * 86400)};
    openTheDuels();
    const auto boxes = findAll("m_Markers/m_Box(Clone)");
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_TRUE(boxes[0]->findDescendant("RedDot")->activeInTree());
    EXPECT_FALSE(boxes[1]->findDescendant("RedDot")->activeInTree());
    // Read before the claim, so that the reward can be checked as a difference of 30000, whatever
    // the sample player owns.
    const uint32_t money = player().getResourceValue(E_g_res_type::money);
    tap(*boxes[0]);
    waitFor("UI_Reward_Box");
    tapText("Claim");
    waitFor("UI_Loot");
    EXPECT_EQ(player().getResourceValue(E_g_res_type::money), money + 30000);
    // The same node is looked at again: the open window must update its box after the claim
    // without being opened anew.
    EXPECT_FALSE(boxes[0]->findDescendant("RedDot")->activeInTree());
    EXPECT_EQ(server.player().state.win_box.size(), 1u);

    dismissLoot();
    tap(*boxes[1]);
    // A box that is not earned still opens its reward window, to show what it holds, but without
    // the button to claim it.
    waitFor("UI_Reward_Box");
    EXPECT_FALSE(isShown("UI_Reward_Box/" + forceGuide::getName_GuideBoxBtnBtn())) << "not earned: nothing to claim";
}

TEST_F(PvpJourney, TheRecordsTellEachDuelNewestFirstAndWhoGaveUp) {
    // The guids run 1, 2, 3 while the times are two hours, one minute and one hour ago. Newest
    // first therefore means 2, 3, 1, which neither the stored order nor the guids would give.
    const uint32_t now = server.world().now();
    server.player().state.pvp_report = {
        {.guid = 1, .rival_name = "<b>Old</b>", .is_win = 1, .old_score = 10, .new_score = 30, .ts = now - 7200},
        {.guid = 2,
         .rival_name = "Newer",
         .is_win = 0,
         .old_score = 30,
         .new_score = 10,
         .ts = now - 60,
         .replay_id = 77,
         .is_rival_give_up = 0},
        {.guid = 3,
         .rival_name = "Middle",
         .is_win = 0,
         .old_score = 30,
         .new_score = 10,
         .ts = now - 3600,
         .is_i_give_up = 1},
    };
    openTheDuels();
    tap("m_Records");
    waitFor("UI_RealTimeWars");
    settle();
    const auto cells = findAll("m_Rows/m_Cell(Clone)");
    ASSERT_EQ(cells.size(), 3u);
    // Looks inside one row, because the three rows hold parts of the same names and a search of
    // the whole screen could find the wrong one.
    const auto textIn = [](Node* cell, std::string_view part) {
        return cell->findDescendant(part)->get<UIText>().text();
    };
    EXPECT_EQ(textIn(cells[0], "m_RivalName"), "Newer");
    EXPECT_EQ(textIn(cells[1], "m_RivalName"), "Middle");
    EXPECT_EQ(textIn(cells[2], "m_RivalName"), "<b>Old</b>") << "a name is shown as it stands";
    // The replay button depends on replay_id: record 2 has 77 and shows the button, record 3 has
    // none and explains itself with a description instead.
    EXPECT_TRUE(cells[0]->findDescendant("m_Replay")->activeSelf());
    EXPECT_FALSE(cells[0]->findDescendant("m_Desc")->activeSelf());
    EXPECT_FALSE(cells[1]->findDescendant("m_Replay")->activeSelf());
    EXPECT_EQ(textIn(cells[1], "m_Desc"), "cs_report_0_is_i_give_up");
    // Record 1 has neither a replay nor a sign that anyone gave up, which leads to the third
    // description.
    EXPECT_EQ(textIn(cells[2], "m_Desc"), "cs_report_enemy_off_line");

    // The replay is no longer kept: the waiting screen goes and the refusal is told.
    server.refuseNext(cs_request_type::lookup_replay, cs_error::battleReplay_share_notFound);
    tap(*cells[0]->findDescendant("m_Replay"));
    waitForText("That battle's record is no longer kept.");
    EXPECT_FALSE(UIDlgMgr::isWaiting());
    // The replay is asked for by the report's replay_id, 77, and not by its guid, 2.
    EXPECT_EQ(server.requests<cs_request_type::lookup_replay>().front().guid, 77u);
}

/// The win rate reads in one form however many fights it counts: none yet, and a first duel lost, are both "0%".
TEST_F(PvpJourney, TheWinRateReadsInOneFormBeforeAndAfterTheFirstDuel) {
    // No duels yet, so the rate would be nought divided by nought; it must still read as a plain
    // zero.
    server.player().state.pvp = {.level = 1, .score = 40};
    openTheDuels();
    EXPECT_EQ(textOf("m_WinRate"), "0%");
    fightUntilTheFormation();
    // Within his own turn, which no push of the rival's ends under the question.
    duelSteps::waitForMyPick(*this);
    tap("m_PvpGiveUpBtn");
    waitForText("Give up?");
    tapText("Yes");
    waitForText("You gave up.");
    tapText("OK");
    // Both conditions are needed: the duel ends in the client's state, and the battle has to be
    // torn down as well before the window can come back.
    waitUntil([] { return !pvp().isPlaying() && !BattleMgr::inst(); }, "the way out of the duel");
    waitFor("UI_RealTimeFight");
    settle();
    // One fight and no win: the rate is now a real division, 0 of 1, and reads the same as before.
    EXPECT_EQ(textOf("m_Fights"), "1");
    EXPECT_EQ(textOf("m_WinRate"), "0%");

    // A whole percentage has no decimal, as 1 of 2 or 2 of 2; others are rounded to one, so 1 of 3
    // is 33.3% and 7 of 9 is 77.8%.
    const std::pair<std::pair<uint32_t, uint32_t>, const char*> rates[] = {
        {{1, 2}, "50%"}, {{1, 3}, "33.3%"}, {{7, 9}, "77.8%"}, {{2, 2}, "100%"}};
    for (const auto& [record, shown] : rates) {
        server.player().state.pvp.season_win_times = record.first;
        server.player().state.pvp.season_times = record.second;
        // The whole record is pushed after two of its fields were changed, since an update
        // replaces the client's record and missing fields would reset the level and score.
        server.player().push<cs_s_push_type::pvp_update>(server.player().state.pvp);
        settle();
        EXPECT_EQ(textOf("m_WinRate"), shown) << record.first << " of " << record.second;
    }
}

TEST_F(PvpJourney, AGiveUpIsRecordedForBothSides) {
    BareClient rival(server, "veteran2");
    rival.logIn();
    // The rival waits in the queue already, so the tap on the fight makes a match at once and
    // needs no wait for a bot.
    ASSERT_EQ(rival.ask(cs_request_type::pvp_match), cs_error::ok);
    openTheDuels();
    tap("m_Fight");
    settle();
    ASSERT_TRUE(pvp().isPlaying());
    pvp().give_up({});
    // The tip has to be closed before the reports are read, and settling then lets the report of
    // this duel arrive.
    waitForText("You gave up. Score 0.");
    tapText("OK");
    settle();
    ASSERT_EQ(pvp().ReportL().size(), 1u);
    EXPECT_EQ(pvp().ReportL()[0].rival_name, server.player("veteran2").state.player_info.name);
    EXPECT_EQ(pvp().ReportL()[0].is_i_give_up, 1);
    // The rival gets a report of his own, seen from his side: the player's is_i_give_up becomes
    // is_rival_give_up, and the duel counts as won.
    const auto heard = rival.heard<cs_s_push_type::pvp_report_update>();
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].is_rival_give_up, 1);
    EXPECT_EQ(heard[0].is_win, 1);
}

TEST_F(PvpJourney, TheSeasonsRankRewardsMarkTheRowOfThePlayersRank) {
    // A score far above the sample players makes the player first, so the first row is reached and
    // the row for ranks 2 to 10 is not.
    server.player().state.pvp.score = 100000;
    openTheDuels();
    tap("m_RankRewards");
    waitFor("UI_RealTimeFight_RankReward");
    settle();
    EXPECT_EQ(textOf("m_OwnRank"), "1");
    const auto rows = findAll("m_Rows/m_Row(Clone)");
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0]->findDescendant("m_State")->get<UIText>().text(), "ui_realtimefight_rankreward_reach");
    EXPECT_EQ(rows[1]->findDescendant("m_State")->get<UIText>().text(), "ui_realtimefight_rankreward_not_reached");
    EXPECT_TRUE(showsText("Ranks 2 to 10"));
}

TEST_F(PvpJourney, TheRankRewardListShowsEachRowOfAHegemonyTable) {
    // The tables are changed between starting the manager and logging in, so the window opens on
    // these rows.
    startManager();
    // One row each, whatever the sample hegemony holds: rank 3 is above the first table's one row and in the second's.
    g_hegemony_rank_rewards_k.clear();
    g_hegemony_faction_rank_k.clear();
    g_hegemony_rank_rewards_k.put({.id = 1, .rank_min = 11, .rank_max = 20, .rewards_id = 290022});
    g_hegemony_faction_rank_k.put({.rank = 3, .rewards_id = 290022});
    logIn();
    // Rank 3 lies outside 11 to 20, so the first list marks no row; in the second it is the row's
    // own rank. A row of a single rank reads "Rank 3" and not as a span.
    const struct {
        RankRewardTable table;
        size_t rows;
        const char* shown;
        bool reached;
    } lists[] = {{RankRewardTable::GHegemonyRankRewards, g_hegemony_rank_rewards_k.size(), "Ranks 11 to 20", false},
                 {RankRewardTable::GHegemonyFactionRank, g_hegemony_faction_rank_k.size(), "Rank 3", true}};
    for (const auto& list : lists) {
        auto param = std::make_shared<RankRewardOpenParam>();
        param->currentrank = 3;
        param->table = list.table;
        open("UI_RealTimeFight_RankReward", param);
        waitFor("UI_RealTimeFight_RankReward");
        settle();
        // The count also shows that the rows of the list opened before are gone, as both lists use
        // the same window.
        EXPECT_EQ(findAll("m_Rows/m_Row(Clone)").size(), list.rows) << list.shown;
        EXPECT_TRUE(showsText(list.shown));
        EXPECT_EQ(showsText("Your rank is here"), list.reached) << list.shown;
        EXPECT_FALSE(showsText("Ranks 2 to 10")) << "no row of the duels' season";
        closeWindow();
        // The next round waits for a window of the same name, so this one must be gone first or
        // the wait would find it.
        waitUntilGone("UI_RealTimeFight_RankReward");
    }
}

TEST_F(PvpJourney, APlayerNotRankedReadsSoInTheRanking) {
    // An empty answer carries rank 0, which the window must tell in words and not as a place.
    server.serve<cs_request_type::pvp_rank>([](localserver::Player&, const cs_uint8&) { return cs_pvp_rank{}; });
    openTheDuels();
    tap("m_Ranks");
    waitFor("UI_Rank_PVP");
    settle();
    EXPECT_EQ(textOf("m_OwnRank"), "Not ranked");
}

TEST_F(PvpJourney, ALevelRaisedByAMatchPlaysItsAnimationOnTheWayBack) {
    openTheDuels();
    // The window stays open behind the duel, so this reference can be used again after the match
    // is made.
    Animator& levelUp = waitFor("m_LevelUp").get<Animator>();
    EXPECT_EQ(levelUp.currentState(), "idle") << "not at the first showing";
    tap("m_Fight");
    // Covers the search, the bot's arrival and the versus picture, so the window is in view again
    // when the level changes.
    wait(8);
    ASSERT_TRUE(pvp().isPlaying());
    // The player began at level 1; the rise to 2 is what starts the animation, not the higher
    // score.
    server.player().push<cs_s_push_type::pvp_update>({.level = 2, .score = 120});
    settle();
    EXPECT_EQ(levelUp.currentState(), "RealTimeFight");
}

TEST_F(PvpJourney, BetweenSeasonsTheFightIsOffAndTheSeasonReadsNothing) {
    startManager();
    // The loop works on copies whose ids stay the same, so put replaces the rows. Both ends move
    // by the same four times 365 days, which keeps a season's length and leaves the present
    // without one.
    for (g_pvp_season row : g_pvp_season_k) {
        row.start_ts += 4 * 365 * 86400;
        row.end_ts += 4 * 365 * 86400;
        g_pvp_season_k.put(row);
    }
    // The record holds seven wins of nine on purpose: with no season on, the window must read 0
    // and 0% in spite of it.
    server.player().state.pvp = {.level = 1, .score = 40, .season_win_times = 7, .season_times = 9};
    openTheDuels();
    EXPECT_FALSE(find("m_Fight")->get<Button>().isInteractable());
    EXPECT_EQ(textOf("m_Rank"), "Not ranked");
    EXPECT_EQ(textOf("m_Fights"), "0");
    EXPECT_EQ(textOf("m_WinRate"), "0%");
    EXPECT_TRUE(showsText("No season is on"));
    EXPECT_FALSE(showsText("Season rewards"));
    EXPECT_FALSE(isShown("m_SeasonPicture"));
    EXPECT_FALSE(canTap("m_RankRewards")) << "no season, no rank rewards to list";
}

TEST_F(PvpJourney, ACancelledMatchLeavesTheWindowIdle) {
    openTheDuels();
    tap("m_Fight");
    waitFor("m_Matching");
    tap("m_Cancel");
    settle();
    EXPECT_FALSE(isShown("m_Matching"));
    // The time in which a bot would have come. Checking at once would not show that the server
    // gave the match up too.
    wait(5);
    EXPECT_FALSE(isShown("m_Versus"));
    EXPECT_FALSE(pvp().isPlaying());
    // With the matching over, going back closes the window again.
    pressBack();
    waitUntilGone("UI_RealTimeFight");
}

// The server has made the match as the Cancel goes out: the refusal says so, and the wait goes on to the rival.
TEST_F(PvpJourney, ACancelTooLateToStopTheMatchSaysThatTheDuelIsStarting) {
    // Without bots no rival can turn up during the checks, so the matching picture at the end is
    // there because of the refused cancel.
    localserver::setPvpBotsOff(server.world(), true);
    openTheDuels();
    tap("m_Fight");
    waitFor("m_Matching");
    // The refusal replaces the server's answer to the next cancel and no more; no match is really
    // made.
    server.refuseNext(cs_request_type::pvp_match_cancel, cs_error::pvp_matchCancelFailed);
    tap("m_Cancel");
    waitForText("Too late to cancel: a rival has been found, and the duel is starting.");
    EXPECT_FALSE(showsText("Something went wrong"));
    EXPECT_FALSE(UIDlgMgr::isWaiting());
    EXPECT_TRUE(isShown("m_Matching")) << "still waiting for the rival";
}

TEST_F(PvpJourney, AWaitWithoutRivalEndsInItsTipAndTheWindowIdle) {
    localserver::setPvpBotsOff(server.world(), true);
    openTheDuels();
    tap("m_Fight");
    waitFor("m_Matching");
    wait(4);
    waitForText("No rival was found");
    EXPECT_FALSE(isShown("m_Matching"));
}

TEST_F(PvpJourney, AnEmptyPoolCannotFight) {
    // Emptied on the server before the login inside openTheDuels, so the client knows of the empty
    // pool and refuses without asking.
    server.player().state.rts_pvp_hero_pool.clear();
    openTheDuels();
    tap("m_Fight");
    waitForText("Put more heroes");
    EXPECT_FALSE(isShown("m_Matching"));
    EXPECT_EQ(server.requestCount(cs_request_type::pvp_match), 0);
}

// The opening hours stand as the content writes them, each span apart from the next by a no-break space.
TEST_F(PvpJourney, TheWindowTellsSeveralSpansOfTheOpeningHoursAsText) {
    startManager();
    g_global_var_k.put({.id = idOf(E_g_global_var::pvp_open_time), .val_string = "10:00-14:00|18:00-23:00"});
    openTheDuels();
    EXPECT_EQ(textOf("m_OpenTime"), "Open daily: 10:00-14:00\u00A018:00-23:00");
}

TEST_F(PvpJourney, OutsideTheOpeningHoursTheFightIsRefusedAndTheWindowStaysIdle) {
    startManager();
    // One half hour that begins two hours after the login's local time of day.
    const int64_t local = int64_t{TestServer::kStartTime} + int64_t{server.world().timezone} * 3600;
    // The remainder by 24 carries late hours into the next day: at 23:15 local time, 23 + 2 gives
    // hour 1 and the span 1:00-1:30.
    const int hour = static_cast<int>((local % 86400) / 3600 + 2) % 24;
    g_global_var_k.put({.id = idOf(E_g_global_var::pvp_open_time), .val_string = fmt::format("{0}:00-{0}:30", hour)});
    openTheDuels();
    tap("m_Fight");
    waitForText("Duels are closed now");
    EXPECT_FALSE(isShown("m_Matching"));
    // No request went out: the client compared the hours itself.
    EXPECT_EQ(server.requestCount(cs_request_type::pvp_match), 0);
    pressBack();
    waitUntilGone("UI_RealTimeFight");
}

/// A half hour of duels that ends, or begins, a minute from the login's local time of day.
struct OpeningHours {
    const char* name;
    // Where the half hour begins, counted in minutes from now; -31 ends it one minute ago, and -1
    // begins it one minute ago.
    int fromMinute;
    bool open;
};

// Found by GoogleTest through the argument's type, so a failing row is reported by its name and
// not as bytes.
void PrintTo(const OpeningHours& row, std::ostream* out) {
    *out << row.name;
}

class DuelsOpeningHours : public PvpJourney, public testing::WithParamInterface<OpeningHours> {};

// The client refuses a fight outside the opening hours before it asks; the minute on either side of the edge.
TEST_P(DuelsOpeningHours, RefuseTheFightBeforeItIsAskedOnlyOutsideThem) {
    startManager();
    const int64_t local = int64_t{TestServer::kStartTime} + int64_t{server.world().timezone} * 3600;
    // Minutes since local midnight: 10:20 is 620.
    const int now = static_cast<int>(local % 86400 / 60);
    // Writes minutes of the day as a clock time. The hour wraps at 24, so 1450 minutes give 0:10
    // and a span may run past midnight.
    const auto clock = [](int minute) { return fmt::format("{}:{:02}", minute / 60 % 24, minute % 60); };
    const int from = now + GetParam().fromMinute;
    // At 10:20, a start of -31 gives 9:49-10:19, just over, and a start of -1 gives 10:19-10:49,
    // just begun.
    g_global_var_k.put({.id = idOf(E_g_global_var::pvp_open_time), .val_string = clock(from) + "-" + clock(from + 30)});
    openTheDuels();
    tap("m_Fight");
    if (GetParam().open) {
        waitFor("m_Matching");
        // A single request shows that the open hours let the tap through; the other branch expects
        // none.
        EXPECT_EQ(server.requestCount(cs_request_type::pvp_match), 1);
    } else {
        waitForText("Duels are closed now");
        EXPECT_FALSE(isShown("m_Matching"));
        EXPECT_EQ(server.requestCount(cs_request_type::pvp_match), 0);
    }
}

// The last argument names the tests by one word, because GoogleTest allows letters, digits and
// underscores there and the rows' own names have spaces.
INSTANTIATE_TEST_SUITE_P(Rows, DuelsOpeningHours,
                         testing::Values(OpeningHours{"the half hour that ended a minute ago", -31, false},
                                         OpeningHours{"the half hour that began a minute ago", -1, true}),
                         [](const auto& row) { return row.param.open ? "began" : "ended"; });

TEST_F(PvpJourney, AQueueTheServerRefusesEndsTheMatchingSoTheWindowCloses) {
    openTheDuels();
    // Closed by the server's own clock, and a refusal that the window has no text for.
    for (const cs_error refusal : {cs_error::pvp_close, cs_error::COMMON_TIPS_invalid_request}) {
        server.refuseNext(cs_request_type::pvp_match, refusal);
        tap("m_Fight");
        // The other refusal has no text of its own to wait for, so that round rests on settle
        // alone.
        if (refusal == cs_error::pvp_close) waitForText("Duels are closed now");
        settle();
        EXPECT_FALSE(isShown("m_Matching")) << enumName(refusal);
        EXPECT_FALSE(UIDlgMgr::isWaiting()) << enumName(refusal);
    }
    // Outlasts the search for a bot: a queue entry left behind by a refusal would bring up the
    // versus picture by now.
    wait(5);
    EXPECT_FALSE(isShown("m_Versus")) << "no rival is found for a queue refused";
    pressBack();
    waitUntilGone("UI_RealTimeFight");
}

TEST_F(PvpJourney, TheSalaryIsClaimedOnceADay) {
    openTheDuels();
    EXPECT_TRUE(isShown("m_SalaryDot"));
    const uint32_t money = player().getResourceValue(E_g_res_type::money);
    tap("m_Salary");
    waitFor("UI_RealTimeFight_Salary");
    settle();
    tap("m_Claim");
    settle();
    waitFor("UI_Loot");
    // The reward is checked as a difference, and before the loot is closed, since the claim has
    // been paid by the time it is shown.
    EXPECT_EQ(player().getResourceValue(E_g_res_type::money), money + 5000);
    // The button is off at once, so a second claim on the same day cannot be tapped.
    EXPECT_FALSE(canTap("m_Claim"));
    dismissLoot();
    settle();
    EXPECT_TRUE(waitFor("m_Claim").get<UIComButton>().isDrawnOff()) << "taken, the button shows its second picture";
}

TEST_F(PvpJourney, TheRankQueriesAndTheSalaryShowTheWaitingAtOnce) {
    // A row names the button, the taps that lead to it, the request it sends and the window that
    // opens. The claim needs m_Salary first, as its button stands in that window.
    const struct {
        const char* button;
        std::vector<const char*> before;
        cs_request_type request;
        const char* opens;
    } queries[] = {
        {"m_Ranks", {}, cs_request_type::pvp_rank, "UI_Rank_PVP"},
        {"m_RankRewards", {}, cs_request_type::rtspvp_player_global_rank, "UI_RealTimeFight_RankReward"},
        {"m_Claim", {"m_Salary"}, cs_request_type::pvp_daily_rewards, "UI_Loot"},
    };
    openTheDuels();
    for (const auto& query : queries) {
        SCOPED_TRACE(query.button);
        for (const char* step : query.before) {
            tap(step);
            settle();
        }
        // The answer is held back for two seconds and the screen is read after 0.3, so the waiting
        // text is certainly shown before the answer.
        server.delayNext(query.request, 2);
        tap(query.button);
        wait(0.3f);
        EXPECT_TRUE(showsText("Loading")) << "before the answer, without the usual delay";
        waitFor(query.opens);
        EXPECT_FALSE(UIDlgMgr::isWaiting());
        // Returns towards the main window, so that the next query finds its button uncovered.
        UIWindowMgr::close();
        settle();
    }
}

/// The rows of a list of the ranking, in their order.
std::vector<std::string> ranksShown(PvpJourney& journey, std::string_view list) {
    std::vector<std::string> ranks;
    // The list's name is part of the path because both tabs have rows of the same name.
    for (Node* row : journey.findAll(std::string(list) + "/m_Row(Clone)")) {
        ranks.push_back(row->findDescendant("m_Rank")->get<UIText>().text());
    }
    return ranks;
}

TEST_F(PvpJourney, TheRankingLoadsItsNextPageAtTheEndAndAsksAFailedPageAgain) {
    // With ten rows to a page, 25 players fill two pages and begin a third.
    rankAtLeast(25);
    openTheRanking();
    EXPECT_EQ(findAll("m_ThisServerRows/m_Row(Clone)").size(), 10u);
    EXPECT_EQ(server.requests<cs_request_type::pvp_rank>().size(), 1u) << "the first page came with the window";

    // Meets the request for page 2, which the stroke to the end brings about. The list then still
    // stands at its end, so the same page is asked again.
    server.refuseNext(cs_request_type::pvp_rank, cs_error::COMMON_TIPS_invalid_request);
    toTheEnd();
    settle();
    const auto pages = server.requests<cs_request_type::pvp_rank>();
    // At least three and not exactly three, as reaching the end may load further pages.
    ASSERT_GE(pages.size(), 3u);
    EXPECT_EQ(pages[1].value, 2);
    EXPECT_EQ(pages[2].value, 2) << "the refused page is asked again, not skipped";
    const auto rows = ranksShown(*this, "m_ThisServerRows");
    ASSERT_GE(rows.size(), 20u);
    // Counted from 0, index 10 is the eleventh row. Rank 11 there shows that the second page
    // follows the first without a gap or a repeat.
    EXPECT_EQ(rows[10], "11");
}

TEST_F(PvpJourney, EachTabOfTheRankingKeepsItsListAndTellsItsOwnPlace) {
    rankAtLeast(25);
    openTheRanking();
    const std::string ownHere = textOf("m_OwnRank");
    EXPECT_NE(ownHere, "");
    tapText("All servers");
    settle();
    // The main window had already asked for the player's global place when it opened, so the tab
    // itself accounts for one of the two.
    EXPECT_EQ(server.requests<cs_request_type::pvp_global_rank>().size(), 2u) << "one for the main window's place";
    EXPECT_EQ(findAll("m_GlobalServerRows/m_Row(Clone)").size(), 10u);
    tapText("This server");
    settle();
    EXPECT_EQ(textOf("m_OwnRank"), ownHere);
    // Still the one request from the opening: going back to the tab shows the rows it kept.
    EXPECT_EQ(server.requests<cs_request_type::pvp_rank>().size(), 1u);
}

TEST_F(PvpJourney, AnotherPlayersRowOfTheRankingOpensHisWindow) {
    // The best score is taken before the bot is added, and 1000 more puts the bot in the first row
    // however the sample world is filled.
    uint32_t highest = 0;
    for (const localserver::Player* one : server.world().players()) highest = std::max(highest, one->state.pvp.score);
    localserver::Player& leader = server.world().addBot();
    leader.state.pvp.score = highest + 1000;
    leader.state.pvp.level = 3;
    leader.state.player_info.name = "Leader of the duels";
    leader.state.player_info.vip = 4;
    openTheRanking();
    const std::string top = "m_ThisServerRows/m_Row(Clone)#0/";
    EXPECT_EQ(textOf(top + "m_PlayerName"), "Leader of the duels");
    EXPECT_EQ(textOf(top + "m_PlayerVip"), "VIP 4");
    EXPECT_EQ(textOf(top + "m_LevelName"), "Champion");
    EXPECT_EQ(find(top + "m_LevelIcon")->get<Image>().sprite()->name(), "title_shield") << "the level's title";
    // The row belongs to the bot, so it opens another player's window.
    tap("m_ThisServerRows/m_Row(Clone)#0");
    waitFor("UI_PlayerInteractive");
}

TEST_F(PvpJourney, APoolHeroOnItsLastSkillPageShowsThatPagesSkills) {
    localserver::Player& self = server.player();
    ASSERT_FALSE(self.state.rts_pvp_hero_pool.empty());
    const uint64_t guid = self.state.rts_pvp_hero_pool.front();
    // The pool holds guids alone, so the hero is looked up among the player's heroes to change his
    // page, before the login sends him to the client.
    cs_hero& hero = *std::ranges::find(self.state.heros, guid, &cs_hero::guid);
    hero.use_page = 2;
    openTheDuels();
    tap("m_HeroPool");
    waitFor("UI_EditorialTeam");
    settle();
    // A My node stands in a place that holds a hero, so as many as the pool has heroes means that
    // this one was drawn like the rest.
    EXPECT_EQ(findAll("Group/Cell(Clone)/My").size(), self.state.rts_pvp_hero_pool.size());
}

TEST_F(PvpJourney, TheHeroPoolIsEmptiedFilledAndItsHeroesTakenOutOneByOne) {
    openTheDuels();
    tap("m_HeroPool");
    waitFor("UI_EditorialTeam");
    settle();
    // Counted while the pool is filled, to compare with the number of places after it has been
    // emptied.
    const size_t places = findAll("Group/Cell(Clone)").size();
    tapText("Empty");
    settle();
    EXPECT_TRUE(server.player().state.rts_pvp_hero_pool.empty());
    EXPECT_EQ(findAll("Group/Cell(Clone)").size(), places) << "the empty places stand for the pool's size";
    EXPECT_EQ(findAll("Group/Cell(Clone)/My").size(), 0u);

    tapText("Fill");
    settle();
    // Taken from the server, as the number of heroes that fit depends on the sample player.
    const size_t filled = server.player().state.rts_pvp_hero_pool.size();
    ASSERT_GT(filled, 0u);
    EXPECT_EQ(findAll("Group/Cell(Clone)/My").size(), filled);

    tap("Replace");
    waitFor("UI_HeroSelect");
    settle();
    // Takes the chosen hero out of the pool and puts nobody in his place, so one hero fewer is
    // expected on the server and on the screen.
    tap("LeaveLegion");
    waitUntilGone("UI_HeroSelect");
    settle();
    EXPECT_EQ(server.player().state.rts_pvp_hero_pool.size(), filled - 1);
    EXPECT_EQ(findAll("Group/Cell(Clone)/My").size(), filled - 1);
}

TEST_F(PvpJourney, ArmingAPoolHeroWithEveryPieceInTheBagLeavesThePoolShown) {
    // Nobody wears anything, and the bag holds every piece there is, the plainer first: each is put on in turn.
    localserver::Player& self = server.player();
    // Both places are cleared, what the heroes wear and what the bag holds, so the pieces added
    // below are the only ones the player has.
    for (cs_hero& hero : self.state.heros) hero.equip_l.clear();
    self.state.hero_equip_l.clear();
    std::vector<const g_hero_equip*> pieces;
    for (const g_hero_equip& row : g_hero_equip_k) pieces.push_back(&row);
    // A stable sort keeps pieces of equal rarity in the table's order, so the bag is filled the
    // same way in each run.
    stableSort(pieces, [](const g_hero_equip* one, const g_hero_equip* other) { return one->rarity < other->rarity; });
    for (const g_hero_equip* row : pieces) self.state.hero_equip_l.push_back({.guid = self.newGuid(), .id = row->id});
    openTheDuels();
    tap("m_HeroPool");
    waitFor("UI_EditorialTeam");
    settle();
    // The pool is not meant to change, so its size now is what the window must show at the end.
    const size_t pool = self.state.rts_pvp_hero_pool.size();
    tap("Group/Cell(Clone)/My/heroItem");
    waitFor("UI_HeroDetails");
    settle();
    // Each piece put on comes as an update of the hero, all of them within one frame.
    tap("BtnAutoWear");
    settle();
    // One request covers all the pieces, although the hero's updates come back one by one.
    EXPECT_EQ(server.requestCount(cs_request_type::hero_equip_ghost_wear), 1);
    closeWindow();
    EXPECT_EQ(findAll("Group/Cell(Clone)/My").size(), pool);
}

TEST_F(PvpJourney, AFullPoolTakesNoMoreHeroes) {
    openTheDuels();
    tap("m_HeroPool");
    waitFor("UI_EditorialTeam");
    settle();
    // The sample player starts with a full pool, which both refusals below rely on.
    ASSERT_EQ(server.player().state.rts_pvp_hero_pool.size(), 20u);
    tapText("Add heroes");
    waitForText("The pool is full");
    EXPECT_FALSE(isShown("UI_HeroSelect"));
    tapText("Fill");
    waitForText("The pool is full");
    // Neither button reached the server: the client refuses by itself when the pool is full.
    EXPECT_EQ(server.requestCount(cs_request_type::rtsPVP_hero_pool_ghost_up), 0);
}

}  // namespace
}  // namespace legions
