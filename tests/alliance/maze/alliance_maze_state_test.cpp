/*
 * Checks the client's model of the alliance maze without opening a window: a test pushes records
 * as the server would, lets them settle, and reads back the points, members, histories and timers.
 * A whole round goes in through send(), and single pushes then change it. The maze is fetched
 * again through maze() at each use, since it is dropped when the player leaves the alliance.
 * Positions are written as cell(x, y) and turned into the indices that the records and the map
 * table use.
 */
#include "alliance/activities/maze/alliance_maze_state.h"

#include "alliance/activities/maze/maze_entries.h"
#include "alliance/activities/maze/maze_home.h"
#include "battle/formation/arrays/battle_arrays.h"
#include "localserver/features/alliance/alliance.h"
#include "support/game/journey.h"
#include "tables/table_util.h"

namespace legions {
namespace {

using Push = cs_s_push_type;
using Type = AllianceMazeState::PointType;
using State = MazePoint::point_state;
using Can = MazePoint::can_battle;

// The sample map is ten rows deep; a cell's index counts from 1 down each column.
constexpr uint32_t cell(uint32_t x, uint32_t y) {
    // Ten indices run along x before y moves on: cell(4, 3) is 3 * 10 + 4 + 1 = 35, and the last
    // cell, cell(9, 7), is 80. An x above 9 would run into the next column, as cell(10, 0) would
    // equal cell(0, 1).
    return y * 10 + x + 1;
}
constexpr uint32_t kStart = cell(0, 0);
// A boss covers two cells by two and is named by the lowest index among them: this one covers 35,
// 36, 45 and 46 and is known as 35.
constexpr uint32_t kBoss = cell(4, 3);
constexpr uint32_t kFinalBoss = cell(8, 6);
constexpr uint32_t kDecoy = cell(1, 5);

/// The veteran presides over an alliance of bots; the tests send him the maze as the server would.
class AllianceMazeJourney : public Journey {
protected:
    void SetUp() override {
        startManager();
        localserver::presideOverAlliance(server.player());
        logIn();
    }

    // Null while the player has no maze, which the first test relies on.
    static std::shared_ptr<AllianceMazeState> maze() { return mazeOf(player()); }

    /// A round of map 1 that began an hour ago and lasts a day, with the two real bosses.
    cs_alliance_maze_state round(std::vector<cs_alliance_maze_point_state> points = {}) const {
        // Begun 3600 seconds ago out of 86400, so 82800 are left and no test meets the end of the
        // round unless it sets another timer.
        return {.endTimer = {.ts = player().curServerTS() - 3600, .dur = 86400},
                .map_id = 1,
                .rbossL = {{kBoss}, {kFinalBoss}},
                .pointL = std::move(points),
                .currentTimes = 10};
    }

    void send(const cs_alliance_maze_state& record) {
        server.player().push<Push::maze_init_state>(record);
        settle();
    }

    // Progress counts upward, so a point is cleared when its current value reaches MaxHp. Bosses
    // and plain points have separate pushes, and the point itself decides which one is sent. The
    // index must have a point: a cell covered by a real boss, other than its first, gives null.
    void clear(uint32_t index) {
        const MazePointPtr point = maze()->getPoint(index);
        if (point->Is_boss()) {
            server.player().push<Push::maze_boss_point_update>({.index = index, .current_hp = point->MaxHp()});
        } else {
            server.player().push<Push::maze_point_update>({.index = index, .current_hp = point->MaxHp()});
        }
        settle();
    }

    // Goes by the row of map 1 rather than by a point, so it also answers for covered cells, which
    // have no point.
    Type typeOf(uint32_t index) const { return maze()->getPointType(g_alliance_maze_map_k.at(1, index)); }
    /// A member's day, which has not run out yet.
    static cs_timer today() { return {.ts = player().curServerTS(), .dur = 86400}; }
    static cs_ba lineUp() { return player().feature<BattleArrays>().BAOffensive(); }
};

TEST_F(AllianceMazeJourney, TheServerSendsTheMazeAfterTheAllianceAndItGoesWithTheAlliance) {
    ASSERT_TRUE(maze()) << "the maze comes with the alliance at login";
    EXPECT_EQ(maze()->Map(), 1);
    EXPECT_FALSE(maze()->EndTimer().isTimeout());
    EXPECT_EQ(maze()->AllbossL().size(), 2u);

    // Subscribed after the login, so the maze that came with it is not counted and the one init is
    // that of send().
    int inits = 0;
    Owner listener;
    player().feature<MazeHome>().EventAllianceMazeInit.subscribe(&listener, [&] { ++inits; });
    send(round());
    EXPECT_EQ(inits, 1);
    EXPECT_EQ(maze()->Current_times(), 10u);

    localserver::partFromAlliance(server.world(), *localserver::allianceOf(server.player()), server.player().id());
    settle();
    EXPECT_FALSE(maze()) << "the maze is dropped with the alliance";
    server.player().push<Push::maze_point_update>({.index = kStart, .current_hp = 100});
    settle();
    EXPECT_FALSE(maze()) << "a point's push without a maze is passed over";
}

TEST_F(AllianceMazeJourney, EveryCellHasOnePointButTheRealBossesWhichHaveOneUnderTheirFirstCell) {
    send(round());
    const auto& points = maze()->MazeMap();
    // That makes 74. Of the boss at 35, for example, the cells 36, 45 and 46 have no point of
    // their own.
    EXPECT_EQ(points.size(), 80u - 2 * 3) << "eighty cells, less three cells of each real boss";
    for (const uint32_t boss : {kBoss, kFinalBoss}) {
        ASSERT_TRUE(maze()->getPoint(boss));
        EXPECT_TRUE(maze()->getPoint(boss)->Is_boss());
        EXPECT_EQ(maze()->getPoint(boss)->location().size(), 4u);
    }
    for (const uint32_t covered : {cell(5, 3), cell(4, 4), cell(5, 4)}) EXPECT_FALSE(maze()->getPoint(covered));
    EXPECT_FALSE(maze()->getPoint(kDecoy)->Is_boss()) << "a decoy's cells are plain points";
    EXPECT_FALSE(maze()->getPoint(cell(3, 0))->Is_boss()) << "an obstacle has a point too";
}

TEST_F(AllianceMazeJourney, NeighboursStopAtTheEdgeAndNameABossOnceByItsFirstCell) {
    send(round());
    // The order is fixed: x - 1, y + 1, x + 1, y - 1. From the corner the first and last of these
    // leave the grid, and the cell's own index stands in for them.
    EXPECT_EQ(maze()->getPoint(kStart)->checkIndexL(), (std::vector<uint32_t>{kStart, cell(0, 1), cell(1, 0), kStart}))
        << "a corner cell looks at itself where the grid ends";
    EXPECT_EQ(maze()->getPoint(cell(4, 2))->checkIndexL(),
              (std::vector<uint32_t>{cell(3, 2), kBoss, cell(5, 2), cell(4, 1)}));
    // The ring round the two-by-two block, in the same order of sides with two cells to a side: 34
    // and 44, 55 and 56, 47 and 37, 25 and 26.
    EXPECT_EQ(maze()->getPoint(kBoss)->checkIndexL(),
              (std::vector<uint32_t>{cell(3, 3), cell(3, 4), cell(4, 5), cell(5, 5), cell(6, 4), cell(6, 3), cell(4, 2),
                                     cell(5, 2)}));
}

TEST_F(AllianceMazeJourney, ClearingACellOpensItsNeighboursAndTheMapDrawsEachKindOfCell) {
    send(round());
    EXPECT_EQ(maze()->getPoint(kStart)->get_point_state(), State::ok) << "the start is open from the first";
    EXPECT_EQ(maze()->getPoint(cell(1, 0))->get_point_state(), State::not_point);
    EXPECT_EQ(maze()->getPoint(cell(3, 0))->get_point_state(), State::not_battle);

    int updates = 0;
    Owner listener;
    maze()->getPoint(kStart)->UpdateEvent.subscribe(&listener, [&] { ++updates; });
    clear(kStart);
    EXPECT_EQ(updates, 1);
    struct Case {
        uint32_t index;
        Type expected;
    };
    // One step from the cleared start is visible and two steps away is still unknown. A boss not
    // yet reached is drawn on its first cell, with its other cells as obstacles, and the decoy is
    // drawn in just the same way, so the two cannot be told apart.
    for (const Case& c : {Case{kStart, Type::finish_normal},
                          {cell(1, 0), Type::visible_normal},
                          {cell(0, 1), Type::visible_normal},
                          {cell(2, 0), Type::unknown_normal},
                          {cell(3, 0), Type::obstacles},
                          {kBoss, Type::unknown_boss},
                          {cell(5, 3), Type::obstacles},
                          {kDecoy, Type::unknown_boss},
                          {cell(2, 5), Type::obstacles},
                          {cell(1, 6), Type::obstacles}})
        EXPECT_EQ(typeOf(c.index), c.expected) << "cell " << c.index;

    // A decoy shows as what it is once one of its cells is reached.
    clear(cell(0, 5));
    // Cell 51, just cleared, lies beside the decoy's first cell, 52, which becomes visible. Cell
    // 53 is one step further, so it turns from an obstacle into an unknown plain cell.
    EXPECT_EQ(typeOf(kDecoy), Type::visible_normal);
    EXPECT_EQ(typeOf(cell(2, 5)), Type::unknown_normal);
}

TEST_F(AllianceMazeJourney, ABossFallsByItsPushAndTheFinalBossWeakensWithEachOther) {
    // The cleared cell(4, 2) borders the first boss, which makes that boss visible from the start
    // of the test.
    cs_alliance_maze_state record = round({{cell(4, 2), 100}});
    record.rbossL.push_back({kDecoy});  // the decoy row as a third real boss, of 0.3 too
    send(record);
    int updates = 0;
    Owner listener;
    maze()->UpdateEvent.subscribe(&listener, [&] { ++updates; });
    EXPECT_EQ(typeOf(kBoss), Type::visible_real_boss);
    // A bare pointer into the maze's own point. It stays good here because no new round is sent
    // while it is used, and the pushes below change points without rebuilding the map.
    auto* final = dynamic_cast<MazeBoss*>(maze()->getPoint(kFinalBoss).get());
    ASSERT_TRUE(final);
    EXPECT_FLOAT_EQ(final->correction(), 1.0f);
    clear(kBoss);
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(typeOf(kBoss), Type::finish_real_boss);
    clear(kDecoy);
    // Two other bosses are down at 0.3 each: 1 - 0.3 - 0.3 = 0.4.
    EXPECT_FLOAT_EQ(final->correction(), 0.4f);
    EXPECT_FLOAT_EQ(dynamic_cast<MazeBoss&>(*maze()->getPoint(kBoss)).correction(), 1.0f) << "only the final weakens";
}

TEST_F(AllianceMazeJourney, ABattleIsCheckedInItsOrder) {
    cs_alliance_maze_state record = round({{kStart, 100}});
    // The cool-down is put on a neighbour of the cleared start, so the cell is reachable and
    // nothing but the cool-down can refuse it.
    record.player_battle_record = {{.index = cell(0, 1), .reset_timer = {.ts = player().curServerTS(), .dur = 60}}};
    send(record);
    const cs_ba ba = lineUp();
    EXPECT_EQ(maze()->getPoint(cell(3, 0))->Can_battle(ba), Can::not_normal);
    EXPECT_EQ(maze()->getPoint(kStart)->Can_battle(ba), Can::pointIsEnd);
    EXPECT_EQ(maze()->getPoint(cell(2, 0))->Can_battle(ba), Can::not_need);
    EXPECT_EQ(maze()->getPoint(cell(0, 1))->Can_battle(ba), Can::dont_battle) << "the player's cool-down";
    EXPECT_EQ(maze()->getPoint(cell(1, 0))->Can_battle(ba), Can::ok);
    EXPECT_EQ(maze()->getPoint(cell(1, 0))->Can_battle({}), Can::ba_error);

    // More entries used than the day allows count as none left.
    cs_daily_calendar& today = server.player().state.daily_calendar;
    // The calendar is changed in the server's own state and then pushed, so both sides agree on
    // the entries used.
    today.alliance_maze_times = static_cast<uint8_t>(maze()->FreetTimes() + 1);
    server.player().push<Push::daily_calendar_update>(today);
    settle();
    EXPECT_EQ(maze()->getPoint(cell(1, 0))->Can_battle(ba), Can::not_times);
    EXPECT_EQ(maze()->getPoint(kStart)->Can_battle(ba), Can::pointIsEnd) << "a cleared point says so first";

    // The round ended 50 seconds ago. The entries are still overspent from above, so the answer
    // also shows that the end of the round is checked before the entries.
    record.endTimer = {.ts = player().curServerTS() - 100, .dur = 50};
    send(record);
    EXPECT_EQ(maze()->getPoint(cell(1, 0))->Can_battle(ba), Can::timeout);
    EXPECT_EQ(maze()->getPoint(cell(1, 0))->get_point_state(), State::timeout);
}

TEST_F(AllianceMazeJourney, ANewRoundRebuildsTheMapAndKeepsMembersAndHistories) {
    cs_alliance_maze_state record = round({{kStart, 100}});
    record.playerL = {{.player_id = {.id = 5}, .times = 2, .reset_timer = today(), .score = 80}};
    record.historyL = {{.player_id = {.id = 5}, .map_id = 1, .times = 9, .score = 80}};
    record.score = 4000;
    send(record);
    EXPECT_EQ(maze()->get_score(), rewardHistory::get_maze_map_reward(1, 4000));
    int resets = 0;
    Owner listener;
    maze()->resetEvent.subscribe(&listener, [&] { ++resets; });
    const cs_timer next{.ts = player().curServerTS(), .dur = 600};
    // This push carries no round number: the client counts on by itself from 10 to 11. It names
    // one boss, so the other's cells become plain points again.
    server.player().push<Push::maze_update_open_activity>({.map_id = 1, .timer = next, .bossL = {{kBoss}}});
    settle();
    EXPECT_EQ(resets, 1);
    EXPECT_EQ(maze()->Current_times(), 11u);
    EXPECT_EQ(maze()->EndTimer().startTS(), next.ts);
    EXPECT_EQ(maze()->dur(), 0u);
    EXPECT_EQ(maze()->get_score(), nullptr) << "no tier before the next clear";
    EXPECT_EQ(maze()->getPoint(kStart)->CurrentHp(), 0u);
    EXPECT_EQ(maze()->AllbossL().size(), 1u);
    EXPECT_TRUE(maze()->getPoint(kFinalBoss)) << "the final boss's first cell is a plain point this round";
    ASSERT_EQ(maze()->all_playerL().size(), 1u);
    // A new round wipes the member's score of 80 but keeps his 2 attempts, which go by his own
    // daily timer.
    EXPECT_EQ(maze()->all_playerL().front()->score(), 0u);
    EXPECT_EQ(maze()->all_playerL().front()->Times(), 2u);
    EXPECT_TRUE(maze()->get_rewardHistory(9));
}

TEST_F(AllianceMazeJourney, MembersComeOnceGoAndTakeTheirPushes) {
    send(round());
    const cs_alliance_maze_player him{.player_id = {.id = 77}, .times = 3, .reset_timer = today(), .score = 10};
    server.player().push<Push::maze_player_add>(him);
    // Sent twice on purpose: a member who is already listed must not be listed again.
    server.player().push<Push::maze_player_add>(him);
    cs_alliance_maze_player later = him;
    later.score = 40;
    // Differs from the 3 held, so that a score's push that also took over the attempts would be
    // noticed.
    later.times = 1;
    server.player().push<Push::maze_update_player_score>(later);
    settle();
    ASSERT_EQ(maze()->all_playerL().size(), 1u);
    EXPECT_EQ(maze()->all_playerL().front()->score(), 40u);
    EXPECT_EQ(maze()->all_playerL().front()->Times(), 3u) << "a score's push leaves the attempts";
    EXPECT_EQ(maze()->all_playerL().front()->Rank(), E_g_alliance_rank::member) << "no longer in the alliance";

    // Nobody has this id, and the push must leave the list as it is.
    server.player().push<Push::maze_player_delete>({.player_id = {.id = 78}});
    settle();
    EXPECT_EQ(maze()->all_playerL().size(), 1u);
    // This record still has the score of 10 while the listed member has 40, so he is found by his
    // id and not by the whole record.
    server.player().push<Push::maze_player_delete>(him);
    settle();
    EXPECT_TRUE(maze()->all_playerL().empty());
}

TEST_F(AllianceMazeJourney, TheMvpPushClearsTheMazeAndOpensEveryCell) {
    send(round());
    // The one time stamp is read back twice below, as the moment of the win and as dur().
    server.player().push<Push::maze_tongguan_push>(
        {.mvp_player_id = {.id = 5, .name = "Ann"}, .ts = 5000, .mvp_score = 90});
    settle();
    EXPECT_EQ(maze()->wints(), 5000u);
    EXPECT_EQ(maze()->dur(), 5000u);
    EXPECT_EQ(maze()->get_mvp().name, "Ann");
    EXPECT_EQ(maze()->getPoint(cell(9, 0))->get_point_state(), State::ok) << "all is reachable after a clear";
}

TEST_F(AllianceMazeJourney, OnlyTheNewestRoundsOfHistoryAreKept) {
    send(round());
    const auto list = [](uint32_t times) {
        return cs_maze_history_list{.times = times,
                                    .historyL = {{.player_id = {.id = 5}, .map_id = 1, .times = times}}};
    };
    // The counts below rest on this limit of three, so a changed table stops the test here.
    ASSERT_EQ(TableUtil::GetGlobalVarInt(E_g_global_var::alliance_maze_max_reward), 3);
    // Each list that arrives drops the round exactly three before it: round 4 drops round 1 and
    // leaves 2, 3 and 4. Round 8 would drop round 5, so the three held stay and make four with it.
    for (const uint32_t times : {1u, 2u, 3u, 4u}) server.player().push<Push::maze_update_alliance_history>(list(times));
    settle();
    EXPECT_FALSE(maze()->get_rewardHistory(1));
    EXPECT_EQ(maze()->historyDic().size(), 3u);
    server.player().push<Push::maze_update_alliance_history>(list(8));
    settle();
    EXPECT_EQ(maze()->historyDic().size(), 4u) << "round 5 is not held, so nothing goes";
}

}  // namespace
}  // namespace legions
