/*
 * Exercises the player's competition feature against the test server. State is either put on the
 * server before logIn() or pushed after it, and the client's checks, events and held objects are
 * then compared with what was sent. Two builders make the records and the fixture's helpers push
 * them. After pushing, a test calls settle() before it reads anything, so that the client has
 * handled the messages. A competition exists on the client from the init push until the end push,
 * while the reports outlive it.
 */
#include "modes/competition/player_competition.h"

#include "localserver/world/world.h"
#include "player/energy/energy_state.h"
#include "protocol/messages/snapshot.h"
#include "support/game/journey.h"

namespace legions {
namespace {

constexpr uint32_t kGuid = 77;
constexpr uint32_t kCreator = 900001;

cs_competition_player_info entrant(uint32_t id, uint16_t played = 0, uint16_t won = 0) {
    return {.player_id = id, .name = "entrant", .play_times = played, .win_times = won};
}

// Both timers are filled whatever the status, so a test can tell a timer that the client withholds
// from one that was never sent.
cs_competition_player running(cs_competition_status status, std::vector<cs_competition_player_info> players,
                              uint32_t creator = kCreator) {
    cs_competition_brief brief{.competition_guid = kGuid,
                               .template_id = 1,
                               .creator_id = creator,
                               .status = status,
                               .register_timer = {.ts = 1000, .dur = 600},
                               .play_timer = {.ts = 2000, .dur = 7200},
                               .players = std::move(players)};
    return {.competition = {.competition_guid = kGuid, .brief_info = std::move(brief)}};
}

/// The veteran, told of his competitions by the server's pushes.
class PlayerCompetitionTest : public Journey {
protected:
    static PlayerCompetition& competitions() { return player().feature<PlayerCompetition>(); }
    static uint32_t self() { return player().playerId(); }

    // Lists the creator first and the player second, with the counts on the player's entry.
    // Passing self() as the creator makes the player the owner and puts that id in both entries.
    // The function returns void because ASSERT_NE needs it.
    void enter(cs_competition_status status, uint16_t played = 0, uint16_t won = 0, uint32_t creator = kCreator) {
        server.player().push<cs_s_push_type::competition_init>(
            running(status, {entrant(creator), entrant(self(), played, won)}, creator));
        settle();
        ASSERT_NE(competitions().CompetitionState(), nullptr);
    }

    // The value is stamped with the current server time, so any reckoning from the stamp starts
    // with practically no time elapsed and the test reads the energy it set.
    void setEnergy(int value) {
        server.player().push<cs_s_push_type::competition_energy_update>(
            {.audit_ts = ServerClock::current().curServerTS(), .audit_val = static_cast<float>(value), .max_val = 5});
        settle();
    }
};

TEST_F(PlayerCompetitionTest, ChecksRefuseInTheirOrder) {
    logIn();
    EXPECT_EQ(competitions().CanCancelRegister(), cs_error::competition_unregisterd);
    EXPECT_EQ(competitions().CanGetSupply(), cs_error::competition_unregisterd);
    EXPECT_EQ(competitions().CanMatchRival(), cs_error::competition_unregisterd);

    // The player is the creator here, since only an owner gets the refusal about cancelling that
    // is expected below.
    enter(cs_competition_status::register_, 0, 0, self());
    EXPECT_EQ(competitions().CanCreateCompetition(1), cs_error::competition_not_over);
    EXPECT_EQ(competitions().CanRegister(1), cs_error::competition_not_over);
    EXPECT_EQ(competitions().CanCancelRegister(), cs_error::competition_owner_can_not_cancel);
    EXPECT_EQ(competitions().CanGetSupply(), cs_error::competition_status_error);
    EXPECT_EQ(competitions().CanMatchRival(), cs_error::competition_status_error);

    // The player still owns the competition, yet cancelling is now refused because it has started:
    // the status is judged before the ownership.
    server.player().push<cs_s_push_type::competition_startup>({.ts = 5000, .dur = 3600});
    settle();
    EXPECT_EQ(competitions().CanCancelRegister(), cs_error::competition_already_started);
    EXPECT_EQ(competitions().CanGetAchievementReward(), cs_error::competition_achievement_unfinished);
}

TEST_F(PlayerCompetitionTest, AMatchNeedsTheEnergyOfOneAndNoLess) {
    logIn();
    enter(cs_competition_status::play);
    const int cost = PlayerCompetition::MatchNeededEnergy();
    // A cost of zero would make the second case push an energy of -1 and leave the boundary
    // untested.
    ASSERT_GT(cost, 0);
    setEnergy(cost);
    EXPECT_EQ(competitions().CanMatchRival(), cs_error::ok);
    setEnergy(cost - 1);
    EXPECT_EQ(competitions().CanMatchRival(), cs_error::competition_energy_not_enough);
}

TEST_F(PlayerCompetitionTest, TheCoolDownComesBeforeThePrice) {
    // The timer ends at 2000000001 and is still running when the check is made. With the diamonds
    // emptied as well, both reasons to refuse hold at once, so the code returned shows which is
    // tested first.
    server.player().state.competition_register_timer = {.ts = 1, .dur = 2000000000};
    server.player().state.diamond = 0;
    server.player().state.diamond_real = 0;
    logIn();
    EXPECT_EQ(competitions().CanRegister(1), cs_error::competition_register_cd);
}

TEST_F(PlayerCompetitionTest, APriceOrTicketNotHeldIsToldAsLackingAndSendsNothing) {
    const g_competition& row = g_competition_k.at(1);
    server.player().state.money = 0;
    server.player().state.diamond = 0;
    server.player().state.diamond_real = 0;
    logIn();
    // An accepted verdict, or a refusal that names no currency, is noted as an empty optional and
    // so fails the comparison instead of going unseen.
    std::vector<std::optional<E_g_res_type>> lacking;
    const auto note = [&](const Verdict& verdict) {
        lacking.push_back(verdict.refused() ? verdict.refusal().lackingCurrency() : std::nullopt);
    };
    // Both calls share one callback, so the list is in call order: the currency for creating comes
    // from the table row, the one for registering is diamond.
    competitions().CreateCompetition(row.id, note);
    competitions().RegisterCompetition(kGuid, row.id, note);
    settle();
    EXPECT_THAT(lacking, testing::ElementsAre(static_cast<E_g_res_type>(row.create_cost_type), E_g_res_type::diamond));
    // Zero requests show that the refusal came from the client's own check and not from the
    // server.
    EXPECT_EQ(server.requestCount(cs_request_type::competition_create), 0);
    EXPECT_EQ(server.requestCount(cs_request_type::competition_register), 0);
}

TEST_F(PlayerCompetitionTest, TheAchievementWantsBothCountsAndIsTakenOnce) {
    const g_competition& row = g_competition_k.at(1);
    logIn();
    // Enough matches played but one win short: if the row asked for 5 wins, the player would have
    // 4. The row must ask for at least one, as 0 - 1 would wrap to 65535 in the uint16_t
    // parameter.
    enter(cs_competition_status::play, row.achievement_pay, row.achievement_win - 1);
    EXPECT_EQ(competitions().CanGetAchievementReward(), cs_error::competition_achievement_unfinished);
    server.player().push<cs_s_push_type::competition_player_info_update>(
        entrant(self(), row.achievement_pay, row.achievement_win));
    settle();
    EXPECT_EQ(competitions().CanGetAchievementReward(), cs_error::ok);

    // The entry has no matches and no wins, so the answer "already taken" also shows that the
    // taken flag is looked at before the counts. This init arrives while a competition is running
    // and takes its place without an end push.
    cs_competition_player taken = running(cs_competition_status::play, {entrant(self())});
    taken.achievement_reward_state = 1;
    taken.supply_state = 1;
    server.player().push<cs_s_push_type::competition_init>(taken);
    settle();
    EXPECT_EQ(competitions().CanGetAchievementReward(), cs_error::competition_already_get_achievement);
    EXPECT_EQ(competitions().CanGetSupply(), cs_error::competition_already_get_supply);
}

TEST_F(PlayerCompetitionTest, PushesKeepTheRunningCompetitionAndTheSameEntries) {
    logIn();
    enter(cs_competition_status::register_);
    // The reference and the pointer below are held across all the later pushes. That works only
    // while those pushes change the competition and its entries in place instead of building new
    // ones.
    Competition& competition = *competitions().CompetitionState();
    EXPECT_TRUE(competition.RegisterTimer().has_value());
    EXPECT_FALSE(competition.PlayTimer().has_value());
    const CompetitionPlayerInfo* mine = competition.player(self());

    int entered = 0;
    int ranked = 0;
    competition.PlayerEnterEvent.subscribe(nullptr, [&] { ++entered; });
    competition.RanksUpdateEvent.subscribe(nullptr, [&] { ++ranked; });
    // Two entrants to begin with, three once player 5 enters, two again after the creator quits.
    server.player().push<cs_s_push_type::competition_player_enter>(entrant(5));
    server.player().push<cs_s_push_type::competition_player_quit>(entrant(kCreator));
    server.player().push<cs_s_push_type::competition_player_info_update>(entrant(self(), 4, 2));
    server.player().push<cs_s_push_type::competition_rank_update>({.ranks = {{.player_id = self(), .rank = 1}}});
    // An update without ranks still raises the event, hence two calls, and leaves the rank of 1
    // from the update before it.
    server.player().push<cs_s_push_type::competition_rank_update>({});
    settle();
    EXPECT_EQ(entered, 1);
    EXPECT_EQ(ranked, 2);
    EXPECT_EQ(competition.Players().size(), 2u);
    EXPECT_EQ(competition.player(self()), mine);
    // Read through the pointer taken before the pushes, so the new counts must have been written
    // into the same entry.
    EXPECT_EQ(mine->PlayTimes(), 4);
    EXPECT_EQ(mine->Rank(), 1);

    server.player().push<cs_s_push_type::competition_startup>({.ts = 5000, .dur = 3600});
    // A second startup replaces the play timer, moving its start from 5000 to 6000, and the status
    // stays at play.
    server.player().push<cs_s_push_type::competition_startup>({.ts = 6000, .dur = 3600});
    settle();
    EXPECT_EQ(competition.Status(), cs_competition_status::play);
    ASSERT_TRUE(competition.PlayTimer().has_value());
    EXPECT_EQ(competition.PlayTimer()->startTS(), 6000u);
}

TEST_F(PlayerCompetitionTest, TheEndDropsTheCompetitionAfterItsEventAndKeepsTheReports) {
    logIn();
    cs_competition_player record = running(cs_competition_status::play, {entrant(self())});
    record.reports = {{.guid = 1, .ts = 10, .rival_name = "old"}};
    server.player().push<cs_s_push_type::competition_init>(record);
    settle();
    ASSERT_EQ(competitions().Reports().size(), 1u);

    int told = 0;
    competitions().NewCompetitionReportEvent.subscribe(nullptr, [&] { ++told; });
    server.player().push<cs_s_push_type::competition_new_report>({.guid = 2, .ts = 20, .is_attack = true});
    settle();
    EXPECT_EQ(told, 1);
    EXPECT_EQ(competitions().Reports().size(), 2u);

    bool ended = false;
    // The flag turns true only if the event fires while the competition can still be reached. An
    // event that never comes, or comes after the state is cleared, leaves it false.
    competitions().CompetitionState()->CompetitionEndEvent.subscribe(
        nullptr, [&] { ended = competitions().CompetitionState() != nullptr; });
    server.player().push<cs_s_push_type::competition_end>();
    settle();
    EXPECT_TRUE(ended) << "the listeners see the competition that ends";
    EXPECT_EQ(competitions().CompetitionState(), nullptr);
    EXPECT_EQ(competitions().Reports().size(), 2u);

    // Pushes for a competition that is gone change nothing.
    server.player().push<cs_s_push_type::competition_player_enter>(entrant(5));
    server.player().push<cs_s_push_type::competition_end>();
    settle();
    EXPECT_EQ(competitions().CompetitionState(), nullptr);

    server.player().push<cs_s_push_type::competition_init>(running(cs_competition_status::register_, {}));
    settle();
    EXPECT_TRUE(competitions().Reports().empty()) << "a new record replaces the reports";
}

}  // namespace
}  // namespace legions
