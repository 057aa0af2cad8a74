/*
 * Feeds the server's pushes to a logged-in player and checks what the battle's state on the client
 * makes of them, without opening a window. A test pushes a record, lets it arrive with settle(),
 * and then reads the status or one of the Can... checks, whose answers are enums that name the
 * first thing in the way. The small builders make a complete field, so that a test spells out just
 * the record it changes. Where a request must be refused on the client, the server's count of
 * requests shows that none was sent.
 */
#include "alliance/state/alliance_home.h"
#include "alliance/state/alliance_member.h"
#include "localserver/features/alliance/alliance.h"
#include "support/game/journey.h"
#include "tables/rows.h"
#include "wars/cross_server/global_alliance_battle.h"

namespace legions {
namespace {

using Push = cs_s_push_type;
using Battle = GlobalAllianceBattle;
using CityStatus = cs_gab_city_status;

constexpr uint64_t kOurs = 7001;
constexpr uint64_t kTheirs = 9002;
constexpr uint32_t kRival = 880001;

/// A vice-president of an alliance, told of the cross-server battle by the server's pushes.
class CrossServerStateTest : public Journey {
protected:
    // Logging in is left to the tests, as some set the player's diamonds first and one logs in
    // under another account.
    void SetUp() override {
        startManager();
        localserver::presideOverAlliance(server.player());
    }

    static Battle& battle() { return player().feature<Battle>(); }
    // Season 1 is the running season unless a test says otherwise; the push has been handled by
    // the time this returns.
    void tell(cs_gab_status status, uint32_t season = 1) {
        server.player().push<Push::GAB_status_update>(cs_gab{.season_id = season, .status = status});
        settle();
    }

    // The same id goes into the record and into its player info, and city 0 stands for no city.
    cs_gab_field_player fighter(uint32_t id, uint64_t alliance, uint8_t city = 0, const std::string& name = "Ann") {
        return {.guid = id, .alliance_global_guid = alliance, .info = {.id = id, .name = name}, .city_id = city};
    }

    /// Two cities, the player and a rival known to the field; city 1 holds the rival.
    cs_gab_field field(uint8_t ownCity = 0) {
        cs_gab_field record{.self_alliance_guid = kOurs, .enemy_alliance_guid = kTheirs};
        record.alliances = {{.guid = kOurs, .name = "Ours"}, {.guid = kTheirs, .name = "Theirs"}};
        record.players = {fighter(player().playerId(), kOurs, ownCity), fighter(kRival, kTheirs, 1)};
        const std::vector<cs_gab_city_alliance_players> sides = {
            {.global_alliance_guid = kOurs}, {.global_alliance_guid = kTheirs, .players = {kRival}}};
        record.cities = {{.id = 1, .status = CityStatus::wait, .alliance_players = sides},
                         {.id = 2, .status = CityStatus::wait, .alliance_players = {sides[0], sides[1]}}};
        // Both cities were given copies of the same two sides, so the rival has to be taken out of
        // the second or he would stand in two cities.
        record.cities[1].alliance_players[1].players.clear();
        return record;
    }

    void pushField(const cs_gab_field& record) {
        server.player().push<Push::GAB_field_init>(record);
        settle();
    }
};

TEST_F(CrossServerStateTest, TheSeasonsRecordsGiveTheStatusAndTheChecksFollowIt) {
    logIn();
    tell(cs_gab_status::register_);
    EXPECT_EQ(battle().Status(), cs_gab_status::not_start) << "a status before the season's record is passed over";
    EXPECT_FALSE(battle().Timer());

    // Season 0 means that there is none, so the status that comes with it does not count. The same
    // status under season 1 is then a change.
    server.player().push<Push::GAB_init>(cs_gab{.season_id = 0, .status = cs_gab_status::register_});
    settle();
    EXPECT_TRUE(battle().NoSeason());
    int changes = 0;
    battle().StatusChangeEvent.subscribe(nullptr, [&] { ++changes; });
    tell(cs_gab_status::register_);
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(battle().NoSeason());
    ASSERT_NE(battle().SeasonInfo(), nullptr);

    const std::shared_ptr<AllianceState> alliance = allianceOf(player());
    EXPECT_EQ(battle().CanRegister(), Battle::ECanRegister::Ok) << "the president may register";
    EXPECT_EQ(battle().CanEnterBattleField(), Battle::ECanEnterBattleField::AllianceNotRegistered);
    // Whether the alliance is registered comes by a push of its own, apart from the season's
    // status.
    server.player().push<Push::alliance_register_global_battle_update>(cs_bool{.b = true});
    settle();
    EXPECT_EQ(battle().CanRegister(), Battle::ECanRegister::AlreadyRegister);
    EXPECT_EQ(battle().CanEnterBattleField(), Battle::ECanEnterBattleField::BattleNotStart);
    // The field may be entered both while the alliances gather and while they fight.
    for (const cs_gab_status open : {cs_gab_status::ready, cs_gab_status::fight}) {
        tell(open);
        EXPECT_EQ(battle().CanEnterBattleField(), Battle::ECanEnterBattleField::Ok) << enumName(open);
    }
    tell(cs_gab_status::wait);
    EXPECT_EQ(battle().CanRegister(), Battle::ECanRegister::StatusError);

    server.player().push<Push::GAB_season_end>();
    settle();
    EXPECT_EQ(battle().Status(), cs_gab_status::end);
    // Four in all: register, ready, fight and wait.
    EXPECT_EQ(changes, 4) << "the season's end is no change of status";
}

TEST_F(CrossServerStateTest, TheEntrysRefusalsAreToldInTheirOwnWordsAndSendNothing) {
    logIn();
    // Turns an answer into one comparable word: "done", or the text key of the refusal.
    const auto key = [](const Verdict& verdict) { return verdict.done() ? "done" : refusalKey(verdict.refusal()); };
    server.player().push<Push::GAB_init>(cs_gab{.season_id = 1, .status = cs_gab_status::ready});
    settle();
    EXPECT_EQ(key(battle().mayEnterBattleField()), "ui_failTips_common_gab_noRegistered")
        << "an alliance not registered";

    tell(cs_gab_status::register_);
    server.player().push<Push::alliance_register_global_battle_update>(cs_bool{.b = true});
    settle();
    EXPECT_EQ(key(battle().mayRegister()), "ui_failTips_common_gab_alreadyRegistered") << "the president, registered";
    // A copy of his own record with a lower rank, sent back as the server's update, demotes him
    // while he stays logged in.
    cs_alliance_mb demoted = allianceOf(player())->mine()->cs();
    demoted.rank = static_cast<uint8_t>(E_g_alliance_rank::member);
    server.player().push<Push::alliance_mb_update>(demoted);
    settle();
    // The alliance is still registered, so the rank is looked at before the registration.
    EXPECT_EQ(key(battle().mayRegister()), "ui_failTips_common_gab_noAuthority") << "a plain member, registered";
    // Left empty until the callback comes, so an answer never given would not pass for one. It is
    // compared without a settle(), since a refusal on the client is told at once.
    std::optional<std::string> told;
    battle().RequestRegister([&](const Verdict& verdict) { told = key(verdict); });
    EXPECT_EQ(told, "ui_failTips_common_gab_noAuthority");
    EXPECT_EQ(server.requestCount(cs_request_type::register_gab), 0);
}

TEST_F(CrossServerStateTest, OneInNoAllianceRegistersNoneAndSendsNothing) {
    // SetUp gave the alliance to the default account, so this one has none.
    logIn("ann");
    server.player("ann").push<Push::GAB_init>(cs_gab{.season_id = 1, .status = cs_gab_status::register_});
    settle();
    EXPECT_EQ(battle().CanRegister(), Battle::ECanRegister::NoAlliance);
    std::optional<std::string> told;
    battle().RequestRegister(
        [&](const Verdict& verdict) { told = verdict.done() ? "done" : refusalKey(verdict.refusal()); });
    EXPECT_EQ(told, "ui_failTips_common_NoAlliance");
    EXPECT_EQ(server.requestCount(cs_request_type::register_gab), 0);
}

TEST_F(CrossServerStateTest, FieldPushesBeforeTheFieldArePassedOverAndAfterItMoveItsCitiesAndPlayers) {
    logIn();
    // Neither push has a field to act on yet; they must not build one, nor be kept for later.
    server.player().push<Push::GAB_field_new_round>(cs_gab_field_round{.city_id = 1});
    server.player().push<Push::GAB_player_join_city>(cs_uint32_double{.value1 = kRival, .value2 = 1});
    settle();
    EXPECT_EQ(battle().BattleField(), nullptr);

    pushField(field());
    // This reference and the one to the city below are used across all later pushes, so the pushes
    // have to change the field in place rather than replace it.
    GlobalAllianceBattleField& gab = *battle().BattleField();
    ASSERT_NE(gab.OurAlliance(), nullptr);
    EXPECT_EQ(gab.EnemyAlliance()->Name(), "Theirs");
    EXPECT_FALSE(gab.IsJoined());
    EXPECT_EQ(gab.CanQuitCity(), GlobalAllianceBattleField::ECanQuitCity::NotJoin);
    GlobalAllianceBattleCity& iron = *gab.city(1);
    EXPECT_EQ(iron.EnemyPlayers().size(), 1u);
    EXPECT_TRUE(iron.OurPlayers().empty());

    // Joining comes as two pushes: one puts the player into the city's list, the other renews his
    // own record. The second carries another name, which must not replace the one he came with.
    server.player().push<Push::GAB_player_join_city>(cs_uint32_double{.value1 = player().playerId(), .value2 = 1});
    cs_gab_field_player moved = fighter(player().playerId(), kOurs, 1, "Renamed");
    server.player().push<Push::GAB_field_player_update>(moved);
    settle();
    EXPECT_EQ(iron.PeopleCount(), 1u);
    EXPECT_TRUE(gab.IsJoined());
    EXPECT_EQ(gab.CanJoinCity(), GlobalAllianceBattleField::ECanJoinCity::AlreadyJoin);
    EXPECT_EQ(gab.CanQuitCity(), GlobalAllianceBattleField::ECanQuitCity::Ok);
    EXPECT_EQ(gab.Self()->playerInfo().name(), "Ann") << "the name is the first record's";

    // A round sets the city's lists anew. Only our side is named here, so the rival, in city 1
    // until now, is gone from it even though a match still names him.
    cs_gab_field_round round{.round = 1, .city_id = 1, .matches = {{player().playerId(), kRival}}};
    round.alliance_players = {{.global_alliance_guid = kOurs, .players = {player().playerId()}}};
    server.player().push<Push::GAB_field_new_round>(round);
    settle();
    EXPECT_EQ(iron.Status(), CityStatus::ready);
    EXPECT_TRUE(iron.EnemyPlayers().empty()) << "an alliance the round leaves out keeps an empty list";
    EXPECT_EQ(gab.CanQuitCity(), GlobalAllianceBattleField::ECanQuitCity::StatusError);

    // The first value is the city, the second the alliance that won it, with 0 for nobody. The
    // round for city 99, which the field does not have, must be passed over.
    server.player().push<Push::GAB_city_battle_result>(cs_ulong_double{.value1 = 1, .value2 = kOurs});
    server.player().push<Push::GAB_city_battle_result>(cs_ulong_double{.value1 = 2, .value2 = 0});
    server.player().push<Push::GAB_field_new_round>(cs_gab_field_round{.city_id = 99});
    settle();
    EXPECT_EQ(iron.CityBelong(), GlobalAllianceBattleCity::CityBelongEnum::OurAlliance);
    EXPECT_EQ(gab.city(2)->CityBelong(), GlobalAllianceBattleCity::CityBelongEnum::None);
}

TEST_F(CrossServerStateTest, InspiringAsksForTheFightAReadyCityDiamondsAndTimesLeft) {
    // Set before the login, so that it reaches the client with the player's data.
    server.player().state.diamond = 1000;
    logIn();
    server.player().push<Push::GAB_init>(cs_gab{.season_id = 1, .status = cs_gab_status::fight});
    pushField(field(1));
    // Fight, city and diamonds are all in place, and still the city has to have its round before a
    // cheer is allowed.
    EXPECT_EQ(battle().CanInspirePlayer(), Battle::ECanInspirePlayer::StatusError) << "the city waits";
    server.player().push<Push::GAB_field_new_round>(cs_gab_field_round{.round = 1, .city_id = 1});
    settle();
    EXPECT_EQ(battle().CanInspirePlayer(), Battle::ECanInspirePlayer::Ok);

    cs_gab_field_player tired = fighter(player().playerId(), kOurs, 1);
    // Exactly at the limit, not above it: the last allowed cheer has been used.
    tired.inspire_times = Battle::InspireLimit();
    server.player().push<Push::GAB_field_player_update>(tired);
    settle();
    EXPECT_EQ(battle().CanInspirePlayer(), Battle::ECanInspirePlayer::TimesNotEnough);
}

TEST_F(CrossServerStateTest, NoCheerIsSentBeforeTheFightOrByOneTheFieldDoesNotHold) {
    server.player().state.diamond = 1000;
    logIn();
    // Gives the refusal's code, an empty string for a cheer that went through, and nothing if no
    // answer came at once.
    const auto cheering = [] {
        std::optional<std::string> code;
        battle().RequestInspire(kRival,
                                [&](const Verdict& verdict) { code = verdict.done() ? "" : verdict.refusal().code(); });
        return code;
    };
    server.player().push<Push::GAB_init>(cs_gab{.season_id = 1, .status = cs_gab_status::ready});
    // The player stands in a city that has its round, so the season's status is all that is in the
    // way.
    pushField(field(1));
    server.player().push<Push::GAB_field_new_round>(cs_gab_field_round{.round = 1, .city_id = 1});
    settle();
    EXPECT_EQ(cheering(), "StatusError") << "a ready city before the fight";

    tell(cs_gab_status::fight);
    cs_gab_field without = field(1);
    // Leaves the rival alone on the field. Pushing this second field replaces the first, and with
    // it the player's own record.
    std::erase_if(without.players, [](const cs_gab_field_player& one) { return one.guid != kRival; });
    pushField(without);
    EXPECT_EQ(cheering(), "StatusError") << "one whom the field does not hold";
    EXPECT_EQ(server.requestCount(cs_request_type::inspire_player), 0);
}

TEST_F(CrossServerStateTest, APlayerWithoutDiamondsCannotInspire) {
    // Both purses have to be empty, as a player who lacks the one kind may be asked to pay with
    // the other.
    server.player().state.diamond = 0;
    server.player().state.diamond_real = 0;
    logIn();
    server.player().push<Push::GAB_init>(cs_gab{.season_id = 1, .status = cs_gab_status::fight});
    pushField(field(1));
    // No round was pushed, so the city still waits. The diamonds are looked at before the city, or
    // this would be a StatusError.
    EXPECT_EQ(battle().CanInspirePlayer(), Battle::ECanInspirePlayer::ResourceNotEnough);
}

}  // namespace
}  // namespace legions
