/*
 * Plays the bracket against the local server and checks what the server itself draws, fights,
 * charges and pays. The clock is moved to a named phase before login, and the match list is
 * requested afresh after each move, as a list already held is a copy of the earlier phase. Bets go
 * out as raw requests, past the client's own checks, so that the refusals seen here are the
 * server's.
 */
#include <set>

#include "localserver/world/world.h"
#include "modes/bracket/bracket_state.h"
#include "player/state/operation.h"
#include "protocol/messages/snapshot.h"
#include "support/game/journey.h"

namespace legions {
namespace {

constexpr uint16_t kStake = 2380;

class BracketServerTest : public Journey {
protected:
    // The client's view of the bracket, which learns of a bet by push; the server's own record is
    // read through server.player().state.
    static RichManPKState& bracket() { return player().feature<RichManPKState>(); }

    cs_rich_man_pk_clash_l clashes() {
        cs_rich_man_pk_clash_l answer;
        request<cs_request_type::rich_man_pk_get_clash_list>(
            {}, [&](const Verdict& verdict, const cs_rich_man_pk_clash_l& list) {
                EXPECT_TRUE(verdict.done());
                answer = list;
            });
        settle();
        return answer;
    }

    // Keeps the order of the server's list, which the tests rely on when they pair matches by
    // index.
    static std::vector<cs_rich_man_pk_clash> ofRound(const cs_rich_man_pk_clash_l& list, uint8_t round) {
        std::vector<cs_rich_man_pk_clash> matches;
        for (const cs_rich_man_pk_clash& clash : list.clash_l)
            if (clash.circle == round) matches.push_back(clash);
        return matches;
    }

    // Stays ok unless the verdict is a refusal; a refusal that carries no error code is given one
    // here, so that it cannot be taken for an accepted bet.
    cs_error bet(uint8_t circle, uint32_t playerId) {
        cs_error answer = cs_error::ok;
        request<cs_request_type::rich_man_pk_bet>(
            {.circle = circle, .bet_player_id = playerId}, [&](const Verdict& verdict) {
                if (verdict.refused())
                    answer = verdict.refusal().error().value_or(cs_error::COMMON_TIPS_invalid_request);
            });
        settle();
        return answer;
    }
};

TEST_F(BracketServerTest, EachRoundIsFoughtAtItsCloseAndItsWinnersMeetInTheNext) {
    server.moveTo("bracket", "round 1 bets");
    logIn();
    const auto drawn = clashes();
    const auto preliminaries = ofRound(drawn, 1);
    ASSERT_EQ(preliminaries.size(), 8u);
    std::set<uint32_t> contenders;
    for (const cs_rich_man_pk_clash& clash : preliminaries) {
        EXPECT_EQ(clash.win, 0u);
        contenders.insert({clash.rich_player_1.player_id.id, clash.rich_player_2.player_id.id});
    }
    // Eight matches of two make 16 distinct ids only if nobody is drawn twice.
    EXPECT_EQ(contenders.size(), 16u);
    EXPECT_TRUE(ofRound(drawn, 2).empty());
    server.moveTo("bracket", "round 1 close");
    const auto fought = clashes();
    const auto quarterFinals = ofRound(fought, 2);
    const auto played = ofRound(fought, 1);
    ASSERT_EQ(quarterFinals.size(), 4u);
    // Neighbouring matches feed one quarter-final: index 0 takes the winners of matches 0 and 1,
    // index 3 those of 6 and 7. The place the server sends counts from 1, hence pos + 1.
    for (size_t pos = 0; pos < 4; ++pos) {
        const cs_rich_man_pk_clash& first = played[2 * pos];
        const cs_rich_man_pk_clash& second = played[2 * pos + 1];
        EXPECT_NE(first.replay_id, 0u);
        EXPECT_EQ(quarterFinals[pos].rich_player_1.player_id.id, first.win);
        EXPECT_EQ(quarterFinals[pos].rich_player_2.player_id.id, second.win);
        EXPECT_EQ(quarterFinals[pos].pos, pos + 1);
    }
    server.moveTo("bracket", "round 4 close");
    const auto final = ofRound(clashes(), 4);
    ASSERT_EQ(final.size(), 1u);
    EXPECT_NE(final[0].win, 0u);
}

TEST_F(BracketServerTest, ABetTakesTheStakeOnceAndAWonOnePaysByMail) {
    server.moveTo("bracket", "round 2 bets");
    server.player().state.items.push_back({.id = kStake, .count = 2});
    logIn();
    EXPECT_EQ(bet(1, ofRound(clashes(), 1)[0].rich_player_1.player_id.id), cs_error::rich_circle_timeout);
    // Copied before the bet, so its bet_cnt is the old count that the list fetched afterwards must
    // exceed by one.
    const cs_rich_man_pk_clash match = ofRound(clashes(), 2)[0];
    ASSERT_EQ(bet(2, match.rich_player_1.player_id.id), cs_error::ok);
    EXPECT_TRUE(bracket().isBet(2, match.rich_player_1.player_id.id)) << "pushed";
    EXPECT_EQ(ofRound(clashes(), 2)[0].rich_player_1.bet_cnt, match.rich_player_1.bet_cnt + 1);
    EXPECT_NE(bet(2, match.rich_player_2.player_id.id), cs_error::ok) << "one live bet at a time";
    const auto stakes = std::ranges::find(server.player().state.items, kStake, &cs_item::id);
    ASSERT_NE(stakes, server.player().state.items.end());
    // Two stakes less the one accepted bet leave one: neither the late bet on round 1 nor the
    // second bet in round 2 was charged.
    EXPECT_EQ(stakes->count, 1u);
    const size_t mails = server.player().state.mails.mails.size();
    server.moveTo("bracket", "round 2 close");
    // The test does not fix who wins, so the expected number of winning mails follows the result:
    // one if the chosen contender won, otherwise none.
    const bool won = ofRound(clashes(), 2)[0].win == match.rich_player_1.player_id.id;
    const auto& after = server.player().state.mails.mails;
    const auto paid = std::ranges::count(after, std::string("sysMail_title_rich_bet_win"), &cs_mail::title);
    EXPECT_EQ(paid, won ? 1 : 0);
    // A lower bound, as other mails may arrive at the close too.
    EXPECT_GE(after.size(), mails + paid);
}

}  // namespace
}  // namespace legions
