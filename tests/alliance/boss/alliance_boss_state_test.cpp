/*
 * Checks how the client's boss state follows the server: teams that come by push or with the login
 * snapshot, the hour of an opening, and the conditions for gathering a team. Tests change the
 * server's side, let the client settle, and then read the state. Where a test calls an action of
 * the state, the verdict arrives through a callback, so it too is read after settling.
 */
#include "alliance/activities/boss/alliance_boss_state.h"

#include <optional>

#include "alliance/boss/boss_journey.h"
#include "alliance/state/alliance_home.h"
#include "localserver/features/player/progress.h"

namespace legions {
namespace {

using Push = cs_s_push_type;
using Time = AllianceBossState::open_time_state;
using Status = cs_alliance_boss_team_status;

// Adds hand-made team records to the boss journey, with just the fields that the checks read.
class AllianceBossStateJourney : public AllianceBossJourney {
protected:
    cs_alliance_boss_team_member member(uint32_t id, uint8_t star, uint32_t power) {
        return {.player_id = id, .player = {.id = id, .power = power}, .star = star};
    }

    // The captain comes first in the list and the second member has the next id, so a member added
    // by a test needs an id that is neither. Together they have a power of 150 and no stars.
    cs_alliance_boss_team teamLedBy(uint32_t captain) {
        return {.team_id = 9, .boss_type = 1, .members = {member(captain, 0, 100), member(captain + 1, 0, 50)}};
    }

    // Runs the push on the server's player and waits until the client has taken it in, so that the
    // state can be read on the next line.
    void push(const auto& apply) {
        apply(server.player());
        settle();
    }
};

TEST_F(AllianceBossStateJourney, TheTeamComesAndGoesByPushesAndTheBossSideStays) {
    logIn();
    ASSERT_FALSE(boss().inTeam()) << "the veteran logs in with no team";
    int teams = 0, sides = 0, leaves = 0;
    // Declared after the counters that the callbacks change, and so destroyed before them.
    Owner listener;
    boss().eventUpdateTeam.subscribe(&listener, [&] { ++teams; });
    boss().eventUpdateRemoteInfo.subscribe(&listener, [&] { ++sides; });
    boss().eventUpdateTeamLeave.subscribe(&listener, [&] { ++leaves; });

    const uint32_t me = player().playerId();
    // The type of p is deduced, so the word template is needed for push<...> to be read as a call
    // of a template.
    push([&](auto& p) { p.template push<Push::alliance_boss_team_update>(teamLedBy(me)); });
    ASSERT_TRUE(boss().inTeam());
    EXPECT_TRUE(boss().isCaptain());
    EXPECT_FALSE(boss().isAllReady());
    // Kept as a plain pointer to compare later: an update must change this same object, or a
    // window holding it would go on showing the old team.
    const AllianceBossTeam* team = boss().team().get();

    // The player, captain so far, becomes the third member behind two others, with the battle
    // begun.
    cs_alliance_boss_team later = teamLedBy(me + 10);
    later.status = Status::battle;
    later.members.push_back(member(me, 2, 30));
    push([&](auto& p) { p.template push<Push::alliance_boss_team_update>(later); });
    EXPECT_EQ(boss().canReady(), AllianceBossState::E_CanReady::stateError) << "not while the team fights";
    EXPECT_EQ(boss().team().get(), team) << "a window that holds the team sees it change";
    EXPECT_FALSE(boss().isCaptain());
    EXPECT_EQ(team->status(), Status::battle);
    // The sum of the three members: 100 + 50 + 30.
    EXPECT_EQ(team->power(), 180u);
    EXPECT_EQ(team->star(), 2u);
    EXPECT_TRUE(team->Exist(me));
    EXPECT_FALSE(team->Exist(me + 99));
    EXPECT_FALSE(team->isFinish()) << "two members have no stars yet";

    push([&](auto& p) { p.template push<Push::alliance_boss_remote_info_update>({}); });
    EXPECT_TRUE(boss().remotePlayerInfo().has_value());
    push([&](auto& p) { p.template push<Push::alliance_boss_team_leave>(); });
    EXPECT_FALSE(boss().inTeam());
    EXPECT_TRUE(boss().remotePlayerInfo().has_value()) << "the boss side is kept until the next";
    // Both team pushes count as updates, while leaving raises only its own event.
    EXPECT_EQ(std::tuple(teams, sides, leaves), std::tuple(2, 1, 1));
}

// The team is on the server before login and no push is sent, so only the snapshot can have
// brought it.
TEST_F(AllianceBossStateJourney, ATeamOfTheSnapshotIsHeldFromLogin) {
    serverBosses().teams.push_back(teamLedBy(server.player().id()));
    logIn();
    ASSERT_TRUE(boss().inTeam());
    EXPECT_EQ(boss().team()->teamId(), 9u);
    EXPECT_TRUE(boss().isCaptain());

    // Removed without a push: the client hears of it by logging in again, and must drop the team
    // that it still holds.
    serverBosses().teams.clear();
    reconnect();
    EXPECT_FALSE(boss().inTeam()) << "a team that has gone is not in the next snapshot";
}

// One star is enough to end a member's fight. Without stars he fights on only while his status is
// normal.
TEST_F(AllianceBossStateJourney, AMemberFightsUntilHeHasStarsOrHasDroppedOut) {
    using Battle = cs_alliance_boss_team_member_battle_status;
    struct Case {
        Battle status;
        uint8_t star;
        bool fighting;
    };
    for (const Case& c : {Case{Battle::normal, 0, true}, Case{Battle::normal, 1, false},
                          Case{Battle::offline, 0, false}, Case{Battle::failed, 0, false}}) {
        cs_alliance_boss_team_member m{.star = c.star, .battle_status = c.status};
        EXPECT_EQ(AllianceBossTeam::inBattle(m), c.fighting) << enumName(c.status) << " with " << int(c.star);
    }
}

TEST_F(AllianceBossStateJourney, AnOpeningRunsForTheHourFromItsMinute) {
    logIn();
    // The time as minutes of the day, so that cases can be given by their distance from now; at()
    // turns them back into an hour and a minute, 870 into 14:30.
    const int now = player().curHour() * 60 + player().curMinute();
    const auto at = [](int minutes) {
        return std::pair(static_cast<uint8_t>(minutes / 60), static_cast<uint8_t>(minutes % 60));
    };
    // At 14:30 an opening at 14:31 is still to come, those at 14:30, 14:29 and 13:31 are running,
    // and the one at 13:30 is over.
    struct Case {
        int opensAt;
        Time expected;
    };
    // The minute of the opening is its first, the one an hour later is past it.
    for (const Case& c : {Case{now + 1, Time::not_open}, Case{now, Time::open}, Case{now - 1, Time::open},
                          Case{now - 59, Time::open}, Case{now - 60, Time::already_open}}) {
        // An opening is given by hour and minute alone, so a case that falls on another day is
        // left out: at 00:30 the opening 59 minutes ago would be yesterday's.
        if (c.opensAt < 0 || c.opensAt >= 24 * 60) continue;
        const auto [hour, minute] = at(c.opensAt);
        EXPECT_EQ(boss().getTimeState(hour, minute), c.expected) << c.opensAt - now;
    }

    // These times are written straight into the client's state, so no push is needed.
    AllianceState& alliance = *allianceOf(player());
    alliance.bossOpenTime.time_hour1 = 23;
    alliance.bossOpenTime.time_minute1 = 59;
    const auto [hour, minute] = at(std::max(0, now - 1));
    alliance.bossOpenTime.time_hour2 = hour;
    alliance.bossOpenTime.time_minute2 = minute;
    EXPECT_EQ(boss().is_open(), now >= 1) << "the second opening runs; the first, at 23:59, never does today";

    // He leaves on the server, and settling brings the news to the client. The times set above no
    // longer count then.
    localserver::partFromAlliance(server.world(), *localserver::allianceOf(server.player()), server.player().id());
    settle();
    EXPECT_EQ(boss().Boss2State(), Time::not_open) << "without an alliance nothing opens";
    EXPECT_FALSE(boss().is_open());
}

// Takes a team through its life by real requests: made, declared ready, unready, and left. The
// opening must be running, so the clock is set before login.
TEST_F(AllianceBossStateJourney, ACaptainGathersATeamInAnOpeningAndLeavesIt) {
    pastTheOpening(30);
    logIn();
    using Can = AllianceBossState::E_CanTeamCreate;
    std::optional<std::string> answer;
    const auto told = [&](const Verdict& verdict) { answer = verdict.done() ? "done" : refusalKey(verdict.refusal()); };
    // Noted inside the callback, because after settling both the team and the answer are there and
    // their order can't be seen.
    std::optional<bool> heldAtAnswer;
    boss().teamCreate(1, [&](const Verdict& verdict) {
        told(verdict);
        heldAtAnswer = boss().inTeam();
    });
    settle();
    ASSERT_EQ(answer, "done");
    EXPECT_EQ(heldAtAnswer, true) << "the team comes before the answer";
    EXPECT_TRUE(boss().isCaptain());
    EXPECT_EQ(boss().canTeamCreate(1), Can::AlreadyInTeam);

    using Ready = AllianceBossState::E_CanReady;
    // Clears the last answer first, so that an old "done" can't pass for the new one.
    const auto declare = [&](bool ready) {
        answer.reset();
        boss().ready(ready, told);
        settle();
        return answer;
    };
    EXPECT_FALSE(boss().isAllReady());
    EXPECT_EQ(declare(true), "done");
    // He is the only member as yet, so his readiness is that of the whole team.
    EXPECT_TRUE(boss().isAllReady()) << "the team push tells his readiness";
    EXPECT_EQ(declare(false), "done");
    EXPECT_FALSE(boss().isAllReady());

    boss().teamEscape(told);
    settle();
    EXPECT_EQ(answer, "done");
    EXPECT_FALSE(boss().inTeam());
    boss().teamEscape(told);
    settle();
    // The answer still held "done" from the first leaving, so this passes only if the second call
    // was answered as well.
    EXPECT_NE(answer, "done") << "the server knows him in no team";
    EXPECT_EQ(boss().canReady(), Ready::noTeam);
    EXPECT_EQ(declare(true), "E_CanTeamBattleStart_noTeam") << "answered at once";
}

TEST_F(AllianceBossStateJourney, TheDaysBattlesLimitATeam) {
    using Can = AllianceBossState::E_CanTeamCreate;
    const auto rewarded = static_cast<uint8_t>(AllianceBossState::maxReward());
    const auto allowed = static_cast<uint8_t>(AllianceBossState::maxTimesDaily());
    // Were the two limits equal, the case of a battle without reward could not be told from that
    // of no battle left.
    ASSERT_LT(rewarded, allowed);
    pastTheOpening(120);
    logIn();
    struct Case {
        uint8_t fought;
        Can expected;
    };
    for (const Case& c : {Case{0, Can::OK}, Case{rewarded, Can::NotEnoughReward}, Case{allowed, Can::NotEnoughTimes}}) {
        // The count is set on the server and pushed. The last case leaves it at the day's limit,
        // which the checks after the loop rely on.
        localserver::countersToday(server.player()).alliance_boss_times = c.fought;
        localserver::pushCounters(server.player());
        settle();
        EXPECT_EQ(boss().canTeamCreate(1), c.expected) << int(c.fought) << " fought";
    }
    EXPECT_EQ(boss().canTeamList(1), AllianceBossState::E_CanTeamList::NotEnoughTimes) << "nor listed";
    EXPECT_EQ(boss().canTeamJoin(1), AllianceBossState::E_CanTeamJoin::NotEnoughTimes) << "nor joined";
}

// The opening is running and no battle has been counted, so the level is what refuses him.
TEST_F(AllianceBossStateJourney, AMemberBelowTheBosssLevelGathersNoTeam) {
    server.player().state.player_info.level = 9;
    pastTheOpening(120);
    logIn();
    EXPECT_EQ(boss().canTeamCreate(1), AllianceBossState::E_CanTeamCreate::NotEnoughPlayerLevel);
    EXPECT_EQ(boss().canTeamList(1), AllianceBossState::E_CanTeamList::NotEnoughPlayerLevel);
}

}  // namespace
}  // namespace legions
