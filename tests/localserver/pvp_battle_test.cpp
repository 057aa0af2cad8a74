/*
 * Follows duels between two clients from the match through ban and pick and the battle to the
 * result, the replay and the ranks. The fixture matches both players and then starts a battle
 * directly from a record of its own, while the tests below it go through matching and choose how
 * far the duel gets. What one client pushes is relayed to the other, and the tests read it with
 * `heard`, which returns all pushes of a type so far and doesn't use them up, so the sizes checked
 * are totals. Time passes only through `advance`, which makes the timeouts exact.
 */
#include "localserver/features/modes/pvp_battle.h"

#include <gtest/gtest.h>

#include <utility>

#include "base/math/random.h"
#include "localserver/features/modes/pvp_ban_pick.h"
#include "localserver/features/modes/pvp_room.h"
#include "localserver/features/social/chat.h"
#include "simulation/records/battle_records.h"
#include "support/server/bare_client.h"
#include "support/server/test_server.h"
#include "tables/rows.h"

namespace legions::localserver {
namespace {

using Push = cs_s_push_type;
using Send = cs_c_push_type;

/// Two players whose duel has reached its battle; the first queued, and attacks.
class PvpBattleRelay : public testing::Test {
protected:
    void SetUp() override {
        off.logIn();
        def.logIn();
        off.ask<cs_request_type::pvp_match>();
        def.ask<cs_request_type::pvp_match>();
        // Both must be matched before a battle can be started between them, so a failure here ends
        // the test at once.
        ASSERT_EQ(off.heard<Push::pvp_match_success>().size(), 1u);
        // A fixed seed, so that each run fights the same battle.
        Random random(1);
        const std::vector<BattleEDHero> lineUp{{.id = g_hero_k.nth(0).id}, {.id = g_hero_k.nth(1).id}};
        record = makeBattleRecord(E_g_battle_type::pvp, "", makeArmy(lineUp), makeArmy(lineUp), random);
        // Goes straight from the match to the battle without ban and pick. The attacker's id comes
        // first.
        startPvpBattle(server.world(), idOf(off), idOf(def), record);
    }

    static uint32_t idOf(const BareClient& client) { return client.snapshot().player_id; }

    // The log's frame is the one in which the command is to be performed. The push around it has a
    // frame of its own, the sender's present one, which is why the tests send frame 10 with a
    // command for 14.
    static cs_battle_input_log command(uint32_t frame, int legion) {
        cs_battle_input_log log;
        log.frame = frame;
        log.input.legionGuid = legion;
        return log;
    }

    // Must stay above the clients: members are built in this order and destroyed in reverse, and
    // both clients refer to the server.
    TestServer server;
    BareClient off{server, "veteran1"};
    BareClient def{server, "veteran2"};
    cs_battle_field_info record;
};

TEST_F(PvpBattleRelay, EachSideHearsItsOwnRecordOfTheBattle) {
    const auto offs = off.heard<Push::pvp_bp_finish>();
    const auto defs = def.heard<Push::pvp_bp_finish>();
    ASSERT_EQ(offs.size(), 1u);
    ASSERT_EQ(defs.size(), 1u);
    EXPECT_TRUE(offs[0].bf_info.isPlayerOff);
    EXPECT_FALSE(defs[0].bf_info.isPlayerOff);
    // Both clients play the battle out for themselves, so they need the same random numbers to see
    // the same fight. The side they stand on is what differs.
    EXPECT_EQ(offs[0].bf_info.randoms, defs[0].bf_info.randoms);
    EXPECT_TRUE(pvpBattleOn(server.player("veteran1")));
}

TEST_F(PvpBattleRelay, CommandsAndTheirAnswersPassBetweenTheTwoAndTheReplayHoldsWhatBothAccepted) {
    off.push<Send::pvp_battle_newInput>({.frame = 10, .log = command(14, 1)});
    const auto offsCommand = def.heard<Push::pvp_battle_newInput>();
    ASSERT_EQ(offsCommand.size(), 1u);
    EXPECT_EQ(offsCommand[0].frame, 14u);
    // The answer names only the rival's own frame and not the command that it accepts.
    def.push<Send::pvp_battle_inputAccept>({.frame = 11});
    const auto accepted = off.heard<Push::pvp_battle_inputAccept>();
    ASSERT_EQ(accepted.size(), 1u);
    EXPECT_EQ(accepted[0].frameId_whenRivalAccept, 11u) << "back to the command's sender";

    // Too late for the rival's frame: it performs the command in its next frame, and so does the sender.
    def.push<Send::pvp_battle_newInput>({.frame = 18, .log = command(19, 3)});
    // The command was meant for frame 19, but the attacker is already at 20, so he puts it off to
    // 21. The replay below must hold 21 as well, or it would play another battle than the clients
    // did.
    off.push<Send::pvp_battle_inputDecline>({.frame = 20, .frameId_cast = 21});
    const auto declined = def.heard<Push::pvp_battle_inputDecline>();
    ASSERT_EQ(declined.size(), 1u);
    EXPECT_EQ(declined[0].frame_whenRivalDecline, 20u);
    EXPECT_EQ(declined[0].frameId_cast, 21u);

    // One side's finish is passed on to the rival but settles nothing until the second one
    // arrives.
    off.push<Send::pvp_battle_finished>();
    EXPECT_EQ(def.heard<Push::pvp_battle_finished>().size(), 1u);
    EXPECT_TRUE(off.heard<Push::pvp_battle_result>().empty()) << "the rival has not finished yet";
    def.push<Send::pvp_battle_finished>();
    const auto offResult = off.heard<Push::pvp_battle_result>();
    const auto defResult = def.heard<Push::pvp_battle_result>();
    ASSERT_EQ(offResult.size(), 1u);
    ASSERT_EQ(defResult.size(), 1u);
    EXPECT_NE(offResult[0].isWin, defResult[0].isWin);
    EXPECT_FALSE(pvpBattleOn(server.player("veteran1")));
    // Each client's finish is held against its own result, so a swap of the two sides would show.
    for (const auto& [client, result] : {std::pair{&off, offResult[0]}, std::pair{&def, defResult[0]}}) {
        const auto finishes = client->heard<Push::pvp_finish>();
        ASSERT_EQ(finishes.size(), 1u) << "the duel's finish follows its result";
        EXPECT_EQ(finishes[0].isWin, result.isWin);
        EXPECT_EQ(finishes[0].scoreDelta, result.scoreDelta);
    }

    // The newest report is the last one. It holds only the replay's id, and the replay itself is
    // looked up in the world.
    const cs_report& report = server.player("veteran2").state.pvp_report.back();
    const cs_battle_replay_info* kept = keptReplay(server.world(), report.replay_id);
    ASSERT_NE(kept, nullptr);
    EXPECT_FALSE(kept->bf_info.isPlayerOff) << "the defender watches from his own side";
    ASSERT_EQ(kept->off_input_logs.logs.size(), 1u);
    EXPECT_EQ(kept->off_input_logs.logs[0].frame, 14u);
    ASSERT_EQ(kept->def_input_logs.logs.size(), 1u);
    EXPECT_EQ(kept->def_input_logs.logs[0].frame, 21u);
    // The duel counts once for the season, although a result and a finish were both sent for it.
    EXPECT_EQ(server.player("veteran1").state.pvp.season_times, 1u);
}

TEST_F(PvpBattleRelay, TheReplayKeepsOnlyTheCommandsThatTheBattlePerformed) {
    // Both sides' commands for one frame: a frame performs one, the attacker's, and both clients lose the other.
    off.push<Send::pvp_battle_newInput>({.frame = 10, .log = command(14, 1)});
    // Aims at frame 14 as well, before either side has answered, so the two commands cross and
    // each is then accepted by the rival.
    def.push<Send::pvp_battle_newInput>({.frame = 10, .log = command(14, 3)});
    def.push<Send::pvp_battle_inputAccept>({.frame = 10});
    off.push<Send::pvp_battle_inputAccept>({.frame = 10});
    off.push<Send::pvp_battle_finished>();
    def.push<Send::pvp_battle_finished>();
    ASSERT_EQ(off.heard<Push::pvp_battle_result>().size(), 1u);

    const cs_report& report = server.player("veteran1").state.pvp_report.back();
    const cs_battle_replay_info* kept = keptReplay(server.world(), report.replay_id);
    ASSERT_NE(kept, nullptr);
    ASSERT_EQ(kept->off_input_logs.logs.size(), 1u);
    EXPECT_EQ(kept->off_input_logs.logs[0].frame, 14u);
    // The acceptance alone doesn't bring a command into the replay: the defender's was accepted
    // too, but the attacker's took the frame.
    EXPECT_TRUE(kept->def_input_logs.logs.empty()) << "as the clients' own records of the battle";
}

TEST_F(PvpBattleRelay, BothMayRunOneIntervalPastTheSlowerSideAndTheFrameOfItsNextPing) {
    const auto ping = [](BareClient& client, uint32_t frame) {
        client.push<Send::pvp_ping>({.currentFrameId = frame});
    };
    // The limit is the slower side's last ping plus 16 plus 1. After both ping 0 it is 17; the
    // attacker's 16 leaves the slower side at 0; the defender's 16 raises it to 33; and the
    // attacker's 32 changes nothing, as the defender is still at 16.
    ping(off, 0);
    EXPECT_TRUE(off.heard<Push::pvp_sync_max_frame>().empty()) << "until both have pinged";
    ping(def, 0);
    ping(off, 16);
    ping(def, 16);
    ping(off, 32);
    for (BareClient* client : {&off, &def}) {
        std::vector<uint32_t> frames;
        for (const cs_uint32& frame : client->heard<Push::pvp_sync_max_frame>()) frames.push_back(frame.value);
        // Exactly two pushes for five pings: a limit that hasn't moved isn't sent again.
        EXPECT_EQ(frames, (std::vector<uint32_t>{17, 33}));
    }
}

TEST_F(PvpBattleRelay, ARivalWhoNeverFinishesLeavesTheReplayToDecideAfterAWhile) {
    off.push<Send::pvp_battle_finished>();
    // Still waiting after 29 seconds and settled by 31. Both steps are counted from the attacker's
    // finish, so a changed waiting time has to be changed here too.
    server.world().advance(29);
    EXPECT_TRUE(off.heard<Push::pvp_battle_result>().empty());
    server.world().advance(2);
    EXPECT_EQ(off.heard<Push::pvp_battle_result>().size(), 1u) << "not left on the result screen for good";
    // The silent side gets its result as well, though it has sent no finish.
    EXPECT_EQ(def.heard<Push::pvp_battle_result>().size(), 1u);
    EXPECT_FALSE(pvpBattleOn(server.player("veteran1")));
}

TEST_F(PvpBattleRelay, ASideThatLeavesTheBattleLosesAndTheOtherHearsItsWin) {
    // A copy of the number from before the duel is settled, as the state behind it changes when
    // the rival leaves.
    const uint32_t score = server.player("veteran1").state.pvp.score;
    // Closing the connection is enough to settle the duel at once, without the clock moving on.
    def.close();
    const auto finishes = off.heard<Push::pvp_finish>();
    ASSERT_EQ(finishes.size(), 1u);
    EXPECT_TRUE(finishes[0].isWin);
    EXPECT_GT(server.player("veteran1").state.pvp.score, score);
    EXPECT_TRUE(server.player("veteran2").state.pvp_report.back().is_i_give_up);
    EXPECT_EQ(pvpRivalOf(server.player("veteran1")), nullptr) << "the duel is over";
}

// A win at the top of what the score holds gains only what is left of it, where the sum wrapped round to nothing.
TEST_F(PvpBattleRelay, AWinAtTheTopOfTheScoreGainsWhatIsLeftOfIt) {
    server.player("veteran1").state.pvp.score = UINT32_MAX - 1;
    def.close();
    const auto finishes = off.heard<Push::pvp_finish>();
    ASSERT_EQ(finishes.size(), 1u);
    // The delta that is reported is what was really added, 1 here, and not the full stake.
    EXPECT_EQ(finishes[0].scoreDelta, 1);
    EXPECT_EQ(server.player("veteran1").state.pvp.score, UINT32_MAX);
}

TEST(PvpPace, EachTurnLastsAsSetAndTheBattleThatFollowsIsTheShapedOneForBothSidesAndTheReplay) {
    TestServer server;
    BareClient off{server, "veteran1"};
    BareClient def{server, "veteran2"};
    off.logIn();
    def.logIn();
    // Both settings are made before the two players are matched, so the duel runs under them from
    // its first turn.
    setPvpTurnSeconds(server.world(), 5, 1);
    // The shaping removes the defender's whole army from the record. The attacker must then win,
    // which the last check relies on, and the empty army also marks the record wherever it turns
    // up.
    shapePvpBattles(server.world(), [](cs_battle_field_info& record) { record.def_player.legions.clear(); });
    off.ask<cs_request_type::pvp_match>();
    def.ask<cs_request_type::pvp_match>();
    off.push<Send::pvp_bp_ready>();
    def.push<Send::pvp_bp_ready>();
    const auto first = def.heard<Push::pvp_bp_pick>();
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0].durationSecond, 5u);
    EXPECT_EQ(first[0].endTs, server.world().now() + 5);
    // The hero is named by the guid of one that the client itself owns, not by its id in the hero
    // table.
    const cs_pvp_bp_selectedHeros pick{.heros = {{.index = {0}, .hero = off.snapshot().heros.at(0).guid}}};
    ASSERT_EQ(off.ask(cs_request_type::pvp_bp_select, codec::encode(pick)), cs_error::ok);
    // Half a second short of the turn's 5. The pick is already made, so this also shows that
    // picking doesn't end the turn early; the next second takes the clock to 5.5 and past its end.
    server.world().advance(4.5);
    EXPECT_EQ(def.heard<Push::pvp_bp_pick>().size(), 1u) << "the turn still runs";
    server.world().advance(1);
    EXPECT_EQ(def.heard<Push::pvp_bp_pick>().size(), 2u);

    // The other turns run out one after another, and the battle begins.
    server.world().advance(5 * 5);
    const auto offs = off.heard<Push::pvp_bp_finish>();
    const auto defs = def.heard<Push::pvp_bp_finish>();
    ASSERT_EQ(offs.size(), 1u);
    ASSERT_EQ(defs.size(), 1u);
    // Nobody picked after the first turn, so the turns that ran out added no heroes of their own.
    EXPECT_EQ(offs[0].bf_info.off_player.legions.size(), 1u) << "the attacker's pick";
    EXPECT_TRUE(offs[0].bf_info.def_player.legions.empty()) << "as the test shaped it";
    EXPECT_TRUE(defs[0].bf_info.def_player.legions.empty());
    off.push<Send::pvp_battle_finished>();
    def.push<Send::pvp_battle_finished>();
    const cs_report& report = server.player("veteran1").state.pvp_report.back();
    const cs_battle_replay_info* kept = keptReplay(server.world(), report.replay_id);
    ASSERT_NE(kept, nullptr);
    EXPECT_TRUE(kept->bf_info.def_player.legions.empty()) << "the replay that settles it is of the same battle";
    // The replay was fought against the emptied army. Had the shaping reached only the clients'
    // records, the result might not match what they saw.
    EXPECT_TRUE(report.is_win);
}

TEST(PvpBanPickLeft, ASideThatLeavesDuringBanAndPickGivesTheDuelUp) {
    TestServer server;
    BareClient off{server, "veteran1"};
    BareClient def{server, "veteran2"};
    off.logIn();
    def.logIn();
    off.ask<cs_request_type::pvp_match>();
    def.ask<cs_request_type::pvp_match>();
    // Leaving at this stage is told by a give-up push that carries the finish inside it, where
    // leaving a running battle sends the finish on its own.
    def.close();
    const auto ended = off.heard<Push::pvp_give_up>();
    ASSERT_EQ(ended.size(), 1u);
    EXPECT_TRUE(ended[0].finishInfo.isWin);
    // Says which side gave up, not who is hearing of it.
    EXPECT_FALSE(ended[0].isOff) << "the defender gave up";
    EXPECT_EQ(pvpRivalOf(server.player("veteran1")), nullptr);
}

// The defender stands 30 above the attacker, and one stake of 20 moved each way puts the attacker above him: each side
// reads his rank on the ladder after both have moved, the loser's too.
TEST(PvpRanks, BothSidesOfADuelReadTheirRanksAfterBothScoresHaveMoved) {
    // Leaving is tried at both stages, each time on a fresh server, so that scores and ranks from
    // the first round don't reach the second.
    for (const bool inTheBattle : {false, true}) {
        SCOPED_TRACE(inTheBattle ? "left in the battle" : "left in ban and pick");
        TestServer server;
        BareClient off{server, "veteran1"};
        BareClient def{server, "veteran2"};
        off.logIn();
        def.logIn();
        Player& attacker = server.player("veteran1");
        Player& defender = server.player("veteran2");
        // The attacker ends on 1000020 and the defender on 1000010. A rank read after only the
        // attacker's score had moved would still find the defender ahead with 1000030. The scores
        // are this high because ranks 1 and 2 are expected, so nobody else may stand above the
        // two.
        attacker.state.pvp.score = 1'000'000;
        defender.state.pvp.score = 1'000'030;
        off.ask<cs_request_type::pvp_match>();
        def.ask<cs_request_type::pvp_match>();
        if (inTheBattle) {
            Random random(1);
            const std::vector<BattleEDHero> lineUp{{.id = g_hero_k.nth(0).id}};
            startPvpBattle(server.world(), attacker.id(), defender.id(),
                           makeBattleRecord(E_g_battle_type::pvp, "", makeArmy(lineUp), makeArmy(lineUp), random));
        }
        def.close();
        server.world().advance(1);
        EXPECT_EQ(attacker.state.pvp.rank, 1u);
        EXPECT_EQ(defender.state.pvp.rank, 2u) << "the loser's rank is not the one from before the duel";
    }
}

}  // namespace
}  // namespace legions::localserver
