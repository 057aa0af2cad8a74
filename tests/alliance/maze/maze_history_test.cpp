/*
 * Checks how the client turns the history records of past maze rounds into boxes and decides who
 * may open one. Tests build records, send them in a whole maze state whose current round is 10,
 * and read the resulting rounds and boxes back. Later pushes then change a single box or report a
 * clear reward taken, and can_get_reward is asked again.
 */
#include "alliance/activities/maze/maze_history.h"

#include "alliance/activities/maze/alliance_maze_state.h"
#include "alliance/activities/maze/maze_home.h"
#include "localserver/features/alliance/alliance.h"
#include "support/game/journey.h"
#include "tables/table_util.h"

namespace legions {
namespace {

using Push = cs_s_push_type;
using Can = HistoryItem::can_get;

/// The veteran's alliance has held ten rounds of its maze; the tests send him the histories of past ones.
class MazeHistoryJourney : public Journey {
protected:
    void SetUp() override {
        startManager();
        localserver::presideOverAlliance(server.player());
        logIn();
    }

    static std::shared_ptr<AllianceMazeState> maze() { return mazeOf(player()); }
    static uint32_t me() { return player().playerId(); }

    // A box of 0 stands for a member who has opened none; otherwise the record fills the box of
    // that number with its rewards. A duration of 0 selects the tier that the tests call
    // uncleared.
    cs_maze_history record(uint32_t playerId, uint32_t round, uint32_t score, uint32_t box = 0,
                           std::vector<uint32_t> rewards = {}, uint32_t duration = 0) const {
        return {.player_id = {.id = playerId},
                .map_id = 1,
                .times = round,
                .dur_ts = duration,
                .maze_reward = std::move(rewards),
                .sort_index = box,
                .score = score};
    }

    // Here roundStart is the start of round 10, from which the times of earlier rounds are counted
    // back.
    void send(std::vector<cs_maze_history> histories, uint32_t roundStart) {
        server.player().push<Push::maze_init_state>({.endTimer = {.ts = roundStart, .dur = 86400},
                                                     .map_id = 1,
                                                     .historyL = std::move(histories),
                                                     .currentTimes = 10});
        settle();
    }

    void send(std::vector<cs_maze_history> histories) { send(std::move(histories), player().curServerTS() - 60); }

    // Only for a round and a box number already sent: the round is dereferenced unchecked, and at
    // throws for an unknown number.
    static HistoryItem& box(uint32_t round, uint32_t number) {
        return *maze()->get_rewardHistory(round)->historyL().at(number);
    }

    void claimedAt(uint32_t stamp) {
        server.player().push<Push::alliance_maze_tongguan_history_update>({stamp});
        settle();
    }
};

TEST_F(MazeHistoryJourney, ARoundHasABoxForEachRecordAndFillsThoseOpened) {
    // Three records make boxes 1 to 3, and only number 2 is filled. The veteran's own duration of
    // 4000 differs from the first record's 0, so the tier shows which record it was taken from.
    send({record(5, 8, 40), record(me(), 8, 30, 2, {7, 12, 3}, 4000), record(6, 8, 10)});
    const auto round = maze()->get_rewardHistory(8);
    ASSERT_TRUE(round);
    EXPECT_EQ(round->boxCount(), 3u);
    EXPECT_EQ(round->historyL().size(), 3u);
    EXPECT_TRUE(round->isWin());
    EXPECT_EQ(round->myScore(), 30u);
    EXPECT_EQ(round->rew(), rewardHistory::get_maze_map_reward(1, 0)) << "the tier comes of the first record";
    EXPECT_FALSE(box(8, 1).isOpen());
    EXPECT_FALSE(box(8, 3).isOpen());
    const HistoryItem& opened = box(8, 2);
    EXPECT_EQ(opened.Player_id()->id, me());
    // Reward 3 is left out here but still counts among the three rewards below.
    EXPECT_EQ(opened.rarerewardsindexL(), (std::vector<uint32_t>{7, 12}));
    EXPECT_EQ(opened.maxrarereward().resources.size(), 1u) << "the bundle of rare reward 12, diamonds";
    EXPECT_EQ(opened.rewards().size(), 3u);
}

TEST_F(MazeHistoryJourney, WhoMayOpenWhichBox) {
    const g_alliance_maze_map_reward* uncleared = rewardHistory::get_maze_map_reward(1, 0);
    ASSERT_TRUE(uncleared);
    // Rounds 7 and 9 probe this limit from both sides: a score equal to it suffices, one less does
    // not.
    const uint32_t enough = uncleared->need_score;
    send({record(me(), 7, enough), record(5, 7, 90),          // round 7: mine to open
          record(me(), 8, enough, 1, {1}), record(5, 8, 90),  // round 8: he has opened box 1
          record(me(), 9, enough - 1), record(5, 9, 90),      // round 9: too low a score
          record(5, 6, 90)});                                 // round 6: he was not in it
    EXPECT_EQ(box(7, 1).can_get_reward(), Can::ok);
    EXPECT_EQ(box(8, 1).can_get_reward(), Can::already_get) << "the box he opened";
    EXPECT_EQ(box(8, 2).can_get_reward(), Can::already_get) << "another box of a round he has opened one of";
    EXPECT_EQ(box(9, 1).can_get_reward(), Can::not_score);
    EXPECT_EQ(box(6, 1).can_get_reward(), Can::not_permissions);

    // Member 5 opens box 2 of round 7. That closes this box to everyone, while the veteran, who
    // has opened none in the round, may still take box 1.
    server.player().push<Push::maze_update_reward_history>(record(5, 7, 90, 2, {2}));
    settle();
    EXPECT_TRUE(box(7, 2).isOpen()) << "a box opened by another member";
    EXPECT_EQ(box(7, 2).can_get_reward(), Can::already_get);
    EXPECT_EQ(box(7, 1).can_get_reward(), Can::ok);
}

TEST_F(MazeHistoryJourney, AClearRewardTakenInTheBoxsRoundClosesItsBoxes) {
    // The time from one round's start to the next: the running part plus the pause.
    const uint32_t period =
        static_cast<uint32_t>(TableUtil::GetGlobalVarInt(E_g_global_var::alliance_maze_start_to_end_dur) +
                              TableUtil::GetGlobalVarInt(E_g_global_var::alliance_maze_end_to_start_dur));
    const uint32_t start = player().curServerTS() - 60;
    send({record(me(), 8, 90)}, start);
    // With round 10 starting at T and a period of P, round 8 runs from T - 2P to T - P. The first
    // stamp falls on its start, which is excluded, and the second on its end, which is included.
    claimedAt(start - 2 * period);
    EXPECT_EQ(box(8, 1).can_get_reward(), Can::ok) << "the very start of round 8 is not within it";
    claimedAt(start - period);
    EXPECT_EQ(box(8, 1).can_get_reward(), Can::already_get) << "the end of round 8 is";
}

TEST_F(MazeHistoryJourney, ARoundWithoutATierOfItsOwnIsHeldToTheUnclearedOneAndAMapOfNoneIsUnscored) {
    const uint32_t outOfEveryBand = 10'000'000;
    ASSERT_EQ(rewardHistory::get_maze_map_reward(1, outOfEveryBand), nullptr);
    const uint8_t tierless = 99;
    ASSERT_EQ(rewardHistory::get_maze_map_reward(tierless, 0), nullptr);
    cs_maze_history elsewhere = record(me(), 7, 90);
    // The helper writes map 1, so the map without tiers is put in afterwards.
    elsewhere.map_id = tierless;
    send({record(me(), 8, 90, 0, {}, outOfEveryBand), record(5, 8, 1, 0, {}, outOfEveryBand), elsewhere});
    EXPECT_EQ(maze()->get_rewardHistory(8)->rew(), nullptr);
    // No tier matches this duration, so the need_score of the tier for duration 0 decides, and 90
    // meets it. In round 7 the map lacks even that tier, so the same score of 90 is refused.
    EXPECT_EQ(box(8, 1).can_get_reward(), Can::ok);
    EXPECT_EQ(box(7, 1).can_get_reward(), Can::not_score) << "a map that the table gives no tier";
}

}  // namespace
}  // namespace legions
