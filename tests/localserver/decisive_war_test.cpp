/*
 * Drives the decisive war through a client's requests and compares the answers and pushes with the
 * state that the server keeps. The fixture moves the schedule to a phase before the login, then
 * looks, joins and takes part in that order. Most tests build on this path, from the snapshot at
 * login to the claim of the rewards, while others read the world directly, for the schedule's
 * clock and for the bots on the fields. The pushes heard add up over a test and reading them does
 * not empty the list, so a test takes the last one or compares counts.
 */
#include "localserver/features/wars/decisive_war.h"

#include <gmock/gmock.h>

#include "localserver/features/battle/line_ups.h"
#include "localserver/features/player/progress.h"
#include "support/server/bare_client.h"
#include "support/server/copied_tables.h"
#include "tables/rows.h"

namespace legions::localserver {
namespace {

using Request = cs_request_type;
using Push = cs_s_push_type;

/// A player of the world, told of the decisive war's campaign at login.
class DecisiveWar : public testing::Test {
public:
    // The phase is set before the login, so that the snapshot taken at login already shows it. A
    // later move reaches the client as a push and leaves that snapshot as it was.
    void logInAt(const std::string& phase) {
        server.moveTo("decisive war", phase);
        client.logIn();
    }

    /// Looks at the campaign, joins a camp and goes into a field.
    cs_jueZhan_rival_info fightOn(uint8_t field, bool fully = false) {
        // The campaign is 1 and the camp is always 1, so the rival comes from camp 2 and the
        // player's own camp is the first entry of a field's camps. A second call in one test would
        // fail at the join, which is refused to a player who already has a camp.
        client.ask<Request::jueZhan_info>({1});
        client.ask<Request::jueZhan_join>({1, 1});
        return client.ask<Request::jueZhan_participate>({field, fully});
    }

    // A copy of the part as it stands now: call it again after each request, since a kept one does
    // not follow the server.
    cs_jueZhan_player_info part() { return server.player().state.jueZhan_info; }

    // Declared before the client, which is built on it and so must also be destroyed before it.
    TestServer server;
    BareClient client{server};
};

TEST_F(DecisiveWar, TheSnapshotListsTheCampaignsAndTheFirstsInfoHasBothCampsOnEveryField) {
    client.logIn();
    EXPECT_THAT(client.snapshot().jueZhan_list.id_list, testing::ElementsAre(1, 2));
    EXPECT_EQ(client.snapshot().jueZhan_info.jueZhan_id, 1) << "every player is in the first campaign";

    const cs_jueZhan campaign = client.ask<Request::jueZhan_info>({1});
    EXPECT_EQ(campaign.id, 1);
    ASSERT_EQ(campaign.camps.size(), 2u);
    EXPECT_EQ(campaign.camps[0].id, 1);
    EXPECT_EQ(campaign.camps[1].id, 2);
    EXPECT_EQ(campaign.camps[0].join_num + campaign.camps[1].join_num, 56u) << "the bots share the camps";
    ASSERT_EQ(campaign.battlefields.size(), 3u);
    for (uint8_t index = 0; index < 3; ++index) {
        const cs_jueZhan_battlefield& field = campaign.battlefields[index];
        EXPECT_EQ(field.id, index + 1);
        ASSERT_EQ(field.camps_info.size(), 2u) << int{field.id};
        EXPECT_EQ(field.camps_info[0].camp_id, 1);
        EXPECT_EQ(field.camps_info[1].camp_id, 2);
    }
    // The list holds campaigns 1 and 2, so 9 names none, and the request is refused instead of
    // being answered with an empty campaign.
    EXPECT_EQ(client.ask(Request::jueZhan_info, codec::encode(cs_uint8{9})), cs_error::COMMON_TIPS_invalid_request);
}

TEST_F(DecisiveWar, TheScheduleOpensPausesAndClosesTheWarAndTellsEveryChange) {
    logInAt("fight");
    EXPECT_EQ(client.snapshot().jueZhan_list.state, cs_jueZhan_state::open);
    EXPECT_GT(client.snapshot().jueZhan_list.timer.dur, 0u) << "until the truce";

    const struct {
        const char* phase;
        cs_jueZhan_state state;
    } phases[] = {
        {"truce", cs_jueZhan_state::truce}, {"fight", cs_jueZhan_state::open}, {"close", cs_jueZhan_state::close}};
    // The war is in its fight at the login, so each step of this order is a real change of state:
    // open to truce, to open, to close.
    for (const auto& [phase, state] : phases) {
        server.moveTo("decisive war", phase);
        const auto heard = client.heard<Push::jueZhan_mgr_update>();
        ASSERT_FALSE(heard.empty()) << phase;
        EXPECT_EQ(heard.back().state, state) << phase;
    }
}

/// The war's state at a time of a day from the start's, as the schedule has left it.
cs_jueZhan_state stateOn(TestServer& server, int day, int hour, int minute) {
    // The server starts at noon, so twelve hours less give the midnight that begins day 0. Day 2
    // at 9:59 is then 2 * 86400 + 35940 = 208740 seconds after that midnight.
    const uint32_t midnight = TestServer::kStartTime - 12 * 3600;
    server.world().advanceTo(midnight + static_cast<uint32_t>(day * 86400 + hour * 3600 + minute * 60));
    return decisiveWarOf(server.world()).mgr.state;
}

// A truce within a fight span pauses the war, which fights on after it until the span ends; one that runs to 24:00
// closes at midnight, and the next open day opens again.
TEST(DecisiveWarSchedule, ATruceWithinAFightPausesItAndTheWarClosesWhereTheSpansEnd) {
    using Var = E_g_global_var;
    // The spans are changed in a copy of the tables, and before the server is made from its path,
    // so that the schedule is built from them.
    const CopiedTables tables;
    tables.spoil("g_global_var", "val_string", std::string("10:00-24:00"),
                 {"id", static_cast<int64_t>(Var::jueZhan_daily_fight_time)});
    tables.spoil("g_global_var", "val_string", std::string("12:00-13:00"),
                 {"id", static_cast<int64_t>(Var::jueZhan_daily_truce_time)});
    tables.spoil("g_global_var", "val_string", std::string("3|5"),
                 {"id", static_cast<int64_t>(Var::jueZhan_open_week)});
    TestServer server(tables.path());
    using enum cs_jueZhan_state;
    // One server runs through all the rows, so they must stay in rising order of time. A span's
    // first minute already belongs to it: 12:00 is truce, 13:00 is open again, and 0:00 after a
    // fight until 24:00 is closed.
    const struct {
        int day, hour, minute;
        cs_jueZhan_state state;
    } times[] = {
        {0, 12, 30, truce}, {0, 13, 30, open},  {0, 23, 59, open},  // Wednesday
        {1, 0, 1, close},   {1, 10, 30, close},                     // Thursday, no day of the war
        {2, 9, 59, close},  {2, 10, 0, open},   {2, 12, 0, truce}, {2, 13, 0, open}, {2, 23, 30, open},  // Friday
        {3, 0, 0, close},                                                                                // Saturday
    };
    for (const auto& [day, hour, minute, state] : times)
        EXPECT_EQ(stateOn(server, day, hour, minute), state) << fmt::format("day {} at {}:{:02}", day, hour, minute);
}

// The double score holds both ends of its span to the second, as the client that shows it reads the span.
TEST_F(DecisiveWar, BattlesScoreDoubleFromTheFirstToTheLastSecondOfTheSpan) {
    const uint32_t midnight = TestServer::kStartTime - 12 * 3600;
    // The span runs from 20:00:00 to 21:00:00 with both ends inside, so 75600 seconds into the day
    // still score double and 75601 do not. A half-open comparison would fail on the third pair.
    const std::pair<int, bool> seconds[] = {
        {20 * 3600 - 1, false}, {20 * 3600, true}, {21 * 3600, true}, {21 * 3600 + 1, false}};
    for (const auto& [second, doubled] : seconds) {
        server.world().setTime(midnight + static_cast<uint32_t>(second));
        EXPECT_EQ(isDoubleTime(server.world()), doubled) << second << " s into the day";
    }
}

TEST_F(DecisiveWar, TheDayMovesOnAtMidnight) {
    logInAt("close");
    const uint8_t today = client.snapshot().jueZhan_list.cur_day;
    EXPECT_GE(today, 1);
    server.moveTo("decisive war days", "midnight");
    const auto heard = client.heard<Push::jueZhan_mgr_update>();
    ASSERT_FALSE(heard.empty());
    // The days of the war count from 1 to 7 and then start over: day 3 is followed by 4, and day 7
    // by 1.
    EXPECT_EQ(heard.back().cur_day, today == 7 ? 1 : today + 1);
}

TEST_F(DecisiveWar, APlayerJoinsOneCampOnceWhileTheWarIsOpen) {
    logInAt("truce");
    client.ask<Request::jueZhan_info>({1});
    EXPECT_EQ(client.ask(Request::jueZhan_join, codec::encode(cs_uint16_double{1, 1})),
              cs_error::COMMON_TIPS_invalid_request)
        << "in a truce";

    server.moveTo("decisive war", "fight");
    EXPECT_EQ(client.ask(Request::jueZhan_join, codec::encode(cs_uint16_double{1, 3})),
              cs_error::COMMON_TIPS_invalid_request)
        << "no such camp";
    // 257 is 256 + 1, so cut to 8 bits it would pass for campaign 1. The ids must be checked at
    // their full width before they are narrowed.
    EXPECT_EQ(client.ask(Request::jueZhan_join, codec::encode(cs_uint16_double{257, 2})),
              cs_error::COMMON_TIPS_invalid_request)
        << "no campaign, whatever its last 8 bits name";
    for (const cs_uint16_double wide : {cs_uint16_double{257, 1}, cs_uint16_double{1, 257}})
        EXPECT_EQ(client.ask(Request::jueZhan_battlefield_ranks, codec::encode(wide)),
                  cs_error::COMMON_TIPS_invalid_request)
            << wide.value1 << ", " << wide.value2 << ": no campaign or field, whatever 8 bits of it name";
    // The refused joins before this one must have left the player without a camp, or this one
    // would be refused too.
    client.ask<Request::jueZhan_join>({1, 2});
    EXPECT_EQ(client.heard<Push::jueZhan_player_update>().back().camp_id, 2);
    const auto messages = client.heard<Push::jueZhan_msg>();
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages.back().type, static_cast<uint8_t>(E_g_jueZhan_msg::jueZhan_msg_join_camp));
    EXPECT_EQ(messages.back().player_id.id, server.player().id());
    EXPECT_EQ(client.ask(Request::jueZhan_join, codec::encode(cs_uint16_double{1, 1})),
              cs_error::COMMON_TIPS_invalid_request)
        << "already in a camp";
}

TEST_F(DecisiveWar, APartSpendsEnergyAndARetreatPunishes) {
    logInAt("fight");
    // Read before the part begins, since the cost is checked as a difference: a part taken fully
    // costs 2.
    const float energy = energyOf(server.player(), E_g_energy_type::jueZhan);
    const cs_jueZhan_rival_info rival = fightOn(2, true);
    EXPECT_NE(rival.type, cs_juezhan_rival_type::npc) << "the other camp has bots";
    EXPECT_NE(server.world().findPlayerById(rival.player_info.player_id), nullptr);
    EXPECT_EQ(server.world().findPlayerById(rival.player_info.player_id)->state.jueZhan_info.camp_id, 2);
    EXPECT_FLOAT_EQ(energyOf(server.player(), E_g_energy_type::jueZhan), energy - 2);
    EXPECT_EQ(part().battlefield_id, 2);
    EXPECT_TRUE(part().is_fully);
    EXPECT_EQ(part().battle_timer.dur, 1800u);
    const auto fields = client.heard<Push::jueZhan_battlefield_update>();
    ASSERT_FALSE(fields.empty());
    EXPECT_EQ(fields.back().battlefield.id, 2);
    // Camp 1 counts the player alone, as no time has passed in which bots could take the field.
    EXPECT_EQ(fields.back().battlefield.camps_info[0].join_num, 1u);
    EXPECT_EQ(client.ask(Request::jueZhan_participate, codec::encode(cs_uint8_double{1, 0})),
              cs_error::COMMON_TIPS_invalid_request)
        << "already fighting";

    // A retreat frees the field at once but sets a punishment of 300 seconds. The same request is
    // thus refused before it for the part still running, and after it for the punishment.
    client.ask<Request::jueZhan_retreat>();
    EXPECT_EQ(part().battlefield_id, 0);
    EXPECT_EQ(part().punishment_timer.dur, 300u);
    EXPECT_EQ(client.ask(Request::jueZhan_participate, codec::encode(cs_uint8_double{1, 0})),
              cs_error::COMMON_TIPS_invalid_request)
        << "punished";
}

TEST_F(DecisiveWar, AProvokerCountsOnHisField) {
    logInAt("fight");
    fightOn(1);
    client.ask<Request::jueZhan_provoke>();
    EXPECT_TRUE(part().is_provoked);
    EXPECT_EQ(client.heard<Push::jueZhan_battlefield_update>().back().battlefield.camps_info[0].provoked_num, 1u);
    // A second provocation is refused, so one player cannot raise the camp's count twice and a
    // single cancel brings it back to 0.
    EXPECT_EQ(client.ask(Request::jueZhan_provoke), cs_error::COMMON_TIPS_invalid_request) << "twice";
    client.ask<Request::jueZhan_cancel_provoke>();
    EXPECT_FALSE(part().is_provoked);
    EXPECT_EQ(client.heard<Push::jueZhan_battlefield_update>().back().battlefield.camps_info[0].provoked_num, 0u);
}

TEST_F(DecisiveWar, BotsFightWhileTheWarIsOpenAndThoseWhoLookHearIt) {
    logInAt("fight");
    // Asking for the campaign makes this client one of those who look at it, who are told of the
    // bots' battles.
    client.ask<Request::jueZhan_info>({1});
    server.world().advance(60);
    const auto fields = client.heard<Push::jueZhan_battlefield_update>();
    // 60 seconds at one battle every five give 60 / 5 = 12 updates at the least; bots that come
    // and go add more.
    EXPECT_GE(fields.size(), 12u) << "a battle every five seconds, and a bot taking or leaving its field";
    const auto messages = client.heard<Push::jueZhan_msg>();
    EXPECT_FALSE(messages.empty());

    const cs_jueZhan_battlefield_rank ranks = client.ask<Request::jueZhan_battlefield_ranks>({1, 1});
    ASSERT_FALSE(ranks.ranks.empty());
    ASSERT_EQ(ranks.ranks.back().camps_rank.size(), 2u);
    for (const cs_jueZhan_camp_rank& camp : ranks.ranks.back().camps_rank) {
        EXPECT_LE(camp.ranks.size(), 5u);
        // Starts at the second place, as each is compared with the one before it. Equal scores are
        // allowed, but the ranks still count up without a gap.
        for (size_t place = 1; place < camp.ranks.size(); ++place) {
            EXPECT_GE(camp.ranks[place - 1].score, camp.ranks[place].score);
            EXPECT_EQ(camp.ranks[place].rank, place + 1);
        }
    }

    server.moveTo("decisive war", "close");
    client.heard<Push::jueZhan_battlefield_update>();
    // Updates from the open war stay in the list, so silence shows as a count that does not grow,
    // not as an empty list.
    const size_t before = client.heard<Push::jueZhan_battlefield_update>().size();
    server.world().advance(60);
    EXPECT_EQ(client.heard<Push::jueZhan_battlefield_update>().size(), before) << "no battles while closed";
}

TEST_F(DecisiveWar, AFieldCountsTheBotsThatFightOnIt) {
    logInAt("fight");
    server.world().advance(600);
    uint32_t standing = 0;
    for (uint8_t fieldId = 1; fieldId <= 3; ++fieldId) {
        const cs_jueZhan_battlefield& field = fieldOf(server.world(), 1, fieldId);
        for (const cs_jueZhan_battlefield_camp& camp : field.camps_info) {
            // Bots alone are counted, which is enough because the logged-in player never joins a
            // field here. Both the field and the camp must match, since the two camps share each
            // field.
            const auto onIt = std::ranges::count_if(server.world().bots(), [&](const Player* bot) {
                const cs_jueZhan_player_info& part = bot->state.jueZhan_info;
                return part.battlefield_id == fieldId && part.camp_id == camp.camp_id;
            });
            EXPECT_EQ(camp.join_num, static_cast<uint32_t>(onIt))
                << "field " << int(fieldId) << ", camp " << int(camp.camp_id);
            standing += camp.join_num;
        }
    }
    // Without this the counts above would also agree if no bot had ever taken a field, as 0 equals
    // 0.
    EXPECT_GT(standing, 0u) << "bots stand on the fields while they fight";
}

TEST_F(DecisiveWar, TheCampRanksComeAPageAtATime) {
    logInAt("fight");
    client.ask<Request::jueZhan_info>({1});
    server.world().advance(120);
    const cs_jueZhan_rank first = client.ask<Request::jueZhan_ranks>({.jueZhan_id = 1, .camp_id = 1, .page = 1});
    // A page holds 20 places, so the 28 bots of a camp fill the first and leave 8 for the second,
    // which begins at rank 21.
    ASSERT_EQ(first.ranks.size(), 20u);
    EXPECT_TRUE(first.exists_next);
    EXPECT_EQ(first.mine_rank, 0) << "not in the camp";
    EXPECT_EQ(first.ranks.front().rank, 1) << "the first page is page 1, as the leaderboard asks";
    const cs_jueZhan_rank second = client.ask<Request::jueZhan_ranks>({.jueZhan_id = 1, .camp_id = 1, .page = 2});
    EXPECT_EQ(second.ranks.size(), 8u) << "28 bots in a camp";
    EXPECT_FALSE(second.exists_next);
    EXPECT_EQ(second.ranks.front().rank, 21);
    // The order must hold across the pages too: rank 20 scores no less than rank 21.
    EXPECT_GE(first.ranks.back().score, second.ranks.front().score);
}

TEST_F(DecisiveWar, RewardsAreClaimedOnlyWhenTheyWait) {
    logInAt("fight");
    // To look at the rewards when none wait is answered with an empty list; only the claim is an
    // error.
    EXPECT_TRUE(client.ask<Request::jueZhan_battle_reward_show>().rwds.empty());
    EXPECT_EQ(client.ask(Request::jueZhan_battle_reward_get), cs_error::COMMON_TIPS_invalid_request);
}

TEST_F(DecisiveWar, TheFirstBattleIsWatchedAndTheRestAreFoughtUntilThePartEnds) {
    logInAt("fight");
    EXPECT_EQ(client.ask(Request::jueZhan_battle_start, codec::encode(cs_jueZhan_battle_start{})),
              cs_error::COMMON_TIPS_invalid_request)
        << "on no field";
    fightOn(1);
    const cs_ba lineUp = offensiveLineUp(server.player());
    const cs_jueZhan_battle_info first = client.ask<Request::jueZhan_battle_start>({.battleArray = lineUp});
    EXPECT_EQ(first.info.bf_info.battle_type, idOf(E_g_battle_type::juezhan));
    EXPECT_FALSE(first.info.bf_info.def_player.legions.empty());
    EXPECT_EQ(client.ask(Request::jueZhan_battle_start, codec::encode(cs_jueZhan_battle_start{.battleArray = lineUp})),
              cs_error::COMMON_TIPS_invalid_request)
        << "a part starts once";
    // One result and one report are already here, with no time passed since the start: the first
    // battle is fought within the request itself.
    ASSERT_EQ(client.heard<Push::juezhan_battele_result>().size(), 1u);
    ASSERT_EQ(client.heard<Push::jueZhan_report_add>().size(), 1u);
    EXPECT_NE(client.heard<Push::jueZhan_report_add>().back().replay_id, 0u) << "kept to be watched again";

    // Won battles go on a battle's span apart until a loss, the tenth win or the time on the field ends the part.
    server.world().advance(part().battle_timer.dur + 1.0);
    EXPECT_TRUE(part().is_rwds);
    const cs_jueZhan_rwds rewards = client.ask<Request::jueZhan_battle_reward_show>();
    ASSERT_FALSE(rewards.rwds.empty());
    EXPECT_EQ(rewards.rwds.size(), client.heard<Push::juezhan_battele_result>().size());
    // The last battle is left out, as it alone may be a loss. Adding 1 on the left, instead of
    // taking 1 from the unsigned size, keeps the bound from wrapping on an empty list.
    for (size_t battle = 0; battle + 1 < rewards.rwds.size(); ++battle)
        EXPECT_EQ(rewards.rwds[battle].result, cs_jueZhan_battle_type::win) << "only a loss ends the series early";
    // Only the wins are summed, so a loss may carry a score in its reward without its counting
    // towards the part's.
    float won = 0;
    for (const cs_jueZhan_reward& reward : rewards.rwds)
        if (reward.result == cs_jueZhan_battle_type::win) won += reward.score;
    EXPECT_EQ(part().score, static_cast<uint32_t>(won));

    const uint32_t medals = server.player().state.jueZhan_coin;
    client.ask<Request::jueZhan_battle_reward_get>();
    EXPECT_FALSE(part().is_rwds);
    EXPECT_EQ(part().battlefield_id, 0);
    // At least the score won is paid in medals; the bound is a lower one, so rewards that pay more
    // on top still pass.
    EXPECT_GE(server.player().state.jueZhan_coin, medals + static_cast<uint32_t>(won));
    EXPECT_TRUE(client.ask<Request::jueZhan_battle_reward_show>().rwds.empty());
}

}  // namespace
}  // namespace legions::localserver
