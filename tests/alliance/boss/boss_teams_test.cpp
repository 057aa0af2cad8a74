/*
 * Plays the boss teams through the player's AllianceBossState, with no window open, and compares
 * what it answers with the records of the local server. The fixture's helpers each send a request,
 * let it settle and hand back the result, so the tests read as plain steps: log in during an
 * opening, make or join a team, wait for the bots, start, fight, leave. A refusal by the client's
 * own check and an error code from the server are kept apart in Outcome. Several tests change the
 * server's records directly; such a change reaches the client by a push or a new login.
 */
#include <functional>
#include <optional>

#include "alliance/activities/boss/boss_open_time.h"
#include "alliance/boss/boss_journey.h"
#include "alliance/state/alliance_home.h"
#include "battle/formation/arrays/battle_arrays.h"
#include "localserver/features/player/progress.h"
#include "player/rewards/rwd_util.h"
#include "player/state/operation.h"
#include "protocol/codec/streams.h"
#include "social/contacts/social_state.h"

namespace legions {
namespace {

using Status = cs_alliance_boss_team_status;
using Battle = cs_alliance_boss_team_member_battle_status;

// The helpers that return a value report trouble with EXPECT or ADD_FAILURE, since ASSERT needs a
// function returning void. In waitForTheBots() and fight() a failed ASSERT leaves the helper but
// not the test that called it.
class BossTeamJourney : public AllianceBossJourney {
protected:
    /// The teams that the server lists for the boss type, or its code.
    std::optional<cs_alliance_boss_team_list> listed(uint8_t type = 1) {
        // Filled by the callback through a reference, so the answer has to arrive within settle(),
        // before this function returns. It stays empty after a refusal.
        std::optional<cs_alliance_boss_team_list> list;
        // The form return void(...) lets the callback assign and leave in one statement.
        boss().teamList(type, [&](const Verdict& verdict, const cs_alliance_boss_team_list& teams) {
            if (verdict.done()) return void(list = teams);
            ADD_FAILURE() << "refused: " << verdict.refusal().code();
        });
        settle();
        return list;
    }

    // Makes him captain of a new team. If no answer comes at all, the result is an error code, so
    // a comparison with ok fails instead of reading an empty optional.
    cs_error create(uint8_t type = 1) {
        Outcome outcome;
        boss().teamCreate(type, outcome.answered());
        settle();
        // The streamed text is evaluated only when the expectation fails, and then there is a
        // refusal to dereference.
        EXPECT_FALSE(outcome.refusal.has_value()) << *outcome.refusal;
        return outcome.answer.value_or(cs_error::COMMON_TIPS_invalid_request);
    }

    /// Until the bots have gathered and readied for his team.
    void waitForTheBots() {
        // Each two seconds one joins, and readies a second later.
        const size_t needed = AllianceBossState::startBattleNeedMemberCnt();
        // With three members needed this waits 2 * 2 + 1.5 = 5.5 seconds: the second bot joins at
        // 4 and is ready at 5, which leaves half a second to spare.
        wait(2.0f * static_cast<float>(needed - 1) + 1.5f);
        ASSERT_TRUE(boss().inTeam());
        ASSERT_EQ(boss().team()->members().size(), needed);
        const auto& members = boss().team()->members();
        // The search begins at the second member: the captain stands first and need not be ready.
        ASSERT_TRUE(std::all_of(members.begin() + 1, members.end(), [](const auto& m) { return m.is_ready != 0; }));
    }

    // Unlike create(), it hands back an empty optional when the server has not answered; that too
    // fails a comparison with ok.
    std::optional<cs_error> start() {
        Outcome outcome;
        boss().teamBattleStart(outcome.answered());
        settle();
        EXPECT_FALSE(outcome.refusal.has_value()) << *outcome.refusal;
        return outcome.answer;
    }

    // Looks him up in the client's team on each call, so that a test reads his latest stars and
    // battle status. It throws because a function returning a reference has nothing to return when
    // he is missing.
    const cs_alliance_boss_team_member& mine() {
        for (const auto& member : boss().team()->members())
            if (member.player_id == player().playerId()) return member;
        throw std::logic_error("not in the team");
    }

    /// His own battle, reported with that outcome and those stars without playing it.
    void fight(cs_battle_result_type outcome, uint8_t stars) {
        // The battle must be begun and accepted before its result is sent, and the status must
        // already be battle, with the boss side received; otherwise battleStart is refused.
        std::optional<Verdict> began;
        boss().battleStart(BattleArrays::current().BAOffensive(),
                           [&](const Verdict& verdict, const cs_battle_field_info&) { began = verdict; });
        settle();
        ASSERT_TRUE(began.has_value() && began->done());
        std::optional<cs_error> answer;
        // The result goes out as a bare request, since no battle is played that would report it.
        request<cs_request_type::alliance_boss_battle_result>(
            {.type = outcome, .star = stars},
            [&](const Verdict& verdict) { answer = verdict.done() ? cs_error::ok : *verdict.refusal().error(); });
        settle();
        ASSERT_EQ(answer, cs_error::ok);
    }
};

// Listing twice must not make new teams, and joining must put him last in the first one, as a
// plain member. From then on the list, a kick and the call to arms are each refused for a reason
// of their own.
TEST_F(BossTeamJourney, TheListShowsTeamsOfBotsThatWaitForTheBoss) {
    logInDuringTheOpening();
    using Convene = AllianceBossState::E_CanTeamConvene;
    EXPECT_EQ(boss().canTeamConvene(), Convene::NotInTeam);
    const auto list = listed();
    ASSERT_TRUE(list.has_value());
    ASSERT_EQ(list->l.size(), 2u);
    EXPECT_EQ(list->l[0].members.size(), 2u);
    EXPECT_EQ(list->l[1].members.size(), 3u);
    EXPECT_EQ(listed()->l.size(), 2u) << "asked again, the same teams";

    Outcome joined;
    // The first team has two members, so his joining makes three and is not refused for want of
    // room.
    boss().teamJoin(list->l[0].team_id, joined.answered());
    settle();
    ASSERT_EQ(joined.answer, cs_error::ok);
    ASSERT_TRUE(boss().inTeam()) << "the team push comes before the answer";
    EXPECT_EQ(boss().team()->members().back().player_id, player().playerId());
    EXPECT_FALSE(boss().isCaptain());
    EXPECT_EQ(boss().canTeamList(1), AllianceBossState::E_CanTeamList::AlreadyInTeam);
    EXPECT_EQ(boss().canTeamKick(boss().team()->captainPlayerId()), AllianceBossState::E_CanTeamKick::NotCaptain);
    EXPECT_EQ(boss().canTeamConvene(), Convene::NotCaptain) << "only the captain calls to arms";
}

// Both refusals must come from the server, so they are read from answer and not from refusal. The
// second team of the list serves for this, with its size and status set by hand.
TEST_F(BossTeamJourney, AFullOrStartedTeamTakesNobodyMore) {
    logInDuringTheOpening();
    const uint32_t teamId = listed()->l[1].team_id;
    struct Case {
        size_t members;
        Status status;
        cs_error expected;
    };
    // A copy and not a reference, because resize() may move the members and a refused join
    // replaces the records.
    const cs_alliance_boss_team_member spare = localserver::findBossTeam(serverBosses(), teamId)->members.back();
    for (const Case& c : {Case{5, Status::wait, cs_error::alliance_boss_team_already_max},
                          Case{3, Status::battle, cs_error::alliance_boss_team_is_ready}}) {
        // Found anew each time: a refused join puts back the teams as they were, in records of their own.
        cs_alliance_boss_team& team = *localserver::findBossTeam(serverBosses(), teamId);
        // The listed team has three members: the first case fills it to five with copies of the
        // spare one, the second cuts it back to three. The second team therefore has room, and its
        // status alone is the reason for the refusal.
        team.members.resize(c.members, spare);
        team.status = c.status;
        Outcome joined;
        boss().teamJoin(teamId, joined.answered());
        settle();
        EXPECT_EQ(joined.answer, c.expected) << c.members << " members, " << enumName(c.status);
        EXPECT_FALSE(boss().inTeam());
    }
    Outcome gone;
    boss().teamJoin(9999, gone.answered());
    settle();
    EXPECT_EQ(gone.answer, cs_error::alliance_boss_team_not_exist);
}

TEST_F(BossTeamJourney, OutsideAnOpeningOrInDebtNothingIsSent) {
    // The server starts at noon: the opening is moved an hour on, so that the start lies outside it.
    localserver::bossOpenTimeOf(serverAlliance()).time_hour1 = 13;
    logIn();
    using List = AllianceBossState::E_CanTeamList;
    using Join = AllianceBossState::E_CanTeamJoin;
    // The checks answer at once, without a request, so nothing has to settle between them.
    EXPECT_EQ(boss().canTeamList(1), List::Activity_boss_not_start);
    EXPECT_EQ(boss().canTeamJoin(1), Join::Activity_boss_not_start);
    EXPECT_EQ(boss().canTeamConvene(), AllianceBossState::E_CanTeamConvene::Activity_boss_not_start);
    EXPECT_EQ(boss().canTeamCreate(1), AllianceBossState::E_CanTeamCreate::Activity_boss_not_start);

    wait(0);
    localserver::World& world = server.world();
    // Ninety seconds past 13:00 the opening runs, so the closed hours no longer explain a refusal
    // and the debt is left as the reason.
    world.advanceTo(*localserver::nextTime(world, {.hour = 13, .minute = 0}, world.now()) + 90);
    serverAlliance().info.funds = -1;
    localserver::pushAllianceInfo(world, serverAlliance());
    // The clock has jumped by about an hour; logging in anew gives the client the present time and
    // the alliance's funds together.
    reconnect();
    EXPECT_EQ(boss().canTeamList(1), List::NotEnoughFunds);
    EXPECT_EQ(boss().canTeamJoin(1), Join::NotEnoughFunds);
    EXPECT_EQ(boss().canTeamCreate(1), AllianceBossState::E_CanTeamCreate::NotEnoughFunds);
}

// The whole course of a won battle: gathering, ready, battle, final, and the confirmation that
// takes him out of the team.
TEST_F(BossTeamJourney, BotsJoinAndReadyAndTheCaptainStartsTheBattles) {
    logInDuringTheOpening();
    ASSERT_EQ(create(), cs_error::ok);
    EXPECT_EQ(boss().canTeamBattleStart(), AllianceBossState::E_CanTeamBattleStart::NotFull);
    waitForTheBots();
    ASSERT_EQ(boss().canTeamBattleStart(), AllianceBossState::E_CanTeamBattleStart::OK)
        << "the captain need not declare himself ready";

    // Keeps the changes of status and not each update: a second update with the same status adds
    // nothing, so the list can be compared exactly at the end.
    std::vector<Status> seen;
    Owner listener;
    boss().eventUpdateTeam.subscribe(&listener, [&] {
        if (seen.empty() || seen.back() != boss().team()->status()) seen.push_back(boss().team()->status());
    });
    bool sideBeforeBattle = false;
    // Reads the last status noted, so a team update must have come before the boss side does. Had
    // the side come after the battle began, the last status would be battle and the flag false.
    boss().eventUpdateRemoteInfo.subscribe(&listener, [&] { sideBeforeBattle = seen.back() == Status::ready; });
    ASSERT_EQ(start(), cs_error::ok);
    EXPECT_EQ(boss().team()->status(), Status::ready);
    // The answer leaves the team at ready; the boss side and the change to battle follow within
    // these 4.5 seconds.
    wait(4.5f);
    ASSERT_EQ(boss().team()->status(), Status::battle);
    EXPECT_TRUE(sideBeforeBattle) << "the boss side comes between ready and battle";
    ASSERT_TRUE(boss().remotePlayerInfo().has_value());
    EXPECT_FALSE(boss().remotePlayerInfo()->legions.empty());
    EXPECT_EQ(boss().canReady(), AllianceBossState::E_CanReady::stateError);

    fight(cs_battle_result_type::off_win, 3);
    EXPECT_EQ(mine().star, 3);
    // The battle is counted on the server and in the client's own count alike.
    EXPECT_EQ(localserver::countersToday(server.player()).alliance_boss_times, 1);
    EXPECT_EQ(boss().currentTimesDaily(), 1u);
    EXPECT_EQ(boss().team()->status(), Status::battle) << "the bots still fight";

    // His own result does not end the team's battle: the status turns to final once the bots have
    // reported too.
    wait(20);
    ASSERT_EQ(boss().team()->status(), Status::final) << "the bots tell their stars";
    // Exact equality also shows that no status was skipped and none came twice.
    EXPECT_EQ(seen, (std::vector{Status::ready, Status::battle, Status::final}));
    EXPECT_TRUE(boss().team()->isWin()) << boss().team()->star() << " stars";
    EXPECT_FALSE(RwdUtil::IsEmpty(boss().team()->teamRewards()));

    std::optional<bool> confirmed;
    // After the final status, the same call that leaves a gathering team confirms the result.
    // Being optional, the flag tells a missing answer from a refused one, and both fail the
    // comparison.
    boss().teamEscape([&](const Verdict& verdict) { confirmed = verdict.done(); });
    settle();
    EXPECT_EQ(confirmed, true);
    EXPECT_FALSE(boss().inTeam());
}

TEST_F(BossTeamJourney, ALostBattleEarnsNoStarsAndTheTeamLoses) {
    logInDuringTheOpening();
    ASSERT_EQ(create(), cs_error::ok);
    waitForTheBots();
    ASSERT_EQ(start(), cs_error::ok);
    wait(4.5f);
    ASSERT_EQ(boss().team()->status(), Status::battle);
    // Two stars are reported along with the defeat, so the nought below shows that the server goes
    // by the outcome and drops the stars.
    fight(cs_battle_result_type::def_win, 2);
    EXPECT_EQ(mine().star, 0);
    EXPECT_EQ(mine().battle_status, Battle::failed);
    EXPECT_FALSE(AllianceBossTeam::inBattle(mine()));
}

TEST_F(BossTeamJourney, TheCaptainKicksAMemberAndDissolvesTheTeam) {
    logInDuringTheOpening();
    ASSERT_EQ(create(), cs_error::ok);
    waitForTheBots();
    // The last member is a bot, as the captain stands first. The id is copied, since the kick
    // removes the record it comes from.
    const uint32_t bot = boss().team()->members().back().player_id;
    Outcome kicked;
    boss().teamKick(bot, kicked.answered());
    settle();
    ASSERT_EQ(kicked.answer, cs_error::ok);
    EXPECT_FALSE(boss().team()->Exist(bot));
    EXPECT_EQ(boss().canTeamKick(bot), AllianceBossState::E_CanTeamKick::NotExist);

    // Noted before he leaves, because afterwards the client has no team to ask.
    const uint32_t teamId = boss().team()->teamId();
    std::optional<bool> left;
    boss().teamEscape([&](const Verdict& verdict) { left = verdict.done(); });
    settle();
    EXPECT_EQ(left, true);
    EXPECT_EQ(localserver::findBossTeam(serverBosses(), teamId), nullptr) << "the captain's leave dissolves it";
    EXPECT_EQ(localserver::bossTeamOf(serverBosses(), bot), nullptr);
}

// Walks through three states, no team, a team not yet ready, and a full team, and in each asks for
// what is still lacking. The client must refuse by itself, with the code of the table.
TEST_F(BossTeamJourney, WhatATeamOrAFightLacksStartsNothingAndSendsNothing) {
    logInDuringTheOpening();
    struct Case {
        const char* what;
        std::function<void(Answer)> ask;
        cs_request_type sent;
        const char* expected;
    };
    // Adapts battleStart, whose callback also receives the field's data, to the one-argument form
    // that the table uses.
    const auto fightWith = [](Answer done) {
        boss().battleStart(BattleArrays::current().BAOffensive(),
                           [done](const Verdict& verdict, const cs_battle_field_info&) { done(verdict); });
    };
    // Each row compares the number of requests before and after: a refusal with an unchanged count
    // was decided by the client. The outcome lives until the row ends, as its callback writes into
    // it.
    const auto cases = [&](std::initializer_list<Case> table) {
        for (const Case& c : table) {
            const int before = server.requestCount(c.sent);
            Outcome outcome;
            c.ask(outcome.answered());
            settle();
            EXPECT_EQ(outcome.refusal, c.expected) << c.what;
            EXPECT_EQ(server.requestCount(c.sent), before) << c.what << " was sent";
        }
    };
    // Taken while he is in no team, since the list is refused to a member of one.
    const uint32_t bot = listed()->l[0].members.front().player_id;
    cases({
        {"a kick", [&](Answer done) { boss().teamKick(bot, std::move(done)); },
         cs_request_type::alliance_boss_team_kick, "NotInTeam"},
        {"the team's start", [](Answer done) { boss().teamBattleStart(std::move(done)); },
         cs_request_type::alliance_boss_team_start, "NotInTeam"},
        {"his fight", fightWith, cs_request_type::alliance_boss_battle_start, "NotInTeam"},
    });

    ASSERT_EQ(create(), cs_error::ok);
    // The bots join one each two seconds and ready a second later: the last has joined and is not ready yet.
    const size_t needed = AllianceBossState::startBattleNeedMemberCnt();
    // One second less than in waitForTheBots(): with three needed, 4.5 seconds lie between the
    // last bot's joining at 4 and its readiness at 5.
    wait(2.0f * static_cast<float>(needed - 1) + 0.5f);
    ASSERT_EQ(boss().team()->members().size(), needed);
    cases({
        {"the team's start", [](Answer done) { boss().teamBattleStart(std::move(done)); },
         cs_request_type::alliance_boss_team_start, "NotReady"},
        {"his fight", fightWith, cs_request_type::alliance_boss_battle_start, "NoRemotePlayerInfo"},
    });

    // Filled to five, with the boss side come: nobody is left to call, and no heroes are no line-up.
    cs_alliance_boss_team& served = *localserver::bossTeamOf(serverBosses(), player().playerId());
    // Takes alliance members who are not yet in the team until the five places are filled; their
    // ids are enough here.
    for (const localserver::AllianceMembership& member : serverAlliance().members)
        if (served.members.size() < AllianceBossTeam::maxMembers && !localserver::memberOf(served, member.playerId))
            served.members.push_back({.player_id = member.playerId});
    // The places were filled in the server's record alone. Without this push the client would
    // still count three members and would not refuse the call as AlreadyMax.
    localserver::pushBossTeam(server.world(), served);
    server.player().push<cs_s_push_type::alliance_boss_remote_info_update>({.name = "Boss"});
    settle();
    cases({
        {"a call to arms", [](Answer done) { boss().teamConvene(std::move(done)); },
         cs_request_type::alliance_boss_team_convene, "AlreadyMax"},
        {"his fight without heroes",
         [](Answer done) {
             boss().battleStart({.type = cs_ba_type::offensive},
                                [done](const Verdict& verdict, const cs_battle_field_info&) { done(verdict); });
         },
         cs_request_type::alliance_boss_battle_start, "InvalidBattleArray"},
    });
}

TEST_F(BossTeamJourney, AMemberOfABotsTeamJoinsNoOtherNorStartsItAndADebtStopsACaptain) {
    logInDuringTheOpening();
    const auto list = listed();
    ASSERT_TRUE(list.has_value());
    ASSERT_EQ(list->l.size(), 2u);
    Outcome joined;
    boss().teamJoin(list->l[0].team_id, joined.answered());
    settle();
    ASSERT_EQ(joined.answer, cs_error::ok);
    // Counted after the join that succeeded, so that any further request would show.
    const int joins = server.requestCount(cs_request_type::alliance_boss_team_join);
    Outcome other;
    boss().teamJoin(list->l[1].team_id, other.answered());
    Outcome started;
    boss().teamBattleStart(started.answered());
    settle();
    EXPECT_EQ(other.refusal, "AlreadyInTeam");
    EXPECT_EQ(started.refusal, "NotCaptain");
    EXPECT_EQ(server.requestCount(cs_request_type::alliance_boss_team_join), joins);
    EXPECT_EQ(server.requestCount(cs_request_type::alliance_boss_team_start), 0);

    // He must leave the bots' team first, as a member of one team cannot gather another.
    std::optional<bool> left;
    boss().teamEscape([&](const Verdict& verdict) { left = verdict.done(); });
    settle();
    ASSERT_EQ(left, true);
    ASSERT_EQ(create(), cs_error::ok);
    waitForTheBots();
    // The debt comes after the team is full and ready, so that neither NotFull nor NotReady can be
    // the answer. The push is needed because the client's check reads its own copy of the funds.
    serverAlliance().info.funds = -1;
    localserver::pushAllianceInfo(server.world(), serverAlliance());
    settle();
    Outcome owing;
    boss().teamBattleStart(owing.answered());
    settle();
    EXPECT_EQ(owing.refusal, "NotEnoughFunds") << "an alliance in debt";
    EXPECT_EQ(server.requestCount(cs_request_type::alliance_boss_team_start), 0);
}

TEST_F(BossTeamJourney, TheCallToArmsLinksTheTeamInTheAlliancesChannel) {
    logInDuringTheOpening();
    ASSERT_EQ(create(), cs_error::ok);
    std::vector<cs_chat_cast_msg> heard;
    Owner listener;
    // Subscribed before the call, or the message could pass unheard. The records are copied, so
    // they outlast the message.
    player().feature<SocialState>().OnGroupChatReceive.subscribe(
        &listener, [&](const CastMsgPtr& msg) { heard.push_back(msg->record()); });
    Outcome called;
    boss().teamConvene(called.answered());
    settle();
    ASSERT_EQ(called.answer, cs_error::ok);
    ASSERT_EQ(heard.size(), 1u);
    // The first byte of the link is its type, and the rest is an encoded pair whose first value is
    // the team's id. The emptiness check has to precede link[0] and subspan(1).
    const Bytes& link = heard[0].msg.link_obj;
    ASSERT_FALSE(link.empty());
    EXPECT_EQ(static_cast<cs_chat_link_type>(link[0]), cs_chat_link_type::union_boss);
    cs_uint32_double team;
    ASSERT_TRUE(codec::decode(std::span<const uint8_t>(link).subspan(1), team));
    EXPECT_EQ(team.value1, boss().team()->teamId());
}

TEST_F(BossTeamJourney, TheLeadersSetTheOpeningsOnceADay) {
    logIn();
    AllianceState& alliance = *allianceOf(player());
    using Can = can_update_open_boss_time;
    // The rows stand at the edges of the rule: 10:00 and 10:59 are a minute too close, 10:00 and
    // 11:00 just far enough. 22:59 is still allowed, even as the first and later time, but 23:00
    // is not. Minute 60 does not exist, and 9:30 twice is no distance at all.
    struct Case {
        cs_alliance_boss_open_time time;
        Can expected;
    };
    // Hours, then minutes.
    for (const Case& c : {Case{{10, 10, 0, 59}, Can::illegal_time}, Case{{10, 11, 0, 0}, Can::ok},
                          Case{{22, 21, 59, 0}, Can::ok}, Case{{23, 10, 0, 0}, Can::illegal_time},
                          Case{{10, 12, 60, 0}, Can::illegal_time}, Case{{9, 9, 30, 30}, Can::illegal_time}}) {
        EXPECT_EQ(CanUpdataOpenBossTime(alliance, c.time), c.expected)
            << int(c.time.time_hour1) << ":" << int(c.time.time_minute1) << " and " << int(c.time.time_hour2) << ":"
            << int(c.time.time_minute2);
    }

    int told = 0;
    Owner listener;
    alliance.updateOpenTimerevent.subscribe(&listener, [&] { ++told; });
    std::optional<cs_error> answer;
    // Sets 10:15 and 11:15, exactly an hour apart.
    UpdataOpenBossTime({10, 11, 15, 15}, [&](const Verdict& verdict) {
        answer = verdict.done() ? cs_error::ok : *verdict.refusal().error();
    });
    settle();
    ASSERT_EQ(answer, cs_error::ok);
    EXPECT_EQ(told, 1);
    EXPECT_EQ(std::tuple(alliance.bossOpenTime.time_hour1, alliance.bossOpenTime.time_minute2), std::tuple(10, 15));
    // 12:00 and 14:00 would be allowed by themselves, so the day's earlier setting is the reason.
    EXPECT_EQ(CanUpdataOpenBossTime(alliance, {12, 14, 0, 0}), Can::already_setting);
    // The call sends its request whatever CanUpdataOpenBossTime says, which is how the server's
    // own refusal can be seen.
    UpdataOpenBossTime({12, 14, 0, 0}, [&](const Verdict& verdict) {
        answer = verdict.done() ? cs_error::ok : *verdict.refusal().error();
    });
    settle();
    EXPECT_EQ(answer, cs_error::alliance_boss_today_already_set_up) << "the server keeps the day's setting too";
}

TEST_F(BossTeamJourney, AMemberWithoutThePostSetsNoOpenings) {
    logIn();
    localserver::AllianceMembership& mine = *serverAlliance().membership(server.player().id());
    // The rank changes on the server alone; the login that follows brings it to the client.
    mine.rank = static_cast<uint8_t>(E_g_alliance_rank::member);
    reconnect();
    AllianceState& alliance = *allianceOf(player());
    // A running cool-down is set on the client, so that two reasons to refuse hold at once and the
    // answer tells which is tested first.
    alliance.updateOpenTimer = ServerTimer(cs_timer{.ts = server.world().now(), .dur = 3600});
    EXPECT_EQ(CanUpdataOpenBossTime(alliance, {10, 11, 0, 0}), can_update_open_boss_time::permission_denied)
        << "the right is tested before the cool-down";
    std::optional<cs_error> answer;
    UpdataOpenBossTime({10, 11, 0, 0}, [&](const Verdict& verdict) {
        answer = verdict.done() ? cs_error::ok : *verdict.refusal().error();
    });
    settle();
    EXPECT_EQ(answer, cs_error::alliance_not_chief);
}

}  // namespace
}  // namespace legions
