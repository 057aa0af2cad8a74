// The turnplate's state against the local server: the day's lotteries, the wins kept and their announcement.
#include "activities/events/turnplate/new_turnplate.h"
#include "localserver/world/player.h"
#include "player/rewards/rwd_util.h"
#include "protocol/messages/activity_draw.h"
#include "support/game/journey.h"
#include "tables/rows.h"

namespace legions {
namespace {

class Turnplate : public Journey {
protected:
    void SetUp() override { startManager(); }
    localserver::Player& held() { return server.player(); }
    NewTurnplate& turnplate() { return player().feature<NewTurnplate>(); }

    /// The server's record of the day, with so many lotteries used, as the client learns it.
    void setUsed(uint8_t used) {
        // A reference, so the server's own record changes along with what is pushed. With a copy,
        // the server would still count from the old number while the client showed the new one.
        cs_daily_calendar& today = held().state.daily_calendar;
        today.new_turnplate_times = used;
        held().push<cs_s_push_type::daily_calendar_update>(today);
        // The push has to reach the client before a test reads its counts.
        settle();
    }
};

// One day's state and what the client should make of it: the lotteries used and the privilege go
// in, the day's total and the number left come out.
struct CountCase {
    uint8_t used;
    bool superGm;
    uint8_t total;
    uint8_t remaining;
};

class TurnplateCounts : public Turnplate, public testing::WithParamInterface<CountCase> {};

// More used than the total, once the privilege has ended during the day, leaves none rather than wrapping round.
TEST_P(TurnplateCounts, TheDaysLotteriesAreTheTotalLessThoseUsed) {
    // The privilege is set before the login, so that the client starts with it; the used count
    // comes after, because setUsed pushes to a client that is logged in.
    held().state.unlimited_privileges.is_superGm = GetParam().superGm;
    logIn();
    setUsed(GetParam().used);
    EXPECT_EQ(turnplate().totalCount(), GetParam().total);
    EXPECT_EQ(turnplate().RemainingCount(), GetParam().remaining);
    // Whether a lottery is allowed must agree with the number left in every case, including the
    // one with more used than the total.
    EXPECT_EQ(turnplate().isLottery(), GetParam().remaining > 0);
}

// The same four used lotteries give both edges: with the privilege 5 − 4 leaves 1, without it 3 −
// 4 must give 0, where a plain uint8_t would wrap to 255.
INSTANTIATE_TEST_SUITE_P(Cases, TurnplateCounts,
                         testing::Values(CountCase{0, false, 3, 3}, CountCase{1, false, 3, 2},
                                         CountCase{3, false, 3, 0}, CountCase{4, false, 3, 0},
                                         CountCase{4, true, 5, 1}));

TEST_F(Turnplate, ALotteryPaysRecordsTheRowsPrizeAndListsTheWinner) {
    logIn();
    std::optional<cs_new_turnplate_response> won;
    turnplate().Lottery([&](const Verdict& verdict, const cs_new_turnplate_response& response) {
        // A failed ASSERT leaves only this callback, not the test; won then stays empty, so the
        // wait below cannot take a refused lottery for a paid one.
        ASSERT_TRUE(verdict.done());
        won = response;
    });
    waitUntil([&] { return won.has_value(); }, "the lottery's answer");
    // The answer names the prize by its group and its index in the group; the row found by the two
    // gives the number, type and id that the checks below expect.
    const auto* row = g_rewards_groupedRandom_items_k.find(won->group_id, won->group_index);
    ASSERT_NE(row, nullptr);
    ASSERT_EQ(turnplate().RecordDatas().size(), 1u);
    EXPECT_EQ(turnplate().RecordDatas().back().reward_num, row->reward_num);
    // The win is kept twice, as plain data in RecordDatas and in Records with the reward's name
    // already looked up; both must come from the same row.
    EXPECT_EQ(turnplate().Records().back().RewardName, RwdUtil::GetName(row->reward_type, row->reward_id));
    // The count is waited for by itself, since the lottery's answer alone does not promise that
    // the day's record has been updated: 3 − 1 = 2.
    waitUntil([&] { return turnplate().RemainingCount() == 2; }, "the day's count");

    // The optional tells an answer with an empty list from no answer yet.
    std::optional<std::vector<cs_new_turnplate_record>> records;
    turnplate().Record([&](const Verdict& verdict, const std::vector<cs_new_turnplate_record>& list) {
        ASSERT_TRUE(verdict.done());
        records = list;
    });
    waitUntil([&] { return records.has_value(); }, "the server's wins");
    ASSERT_FALSE(records->empty());
    // The server appends wins, so the player's own, just made, is the last.
    EXPECT_EQ(records->back().player_name, held().state.player_info.name);
    EXPECT_EQ(records->back().reward_id, row->reward_id);
}

TEST_F(Turnplate, ALotteryWhenNoneIsLeftIsRefusedInWordsAndNotSent) {
    logIn();
    setUsed(3);
    std::optional<Verdict> answer;
    // The refusal comes through the same callback as an answer would, so a caller has one place to
    // handle both.
    turnplate().Lottery([&](const Verdict& verdict, const cs_new_turnplate_response&) { answer = verdict; });
    waitUntil([&] { return answer.has_value(); }, "the refusal");
    ASSERT_TRUE(answer->refused());
    EXPECT_EQ(refusalKey(answer->refusal()), "ui_failTips_not_times");
    EXPECT_EQ(server.requestCount(cs_request_type::new_turnplate_lottery), 0);
    EXPECT_TRUE(turnplate().RecordDatas().empty());
}

// The ring's row names a win; one without a row cannot be listed, but the caller still has the answer to show.
TEST_F(Turnplate, APrizeWithoutARowIsNotListedButStillAnswered) {
    // Takes the place of the server's own lottery with an answer that is valid in form but whose
    // group has no row in the table.
    server.serve<cs_request_type::new_turnplate_lottery>(
        [](localserver::Player&) { return cs_new_turnplate_response{.group_id = 999999, .group_index = 1}; });
    logIn();
    std::optional<bool> answer;
    turnplate().Lottery([&](const Verdict& verdict, const cs_new_turnplate_response&) { answer = verdict.done(); });
    waitUntil([&] { return answer.has_value(); }, "the lottery's answer");
    // Compared as an optional, this needs both that the callback ran and that its verdict was
    // done.
    EXPECT_EQ(answer, true);
    EXPECT_TRUE(turnplate().RecordDatas().empty());
    EXPECT_TRUE(turnplate().Records().empty());
}

TEST_F(Turnplate, TheBotsWinsFillTheServersList) {
    server.moveTo("daily reset", "reset");
    logIn();
    std::optional<std::vector<cs_new_turnplate_record>> records;
    turnplate().Record([&](const Verdict&, const std::vector<cs_new_turnplate_record>& list) { records = list; });
    waitUntil([&] { return records.has_value(); }, "the server's wins");
    ASSERT_FALSE(records->empty());
    // The player has not spun here, and the front holds the oldest win, so the name there must be
    // another's.
    EXPECT_NE(records->front().player_name, held().state.player_info.name);
}

TEST_F(Turnplate, AnAnnouncementNamesTheWinnerAndTheRewardWithoutTheCount) {
    cs_world_msg message{.type = cs_worldMsg_type::new_turnplate,
                         .content = "ui_turnplate_msg",
                         .values = {{"Aldric", false}, {"1", false}, {"121", false}, {"5", false}}};
    // The message is rewritten in place: the four values, the winner, the reward's type, its id
    // and its count, shrink to two, the winner and the reward's name. Type 1 and id 121 become one
    // name, and the count of 5 is dropped.
    NewTurnplate::WorldMsg(message);
    ASSERT_EQ(message.values.size(), 2u);
    EXPECT_EQ(message.values[0].value, "Aldric");
    // The flags differ on purpose: the player's name is to be shown as it stands, while the
    // reward's name is marked for parsing.
    EXPECT_FALSE(message.values[0].need_parse);
    EXPECT_EQ(message.values[1].value, RwdUtil::GetName(1, 121));
    EXPECT_TRUE(message.values[1].need_parse);
    EXPECT_EQ(message.content, "ui_turnplate_msg");
}

}  // namespace
}  // namespace legions
