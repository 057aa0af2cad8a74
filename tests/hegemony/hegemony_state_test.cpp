/*
 * Drives the client's model of the hegemony season against a local server whose world the tests
 * can edit directly. A test brings the veteran into the season, shapes the server's records, tells
 * the client of the change, lets both settle, and then reads the client's mirror of cities, cells,
 * teams, captives and stocks. An action passes two judges: the client's own check, whose member
 * name becomes the refusal's code, and the server, which answers with a code of its own. Request
 * counts tell the two apart, since what the check refuses is not sent. Nothing on the client may
 * be read between a change on the server and the settling that carries it over.
 */
#include "hegemony/model/hegemony_state.h"

#include "battle/formation/arrays/battle_arrays.h"
#include "core/text/string_util.h"
#include "hegemony/hegemony_steps.h"
#include "heroes/collections/hero_roster.h"
#include "localserver/features/hegemony/hegemony_war.h"
#include "localserver/features/player/progress.h"
#include "localserver/world/goods.h"
#include "player/state/operation.h"
#include "protocol/messages/snapshot.h"
#include "support/base/recorded_log.h"
#include "support/game/journey.h"
#include "tables/rows.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

using Cell = HegemonyCityCell;
using CellStatus = E_g_hegemony_city_cell_status;
using Team = HegemonyTeam;
using namespace localserver;

// Sides and cities are numbered separately and the numbers overlap: 1 is both Wei and Luoyang, and
// further down 2 is both Shu and Chengdu. All are plain uint8_t, so the compiler won't notice a
// side's id passed for a city's.
constexpr uint8_t kWei = 1;
constexpr uint8_t kLuoyang = 1;   // Wei's main city
constexpr uint8_t kXuchang = 4;   // Wei's, next to Shu's Hanzhong
constexpr uint8_t kHanzhong = 5;  // Shu's, next to Xuchang

/// The veteran on the map of the open season, a member of Wei with two heroes in his first team.
class Hegemony : public Journey {
protected:
    /// The bots stand still, save where a test lets them act.
    Hegemony() { warOf(server.world()).botsAct = false; }

    // Logs in, enters the map, joins Wei and saves a line-up for team 1, in that order; each step
    // must be accepted before the next is asked. Teams 2 to 4 are left without a line-up, and
    // several tests rely on that.
    void enterAsWei() {
        logIn();
        expectOk([](Answer done) { state().Enter(std::move(done)); });
        expectOk([](Answer done) { state().Factions().Item(kWei)->Join(std::move(done)); });
        // Fifteen places, where 0 stands for an empty one. A hero keeps the place he has in the
        // ordinary offensive array, so the first two found may stand apart with zeros between
        // them.
        cs_ba lineUp{cs_ba_type::offensive, std::vector<uint64_t>(15)};
        const cs_ba& offensive = player().feature<BattleArrays>().BAOffensive();
        int placed = 0;
        for (size_t place = 0; place < offensive.heros.size() && placed < 2; ++place) {
            // The comma keeps both assignments under the one condition: the count rises only when
            // a hero was really copied. Later tests expect exactly two heroes in the team, for its
            // wounds and for what remains after a battle.
            if (offensive.heros[place] != 0) lineUp.heros[place] = offensive.heros[place], ++placed;
        }
        // This goes out as a real request, so a test that counts line-up updates has to compare
        // with the count taken after entering, not with zero.
        expectOk([&](Answer done) { team(1).UpdateBA(lineUp, std::move(done)); });
    }

    // Looked up anew at each call instead of being kept, so these helpers can also be used after a
    // test has reconnected.
    static HegemonyState& state() { return player().feature<HegemonyState>(); }
    static Team& team(uint8_t id) { return *state().Teams().Item(id); }
    // Dereferences without a check, so it may be given only a city that the map holds. A closed
    // one, such as city 8, yields an empty pointer from City().
    static HegemonyCity& city(uint8_t id) { return *state().City(id); }

    // Asks the server for the city's details. Tests do this before they pick cells of a city,
    // because a cell on the client can stand without a record until it is told of one.
    void look(uint8_t cityId) {
        expectOk([&](Answer done) { city(cityId).Enter(std::move(done)); });
    }

    /// The first free cell of the city that is not its boss's.
    static HegemonyCityCellPtr freeCell(uint8_t cityId) {
        // Reads the client's mirror, in contrast to botCell, which searches the server's cells.
        // The record is tested before the status, so a cell that the client knows nothing of isn't
        // taken for a free one.
        for (const HegemonyCityCellPtr& cell : city(cityId).Cells()) {
            if (cell->record() && !cell->IsBoss() && cell->Status() == CellStatus::none) return cell;
        }
        // Empty when no cell fits. Callers that go on to use the cell's members have to assert it
        // first.
        return nullptr;
    }

    /// A cell of the city held by a bot, stripped of its fresh protection.
    HegemonyCityCellPtr botCell(uint8_t cityId) {
        // Works on the server's own records by reference and then passes the change on: edit,
        // tell, settle, and only then fetch the client's cell. Without the last two steps the
        // returned cell would still show its old protection and durability.
        for (HegemonyCell& held : cityOf(server.world(), cityId).cells) {
            // Takes the first garrisoned cell in order, whoever holds it. Two calls on one city
            // therefore give the same cell unless its status changed in between, and a test whose
            // own team is garrisoned there could be handed that team's cell.
            if (held.record.status != idOf(CellStatus::garrison) || isBoss(cityId, held.record.cell_id)) continue;
            held.record.is_protect = false;
            // Below the cell's maximum, so that a repair has something to mend and is not refused
            // as "Max".
            held.record.durability = 8;
            tellCell(server.world(), cityId, held.record.cell_id);
            settle();
            return city(cityId).Cell(held.record.cell_id);
        }
        return nullptr;
    }

    // Does for one known cell what botCell does for the one it finds, but leaves the durability
    // alone. It also serves for a boss's cell, which botCell passes over.
    void unprotect(uint8_t cityId, uint8_t cellId) {
        cellOf(server.world(), cityId, cellId).record.is_protect = false;
        tellCell(server.world(), cityId, cellId);
        settle();
    }

    /// Runs an operation that its check and the server must accept.
    template <class Operation>
    void expectOk(Operation operation) {
        // Three outcomes are told apart: true when done, false when refused, and empty when no
        // answer came by the time things settled. Comparing with true fails on the last two alike.
        std::optional<bool> done;
        operation([&](const Verdict& verdict) { done = verdict.done(); });
        settle();
        // A fatal assertion leaves only the function it stands in. The test that called this
        // helper is marked as failed but runs on, so later failures in the same test may merely
        // follow from this one.
        ASSERT_EQ(done, true);
    }

    /// The code of the refusal: a check's member or the server's code; empty when it was done.
    std::optional<std::string> refusalOf(const std::function<void(Answer)>& operation) {
        // Empty optional: no answer came. Empty string: the operation was done. Otherwise the
        // refusal's code. Comparing the result with a literal such as "NotBorder" therefore also
        // fails when the callback was not called at all.
        std::optional<std::string> answer;
        operation([&](const Verdict& verdict) { answer = verdict.done() ? "" : verdict.refusal().code(); });
        settle();
        return answer;
    }
};

/// So that "Season ends in" reads in days of the month on any date the world is run at; only the first, which holds the
/// tests' clock, is longer.
TEST_F(Hegemony, ASeasonLastsWeeksAndTheNextOpensADayLater) {
    // Seconds in a day; the table's times are in seconds. The longest season allowed is thus 28 *
    // 86400 = 2419200 seconds.
    constexpr uint32_t kDay = 86400;
    // Null during the first pass, which exempts the first season from both limits. Afterwards it
    // points at the previous row, so the table has to be in order of time for the gap between two
    // seasons to mean anything.
    const g_hegemony_season* before = nullptr;
    for (const g_hegemony_season& season : g_hegemony_season_k) {
        if (before) EXPECT_LE(season.end_ts - season.start_ts, 28 * kDay) << "season " << season.id;
        if (before) EXPECT_LE(season.start_ts - before->end_ts, 2 * kDay) << "after season " << before->id;
        before = &season;
    }
    // An empty table would pass the loop without a single check, and the next line would then read
    // through a null pointer.
    ASSERT_NE(before, nullptr);
    // 1893456000 is the start of 2030 in UTC. Less 29 days of 86400 seconds it gives 1890950400,
    // which the last season's end must exceed.
    EXPECT_GT(before->end_ts, 1893456000u - 29 * kDay) << "seasons until 2030";
}

// Looks at the map twice: right after login, when sides, cities and teams are already there, and
// again after entering, when the cities' garrisons and cells are read.
TEST_F(Hegemony, TheMapOfTheOpenSeasonHasTheOpenCitiesAndBotsOnThem) {
    logIn();
    EXPECT_TRUE(state().SeasonIsOpen());
    EXPECT_EQ(state().Factions().Count(), 3);
    EXPECT_EQ(state().Cities().size(), 7u) << "the closed city has no entry";
    EXPECT_FALSE(state().City(8));
    EXPECT_EQ(state().Teams().Count(), 4);
    // The teams exist from the login on, before any line-up is saved; a team without one counts as
    // inactive.
    EXPECT_EQ(team(1).CurrentState(), Team::State::inactive);
    EXPECT_FALSE(state().IsFactionJoined());
    EXPECT_EQ(state().Factions().Item(kWei)->CanJoin(), HegemonyFaction::E_CanJoin::OK);

    expectOk([](Answer done) { state().Enter(std::move(done)); });
    int held = 0;
    // Adds up the teams over all cities, so the bound of 40 is for the whole map and not for one
    // city.
    for (const auto& [id, city] : state().Cities()) held += city->CurTeamsCount;
    EXPECT_GT(held, 40) << "the bots have garrisoned their sides' cities";
    // 0 is the answer for "no side to recommend", which the test of the weakest side reaches on
    // purpose.
    EXPECT_NE(state().RecommendFactionId(), 0);
    EXPECT_EQ(city(kLuoyang).Cells().size(), 16u);
    EXPECT_TRUE(city(kLuoyang).IsMainCity());
}

// Checks a rule twice where it can: once by asking the check itself, once by trying the action and
// reading the refusal, whose code is the name of the check's member.
TEST_F(Hegemony, AMemberJoinsOnceAndDrawsHisWageOnceADay) {
    enterAsWei();
    EXPECT_EQ(state().JoinFactionId(), kWei);
    // Side 2 is open to a newcomer but not to a member of another side: having joined at all is
    // what closes it.
    EXPECT_EQ(state().Factions().Item(2)->CanJoin(), HegemonyFaction::E_CanJoin::Joined);
    EXPECT_EQ(refusalOf([](Answer done) { state().Factions().Item(2)->Join(std::move(done)); }), "Joined");

    ASSERT_EQ(state().CanGetWage(), HegemonyState::E_CanGetWage::OK);
    std::optional<cs_rewards> wage;
    // The callback carries the reward beside the verdict, so expectOk does not fit. The reward is
    // kept only when the verdict is done, and an empty optional after settling covers both refusal
    // and silence.
    state().GetWage([&](const Verdict& verdict, const cs_rewards& got) {
        if (verdict.done()) wage = got;
    });
    settle();
    ASSERT_TRUE(wage.has_value());
    EXPECT_FALSE(wage->hegemony_resources.empty());
    EXPECT_GT(state().Textile(), 0u);
    // The same stock is reached in two ways, through the player's general resources and through
    // the hegemony state, and the two must agree.
    EXPECT_EQ(player().getResourceValue(E_g_res_type::hegemony_cereal), state().Cereal());
    // No time has been let pass since the first draw, so the day's wage is used up.
    EXPECT_EQ(state().CanGetWage(), HegemonyState::E_CanGetWage::NotEnoughTimes);
}

TEST_F(Hegemony, ATeamsLineUpMarksItsHeroesAndKeepsThemFromAnotherTeam) {
    enterAsWei();
    const cs_hegemony_ba first = team(1).Ba();
    // Dereferenced without a comparison with the end, which holds because enterAsWei has put
    // heroes into team 1.
    const uint64_t hero = *std::ranges::find_if(first.heros, [](uint64_t guid) { return guid != 0; });
    EXPECT_TRUE(state().InBattleArray(hero));
    // The mark has to show on the roster's side too, where windows that know nothing of teams look
    // a hero up.
    EXPECT_TRUE(player().feature<HeroRoster>().heroStates().Item(hero)->InHegemonyBattleArray());
    EXPECT_EQ(team(1).Heros().size(), 2u);
    // A team with no saved line-up reports fifteen zeros and not an empty list, so code that walks
    // the places needs no special case.
    EXPECT_EQ(team(2).Ba().heros, std::vector<uint64_t>(15, 0));

    const cs_ba sameHero{cs_ba_type::offensive, first.heros};
    // A hero is in conflict only with other teams. Saving team 1's own heroes for team 1 again is
    // fine, while the same line-up offered to team 2 is refused.
    EXPECT_EQ(team(1).CanUpdateBA(sameHero), Team::E_CanUpdateBA::OK);
    EXPECT_EQ(team(2).CanUpdateBA(sameHero), Team::E_CanUpdateBA::OtherTeam);
}

/// A snapshot that names a team twice leaves the team one line-up, the later: the earlier's heroes stand in none.
TEST_F(Hegemony, ASnapshotThatNamesATeamTwiceKeepsItsLaterLineUp) {
    // Joins on the server before anyone logs in, so that the doubled line-up reaches the client in
    // its first snapshot and not through a later push.
    joinWei(server);
    std::vector<cs_hegemony_ba>& stored = server.player().state.hegemony_bas;
    ASSERT_EQ(stored.size(), 1u);
    // A copy, not a reference: the push_back further down may move the vector's elements, and the
    // first entry must stay as it was.
    cs_hegemony_ba later = stored.front();
    const auto firstHero = std::ranges::find_if(later.heros, [](uint64_t guid) { return guid != 0; });
    // The guid has to be read before the place is cleared. The iterator points into the copy, so
    // clearing it changes only the later line-up: the dropped hero still stands in the earlier
    // entry, and would still be marked if both entries were counted.
    const uint64_t dropped = *firstHero;
    *firstHero = 0;
    stored.push_back(later);
    logIn();
    EXPECT_EQ(state().Bas().size(), 1u);
    EXPECT_EQ(team(1).Ba().heros, later.heros);
    EXPECT_FALSE(state().InBattleArray(dropped));
    EXPECT_FALSE(player().feature<HeroRoster>().heroStates().Item(dropped)->InHegemonyBattleArray());
}

// Follows one cell through its whole stay: free, held by the player's team, repaired once, and
// free again after the retreat, with the team's state checked alongside the cell's.
TEST_F(Hegemony, AGarrisonHoldsAFreeCellOfTheSidesCityAndIsRepairedAndCalledBack) {
    enterAsWei();
    look(kXuchang);
    const HegemonyCityCellPtr cell = freeCell(kXuchang);
    ASSERT_TRUE(cell);
    // A free cell has nobody's defence to mend, so repair is not on offer until the garrison
    // stands.
    EXPECT_EQ(cell->CanPin(), Cell::E_CanPin::None);
    // Team 2 exists but has no line-up, and for a garrison that is the same as having no team.
    EXPECT_EQ(cell->CanGarrison(2, E_g_hegemony_garrison::shorttime), Cell::E_CanGarrison::TeamNone);
    ASSERT_EQ(cell->CanGarrison(1, E_g_hegemony_garrison::shorttime), Cell::E_CanGarrison::OK);
    expectOk([&](Answer done) { cell->Garrison(1, E_g_hegemony_garrison::shorttime, std::move(done)); });
    EXPECT_EQ(cell->Status(), CellStatus::garrison);
    // Compares addresses: the cell must point at the very team object that the state holds, not at
    // an equal copy.
    EXPECT_EQ(cell->CurTeam().get(), &team(1));
    EXPECT_EQ(team(1).CurrentState(), Team::State::stationed);
    EXPECT_EQ(cell->Player().id, player().playerId());

    ASSERT_EQ(cell->CanPin(), Cell::E_CanPin::OK);
    // Taken before the repair is sent, since the cell object is updated in place and would show
    // the new value afterwards.
    const uint8_t before = cell->Def();
    std::optional<cs_rewards> repaired;
    cell->Pin([&](const Verdict& verdict, const cs_rewards& got) {
        if (verdict.done()) repaired = got;
    });
    settle();
    ASSERT_TRUE(repaired.has_value());
    EXPECT_EQ(cell->Def(), before + 1);
    // This counts repairs made, not durability gained; the limit on a day's repairs is measured
    // against it.
    EXPECT_EQ(cell->CurPinValue(), 1u);

    expectOk([](Answer done) { team(1).Retreat(std::move(done)); });
    EXPECT_EQ(cell->Status(), CellStatus::none);
    EXPECT_EQ(team(1).CurrentState(), Team::State::inactive);
}

// Tries each wrong kind of cell for an action. Where the client's check would stop the attempt,
// the test also sends the bare request, to see that the server holds the same rule by itself.
TEST_F(Hegemony, AnOwnCityIsNoPlaceToOccupyNorAnEnemyOneOrABossCellToGarrison) {
    enterAsWei();
    look(kHanzhong);
    const HegemonyCityCellPtr enemy = freeCell(kHanzhong);
    ASSERT_TRUE(enemy);
    EXPECT_EQ(enemy->CanGarrison(1, E_g_hegemony_garrison::shorttime), Cell::E_CanGarrison::NotSameFaction);
    EXPECT_EQ(refusalOf([&](Answer done) { enemy->Garrison(1, E_g_hegemony_garrison::shorttime, std::move(done)); }),
              "NotSameFaction");
    // Builds the request by hand and so goes round the cell's check. The code that comes back is
    // the server's own, not a member of the client's enum.
    EXPECT_EQ(refusalOf([&](Answer done) {
                  request<cs_request_type::hegemony_city_garrison>(
                      {.type = idOf(E_g_hegemony_garrison::shorttime),
                       .info = {.city_id = kHanzhong, .cell_id = enemy->Index(), .team_id = 1}},
                      std::move(done));
              }),
              "hegemony_faction_not_same")
        << "and the server agrees";
    // Occupying has a price. With the stock granted first, the answers below depend on the team
    // and the cell and not on the purse.
    localserver::grant(server.player(), {{E_g_reward_type::hegemony_res, 2, 500}});
    settle();
    EXPECT_EQ(enemy->CanOccupy(9), Cell::E_CanOccupy::TeamNone) << "a team that he does not have";
    ASSERT_EQ(enemy->CanOccupy(1), Cell::E_CanOccupy::OK);
    expectOk([&](Answer done) { enemy->Occupy(1, std::move(done)); });
    EXPECT_EQ(team(1).CurrentState(), Team::State::occupy);

    look(kLuoyang);
    const HegemonyCityCellPtr home = freeCell(kLuoyang);
    // Team 2 has no line-up, yet the answer is about the side: in the player's own city that rule
    // speaks whichever team is named.
    EXPECT_EQ(refusalOf([&](Answer done) {
                  request<cs_request_type::hegemony_city_occupy>(
                      {.city_id = kLuoyang, .cell_id = home->Index(), .team_id = 2}, std::move(done));
              }),
              "hegemony_faction_same");
    // The boss's cell is found through the city's table row, not by searching the cells. Its
    // holder's power comes from the boss's battle row, since no player stands behind it.
    const HegemonyCityCellPtr boss = city(kLuoyang).Cell(city(kLuoyang).Stat().boss_index);
    EXPECT_TRUE(boss->IsBoss());
    EXPECT_EQ(boss->Faction(), kWei);
    EXPECT_EQ(boss->Player().power, boss->BossBattleStat().power);
    EXPECT_EQ(boss->CanGarrison(1, E_g_hegemony_garrison::shorttime), Cell::E_CanGarrison::IsBoss);
    EXPECT_EQ(refusalOf([&](Answer done) { boss->Garrison(1, E_g_hegemony_garrison::shorttime, std::move(done)); }),
              "IsBoss");
    EXPECT_EQ(server.requestCount(cs_request_type::hegemony_city_garrison), 1) << "only the enemy's, above";
}

// Goes through a fought attack in its three steps: prepare shows the defender, start opens the
// battle, and the result is sent once it is over. The test plays the battle's part by making up
// the result.
TEST_F(Hegemony, ANormalAttackOnABorderCellIsFoughtReportedAndWearsTheCellDown) {
    enterAsWei();
    look(kHanzhong);
    const HegemonyCityCellPtr target = botCell(kHanzhong);
    ASSERT_TRUE(target);
    ASSERT_EQ(target->CanAttack(false), Cell::E_CanAttack::OK);
    EXPECT_TRUE(state().IsBorder(kHanzhong));

    std::optional<cs_battle_player_info> defender;
    target->AttackNormalPrepare(1, [&](const Verdict& verdict, const cs_battle_player_info& got) {
        if (verdict.done()) defender = got;
    });
    settle();
    ASSERT_TRUE(defender.has_value());
    EXPECT_FALSE(defender->legions.empty());

    std::optional<cs_battle_field_info> battle;
    const cs_ba lineUp{cs_ba_type::offensive, team(1).Ba().heros};
    target->AttackNormalStart(1, lineUp, [&](const Verdict& verdict, const cs_battle_field_info& got) {
        // Inside the callback this assertion leaves only the callback. The check on the optional
        // after settling is what stops the test.
        ASSERT_TRUE(verdict.done());
        battle = got;
    });
    settle();
    ASSERT_TRUE(battle.has_value());
    EXPECT_EQ(target->Status(), CellStatus::battle);
    // Starting the attack notes the city and cell in the state. The result request reads them from
    // there, because by then the battle and not the cell's window is in charge.
    EXPECT_EQ(state().BattleResultCityId, kHanzhong);
    EXPECT_EQ(state().BattleResultCellId, target->Index());

    const uint8_t before = target->Def();
    cs_battle_result won{.type = cs_battle_result_type::off_win};
    // Each attacking legion is reported as surviving with half its full health: 409600 would come
    // back as 204800. That is why the team has heroes to cure at the end.
    for (const cs_battle_legion_info& legion : battle->off_player.legions)
        won.remainInfo_off.push_back({legion.line, legion.line_row, legion.fp_hp_max / 2, 0});
    std::optional<cs_hegemony_battle_resp> resp;
    request<cs_request_type::hegemony_city_attack_normal_result>(
        {.city_id = state().BattleResultCityId, .cell_id = state().BattleResultCellId, .result = won},
        [&](const Verdict& verdict, const cs_hegemony_battle_resp& got) {
            if (verdict.done()) resp = got;
        });
    settle();
    ASSERT_TRUE(resp.has_value());
    EXPECT_EQ(resp->team_id, 1);
    // The blow's own reward, not the bonus for joining.
    ASSERT_EQ(resp->rewards.resources.size(), 1u);
    EXPECT_EQ(resp->rewards.resources[0].value, 500u);
    ASSERT_EQ(resp->rewards.hegemony_resources.size(), 1u);
    EXPECT_EQ(resp->rewards.hegemony_resources[0].value, 20u);
    // Won, but not taken: the blow lowers the durability, and the cell returns from battle to
    // being garrisoned.
    EXPECT_LT(target->Def(), before);
    EXPECT_EQ(target->Status(), CellStatus::garrison);
    ASSERT_EQ(city(kHanzhong).MineReports().size(), 1u);
    const HegemonyReport& report = *city(kHanzhong).MineReports().front();
    EXPECT_TRUE(report.IsOff());
    EXPECT_TRUE(report.IsMeWin());
    EXPECT_NE(report.ReplayId(), 0u);
    EXPECT_EQ(state().HeroRemain().size(), 2u);
    EXPECT_FALSE(team(1).NeedCureHeros().empty());
    // Only this one answer is ruled out. Whether the cure could then be paid for depends on the
    // stock, which isn't what is tested here.
    EXPECT_NE(team(1).CanCure(), Team::E_CanCure::NeedCureHeroNone);
}

// Leaves twice, once without a started battle and once from within one. In the first case no
// attack has noted a city and cell in the state, so the request must take both from the cell
// itself.
TEST_F(Hegemony, LeavingAnAttackNamesTheCellBeingLeftAndGivesItsStatusBack) {
    enterAsWei();
    look(kHanzhong);
    const HegemonyCityCellPtr target = botCell(kHanzhong);
    ASSERT_TRUE(target);
    expectOk([&](Answer done) { target->AttackNormalExit(std::move(done)); });
    const auto exits = server.requests<cs_request_type::hegemony_city_attack_normal_exit>();
    ASSERT_EQ(exits.size(), 1u);
    EXPECT_EQ(exits.back().city_id, kHanzhong);
    EXPECT_EQ(exits.back().cell_id, target->Index());

    // No callback is given. The cell's status after settling shows whether the attack began.
    target->AttackNormalStart(1, {cs_ba_type::offensive, team(1).Ba().heros}, {});
    settle();
    EXPECT_EQ(target->Status(), CellStatus::battle);
    expectOk([&](Answer done) { target->AttackNormalExit(std::move(done)); });
    EXPECT_EQ(target->Status(), CellStatus::garrison);
}

// No battle is opened on the client here: one request returns the finished result. Who wins isn't
// fixed, so the test asks only that the result has a type and that a report was filed.
TEST_F(Hegemony, AQuickAttackIsFoughtByTheServer) {
    enterAsWei();
    look(kHanzhong);
    const HegemonyCityCellPtr target = botCell(kHanzhong);
    ASSERT_TRUE(target);
    ASSERT_EQ(target->CanAttack(true), Cell::E_CanAttack::OK);
    std::optional<cs_hegemony_quick_battle_resp> resp;
    target->AttackQuick(1, [&](const Verdict& verdict, const cs_hegemony_quick_battle_resp& got) {
        if (verdict.done()) resp = got;
    });
    settle();
    ASSERT_TRUE(resp.has_value());
    EXPECT_NE(resp->result.type, cs_battle_result_type{});
    EXPECT_EQ(city(kHanzhong).MineReports().size(), 1u);
}

TEST_F(Hegemony, ACellOfAnotherSideIsNotAttackedWhileProtectedOrFromAfar) {
    enterAsWei();
    look(kHanzhong);
    // botCell has just taken the protection off, and the next lines put it back. In this way the
    // cell is surely a garrisoned one, and protection is the only thing changed about it.
    const HegemonyCityCellPtr fresh = city(kHanzhong).Cell(botCell(kHanzhong)->Index());
    cellOf(server.world(), kHanzhong, fresh->Index()).record.is_protect = true;
    tellCell(server.world(), kHanzhong, fresh->Index());
    settle();
    EXPECT_EQ(fresh->CanAttack(false), Cell::E_CanAttack::Protected);
    // The prepare step answers with a verdict and the defender, while refusalOf hands over a
    // callback for a verdict alone. The inner lambda passes on the first and drops the second.
    EXPECT_EQ(refusalOf([&](Answer done) {
                  fresh->AttackNormalPrepare(
                      1, [done](const Verdict& verdict, const cs_battle_player_info&) { done(verdict); });
              }),
              "Protected");

    constexpr uint8_t kJianye = 3;  // Wu's main city, far from Wei
    look(kJianye);
    // Stripped of its protection by botCell, so the distance is what remains to refuse the attack.
    const HegemonyCityCellPtr far = botCell(kJianye);
    ASSERT_TRUE(far);
    EXPECT_EQ(far->CanAttack(false), Cell::E_CanAttack::NotBorder);
}

/// Each refused by the cell's own check, told in its words, and not sent.
TEST_F(Hegemony, ACellOfTheOwnSideOrAHeldOneOrAFallenTeamOrAnEmptyPoolIsRefusedUnsent) {
    // Each of these four takes a cell and returns the attempt to be run later. The inner lambda
    // copies the pointer, because the parameter is gone by the time refusalOf calls it.
    const auto garrison = [](const HegemonyCityCellPtr& cell) {
        return [cell](Answer done) { cell->Garrison(1, E_g_hegemony_garrison::shorttime, std::move(done)); };
    };
    const auto occupy = [](const HegemonyCityCellPtr& cell) {
        return [cell](Answer done) { cell->Occupy(1, std::move(done)); };
    };
    const auto attack = [](const HegemonyCityCellPtr& cell) {
        return [cell](Answer done) {
            cell->AttackNormalPrepare(1,
                                      [done](const Verdict& verdict, const cs_battle_player_info&) { done(verdict); });
        };
    };
    const auto repair = [](const HegemonyCityCellPtr& cell) {
        return [cell](Answer done) { cell->Pin([done](const Verdict& verdict, const cs_rewards&) { done(verdict); }); };
    };
    struct Case {
        const char* what;
        std::function<void(Answer)> ask;
        const char* expected;
    };
    // The cells in a table are picked when the table is built, before its first row runs. A row
    // that needs a changed world therefore goes into a later call, after the change has settled.
    const auto expectRefused = [&](std::initializer_list<Case> table) {
        for (const Case& c : table) EXPECT_EQ(refusalOf(c.ask), c.expected) << c.what;
    };

    enterAsWei();
    look(kXuchang);
    const HegemonyCityCellPtr ownHeld = botCell(kXuchang);
    ASSERT_TRUE(ownHeld);
    // The cell is both held and of the own side. Occupying and attacking name the side, whereas
    // garrisoning, which is meant for own cities, gets past the side and names the cell's holder.
    expectRefused({
        {"occupying a side-mate's cell", occupy(ownHeld), "SameFaction"},
        {"attacking a side-mate's cell", attack(ownHeld), "SameFaction"},
        {"garrisoning a side-mate's cell", garrison(ownHeld), "NotNone"},
    });
    look(kHanzhong);
    const HegemonyCityCellPtr enemyHeld = botCell(kHanzhong);
    ASSERT_TRUE(enemyHeld);
    // Team 0 stands for no choice made; the teams' ids start at 1.
    const auto attackWithNoTeam = [](const HegemonyCityCellPtr& cell) {
        return [cell](Answer done) {
            cell->AttackNormalPrepare(0,
                                      [done](const Verdict& verdict, const cs_battle_player_info&) { done(verdict); });
        };
    };
    expectRefused({
        {"occupying the enemy's held cell", occupy(enemyHeld), "NotNone"},
        {"attacking the enemy's held cell with no team chosen", attackWithNoTeam(enemyHeld), "noteam"},
    });

    // Marks the cell as fought over, which has a second use: botCell accepts only garrisoned
    // cells, so its next call must return a different one.
    cellOf(server.world(), kHanzhong, enemyHeld->Index()).record.status = idOf(CellStatus::battle);
    tellCell(server.world(), kHanzhong, enemyHeld->Index());
    settle();
    const HegemonyCityCellPtr another = botCell(kHanzhong);
    ASSERT_TRUE(another);
    // Takes away exactly what there is and leaves zero. The row for the embattled cell is asked
    // without energy too and still answers "battleing": the cell's status is judged before the
    // energy.
    changeEnergy(server.player(), E_g_energy_type::hegemony, -state().Energy());
    settle();
    expectRefused({
        {"attacking a cell already fought over", attack(enemyHeld), "battleing"},
        {"attacking without energy", attack(another), "NotEnoughEnergy"},
    });

    // Wounds of 100 bring the whole team down, whereas the 50 used by the cure tests leaves it
    // curable.
    wound(server.player(), 1, 100);
    settle();
    ASSERT_TRUE(team(1).Dead());
    expectRefused({{"occupying with a fallen team", occupy(freeCell(kHanzhong)), "AllDead"}});
    look(kXuchang);
    expectRefused({{"garrisoning with a fallen team", garrison(freeCell(kXuchang)), "AllDead"}});

    // With Hanzhong his side's, Shu's main city borders on it.
    constexpr uint8_t kChengdu = 2;
    cityOf(server.world(), kHanzhong).record.faction_id = kWei;
    tellCity(server.world(), kHanzhong);
    look(kChengdu);
    const HegemonyCityCellPtr boss = city(kChengdu).Cell(city(kChengdu).Stat().boss_index);
    // Without this the boss's protection could be the answer instead of the number of cells held.
    unprotect(kChengdu, boss->Index());
    ASSERT_TRUE(boss->IsBoss() && !boss->IsProtect());
    expectRefused(
        {{"attacking the boss of a city where his side holds too few cells", attack(boss), "NotEnoughCells"}});

    // Sets the count at its limit with the present time and season, so that it counts for today
    // and for this season. Written into the stored state, it reaches the client only with the
    // snapshot after reconnecting, and the map has to be entered and the city looked at again.
    server.player().state.hegemony_pin = {.ts = server.world().now(),
                                          .num = static_cast<uint16_t>(Cell::PinMaxValue()),
                                          .season_id = warOf(server.world()).season};
    reconnect();
    expectOk([](Answer done) { state().Enter(std::move(done)); });
    look(kXuchang);
    expectRefused({{"repairing past the day's repairs", repair(botCell(kXuchang)), "PinMax"}});

    // The counts cover the whole test: not one of the refused attempts above may have reached the
    // server.
    for (const cs_request_type sent :
         {cs_request_type::hegemony_city_garrison, cs_request_type::hegemony_city_occupy,
          cs_request_type::hegemony_city_attack_normal_prepare, cs_request_type::hegemony_city_pin})
        EXPECT_EQ(server.requestCount(sent), 0) << enumName(sent);
}

TEST_F(Hegemony, AFarOrBossOrFreeOrWholeCellOrAnEmptyPurseIsRefusedUnsent) {
    // Emptied before the login, so that the first snapshot already shows an empty purse and no
    // push is needed.
    server.player().state.money = 0;
    server.player().state.diamond = 0;
    server.player().state.diamond_real = 0;
    enterAsWei();
    const auto occupy = [](const HegemonyCityCellPtr& cell) {
        return [cell](Answer done) { cell->Occupy(1, std::move(done)); };
    };
    const auto attack = [](const HegemonyCityCellPtr& cell) {
        return [cell](Answer done) {
            cell->AttackNormalPrepare(1,
                                      [done](const Verdict& verdict, const cs_battle_player_info&) { done(verdict); });
        };
    };
    const auto repair = [](const HegemonyCityCellPtr& cell) {
        return [cell](Answer done) { cell->Pin([done](const Verdict& verdict, const cs_rewards&) { done(verdict); }); };
    };
    look(kXuchang);
    // The station window reads this check to offer the price in real diamonds before it sends.
    EXPECT_EQ(freeCell(kXuchang)->CanGarrison(1, E_g_hegemony_garrison::shorttime), Cell::E_CanGarrison::NotEnoughRes)
        << "a garrison without its price";
    const HegemonyCityCellPtr worn = botCell(kXuchang);
    ASSERT_TRUE(worn);
    // The cell is worn, and so repairable, and the price is all that stands in the way. The same
    // attempt follows below on a whole cell.
    EXPECT_EQ(refusalOf(repair(worn)), "NotEnoughRes") << "a repair without its price";
    HegemonyCell& whole = cellOf(server.world(), kXuchang, worn->Index());
    // The purse is still empty, yet the answer changes to "Max": the cell's condition is judged
    // before the price.
    whole.record.durability = static_cast<uint8_t>(worn->DefMax());
    tellCell(server.world(), kXuchang, worn->Index());
    settle();
    EXPECT_EQ(refusalOf(repair(worn)), "Max") << "a repair of a whole cell";

    look(kHanzhong);
    EXPECT_EQ(refusalOf(occupy(freeCell(kHanzhong))), "NotEnoughRes") << "an occupation without grain or diamonds";
    EXPECT_EQ(refusalOf(attack(freeCell(kHanzhong))), "StatusError") << "an attack on a free cell";
    constexpr uint8_t kJianye = 3;  // Wu's main city, far from Wei
    look(kJianye);
    // Here too the price could be named, but the border comes first. A player is not told to
    // gather grain for a cell that he cannot reach.
    EXPECT_EQ(refusalOf(occupy(freeCell(kJianye))), "NotBorder") << "an occupation far from his side";

    constexpr uint8_t kChengdu = 2;
    // Handing Hanzhong to Wei makes Chengdu a neighbour, so the next refusal is about the boss and
    // not about the border.
    cityOf(server.world(), kHanzhong).record.faction_id = kWei;
    tellCity(server.world(), kHanzhong);
    look(kChengdu);
    EXPECT_EQ(refusalOf(occupy(city(kChengdu).Cell(city(kChengdu).Stat().boss_index))), "IsBoss")
        << "an occupation of a boss";
    for (const cs_request_type sent :
         {cs_request_type::hegemony_city_occupy, cs_request_type::hegemony_city_attack_normal_prepare,
          cs_request_type::hegemony_city_pin})
        EXPECT_EQ(server.requestCount(sent), 0) << enumName(sent);
}

/// The boss of a main city that its own side holds stands only once that side holds no other city, and only while the
/// main cities' bosses are open; Wei holds enough of Chengdu's cells for it throughout.
TEST_F(Hegemony, AMainCitysBossIsNotAttackedWhileItsSideHoldsAnotherCityOrOutsideItsHours) {
    constexpr uint8_t kShu = 2, kWu = 3, kChengdu = 2, kJiangling = 6;
    enterAsWei();
    World& world = server.world();
    // Serves two conditions at once: it puts Chengdu on Wei's border, and it takes from Shu a city
    // that would count as another one held.
    cityOf(world, kHanzhong).record.faction_id = kWei;
    tellCity(world, kHanzhong);
    int placed = 0;
    for (HegemonyCell& cell : cityOf(world, kChengdu).cells) {
        if (isBoss(kChengdu, cell.record.cell_id)) continue;
        // The count rises with each cell that isn't the boss's, so the first three (0, 1, 2)
        // become Wei's garrisons and the rest are freed. The freed ones must lose their side as
        // well as their status.
        const bool ours = placed++ < 3;
        cell.record.status = idOf(ours ? CellStatus::garrison : CellStatus::none);
        cell.record.faction_id = ours ? kWei : 0;
    }
    tellCity(world, kChengdu);
    look(kChengdu);
    const HegemonyCityCellPtr boss = city(kChengdu).Cell(city(kChengdu).Stat().boss_index);
    unprotect(kChengdu, boss->Index());
    const auto jianglingHeldBy = [&](uint8_t holder) {
        cityOf(world, kJiangling).record.faction_id = holder;
        tellCity(world, kJiangling);
        settle();
    };
    // Both timers are a start plus a length. (60, 3600) opened a minute ago and ends in an hour;
    // (7200, 0) opened two hours ago and ends at this very moment, which already counts as closed.
    const auto bossTimes = [&](uint32_t openedAgo, uint32_t endsIn) {
        const uint32_t now = world.now();
        server.player().push<cs_s_push_type::hegemony_boss_timer_update>(
            {.open_timer = {.ts = now - openedAgo, .dur = 0}, .end_timer = {.ts = now, .dur = endsIn}});
        settle();
    };
    struct Case {
        const char* what;
        std::function<void()> set;
        Cell::E_CanAttack expected;
    };
    // The rows build on each other and must keep their order: Jiangling stays Wu's after the
    // second. In the first row the bosses are closed as well, so "NotOnlyOne" is judged before the
    // hours.
    const Case cases[] = {
        {"while Shu holds Jiangling too", [&] { jianglingHeldBy(kShu); }, Cell::E_CanAttack::NotOnlyOne},
        {"before the bosses open", [&] { jianglingHeldBy(kWu); }, Cell::E_CanAttack::BossNotOpen},
        {"once they are open", [&] { bossTimes(60, 3600); }, Cell::E_CanAttack::OK},
        {"once they have closed", [&] { bossTimes(7200, 0); }, Cell::E_CanAttack::BossNotOpen},
    };
    for (const Case& c : cases) {
        c.set();
        EXPECT_EQ(boss->CanAttack(false), c.expected) << c.what;
    }
    // Runs in the state that the last row left behind, with the bosses closed again.
    EXPECT_EQ(refusalOf([&](Answer done) {
                  boss->AttackNormalPrepare(
                      1, [done](const Verdict& verdict, const cs_battle_player_info&) { done(verdict); });
              }),
              "BossNotOpen");
    EXPECT_EQ(server.requestCount(cs_request_type::hegemony_city_attack_normal_prepare), 0);
}

/// Without money, diamonds or grain, no captive is punished or ransomed, alone or all together, and no team cured; a
/// cure finished at once is offered in real diamonds by the team's panel, which reads the check.
TEST_F(Hegemony, AnEmptyPurseNeitherPunishesNorRansomsNorCures) {
    server.player().state.money = 0;
    server.player().state.diamond = 0;
    server.player().state.diamond_real = 0;
    enterAsWei();
    Player& bot = *server.world().bots().front();
    const uint32_t until = server.world().now() + 3600;
    // 901 is an enemy's hero in the player's hands, 902 one of the player's own in a bot's. Only
    // the client is told of them; that is enough here, since no attempt may reach the server.
    server.player().push<cs_s_push_type::hegemony_capture_add>(
        {.guid = 901, .target_player_id = bot.state.player_info, .hero_id = 54001, .ts = until});
    server.player().push<cs_s_push_type::hegemony_captured_add>(
        {.guid = 902, .target_player_id = bot.state.player_info, .hero_guid = 7, .ts = until});
    wound(server.player(), 1, 50);
    settle();
    // Guards the cure's row in the table: were there enough grain for these wounds, the refusal
    // expected there would not come.
    ASSERT_LT(state().Cereal(), team(1).CureNeedCereal());
    struct Case {
        const char* what;
        std::function<void(Answer)> ask;
        const char* expected;
    };
    const Case cases[] = {
        {"a captive punished",
         [](Answer done) { state().CaptureHeros().Item(901)->Punish(E_g_hegemony_punish_type::slap, std::move(done)); },
         "NotEnoughRes"},
        {"an own captive ransomed", [](Answer done) { state().CapturedHeros().Item(902)->Ransom(std::move(done)); },
         "NotEnoughRes"},
        {"every own captive ransomed", [](Answer done) { state().RansomGhost(std::move(done)); }, "NotEnoughRes"},
        {"a team cured", [](Answer done) { team(1).Cure(std::move(done)); }, "NotEnoughCereal"},
    };
    for (const Case& c : cases) EXPECT_EQ(refusalOf(c.ask), c.expected) << c.what;
    // No cure is under way, the one above having been refused, and still the price is what the
    // check names.
    EXPECT_EQ(team(1).CanCureFinish(), Team::E_CanCureFinish::NotEnoughRes);
    for (const cs_request_type sent :
         {cs_request_type::hegemony_capture_punish, cs_request_type::hegemony_capture_ransom,
          cs_request_type::hegemony_capture_ransom_ghost, cs_request_type::hegemony_team_cure})
        EXPECT_EQ(server.requestCount(sent), 0) << enumName(sent);
}

TEST_F(Hegemony, AnEmptyLineUpIsNotSavedForATeamNorALivingSideLeft) {
    enterAsWei();
    // Entering has already saved one line-up, so the count is compared with this value.
    const int saved = server.requestCount(cs_request_type::hegemony_team_update_ba);
    EXPECT_EQ(refusalOf([](Answer done) {
                  team(1).UpdateBA(cs_ba{cs_ba_type::offensive, std::vector<uint64_t>(15)}, std::move(done));
              }),
              "InvalidBA");
    EXPECT_EQ(server.requestCount(cs_request_type::hegemony_team_update_ba), saved);
    // Changing sides needs the own side fallen and the new one alive. While Wei lives the first
    // condition fails; once both Wei and Shu have fallen, the second does.
    EXPECT_EQ(refusalOf([](Answer done) { state().Factions().Item(2)->RejoinFaction(std::move(done)); }),
              "FactionIsAlive")
        << "nor a living side left for another";
    server.player().push<cs_s_push_type::hegemony_faction_die_out>({kWei, 3});
    server.player().push<cs_s_push_type::hegemony_faction_die_out>({2, 3});
    settle();
    EXPECT_EQ(refusalOf([](Answer done) { state().Factions().Item(2)->RejoinFaction(std::move(done)); }),
              "FactionIsDestroyed")
        << "nor a fallen side for a fallen one";
    EXPECT_EQ(server.requestCount(cs_request_type::hegemony_rejoin_faction), 0);
}

// Here the bots act, and the world's clock is moved until one of them has taken the player's cell.
TEST_F(Hegemony, ABotTakesThePlayersCellAndTheTeamComesHomeWounded) {
    warOf(server.world()).botsAct = true;
    enterAsWei();
    look(kXuchang);
    const HegemonyCityCellPtr cell = freeCell(kXuchang);
    ASSERT_TRUE(cell);
    expectOk([&](Answer done) { cell->Garrison(1, E_g_hegemony_garrison::shorttime, std::move(done)); });
    // A fresh garrison can be protected, and the bots are to have a cell that is open to attack
    // from the first round.
    unprotect(kXuchang, cell->Index());
    // At most 60 rounds of 20, so 1200 of the world's time, and fewer once the cell has changed
    // hands. Settling in each round is needed because the condition reads the client's cell. If
    // the rounds run out, the first expectation below fails.
    for (int round = 0; round < 60 && cell->Player().id == player().playerId(); ++round) {
        server.world().advance(20);
        settle();
    }
    EXPECT_NE(cell->Player().id, player().playerId());
    EXPECT_EQ(team(1).CurrentState(), Team::State::inactive);
    EXPECT_FALSE(city(kXuchang).MineReports().empty());
    EXPECT_FALSE(state().HeroRemain().empty());
}

TEST_F(Hegemony, ACaptiveIsPunishedForABuffAndAnOwnOneRansomed) {
    enterAsWei();
    World& world = server.world();
    Player& veteran = server.player();
    Player& bot = *world.bots().front();
    const cs_hegemony_capture held{
        .guid = 901, .target_player_id = bot.state.player_info, .hero_id = 54001, .ts = world.now() + 3600};
    // An own captive carries the guid of the hero in the roster, which is how the leader comes to
    // be marked as captive. The enemy's hero above is known by his table id alone.
    const cs_hegemony_capture lost{.guid = 902,
                                   .target_player_id = bot.state.player_info,
                                   .hero_guid = team(1).Leader()->Guid(),
                                   .hero_id = team(1).Leader()->Id(),
                                   .ts = world.now() + 3600};
    // Written into the server's member and pushed to the client as well. The punishment and the
    // ransom are really carried out here, so the server must know the captives too.
    memberOf(veteran).captures.push_back(held);
    memberOf(veteran).captured.push_back(lost);
    veteran.push<cs_s_push_type::hegemony_capture_add>(held);
    veteran.push<cs_s_push_type::hegemony_captured_add>(lost);
    // The same capture told twice stands once.
    veteran.push<cs_s_push_type::hegemony_capture_add>(held);
    settle();
    ASSERT_EQ(state().CaptureHeros().Count(), 1);
    ASSERT_EQ(state().CapturedHeros().Count(), 1);
    EXPECT_TRUE(team(1).Leader()->IsCaptive());
    // The two lists hold the same type, and each permits one action: an enemy's hero is punished
    // and not ransomed, an own one ransomed and not punished.
    EXPECT_EQ(state().CaptureHeros().Item(901)->CanRansom(), HegemonyCaptureHero::E_CanRansom::Capture);
    EXPECT_EQ(state().CapturedHeros().Item(902)->CanPunish(E_g_hegemony_punish_type::slap),
              HegemonyCaptureHero::E_CanPunish::Captured);

    const auto slap = E_g_hegemony_punish_type::slap;
    ASSERT_EQ(state().CaptureHeros().Item(901)->CanPunish(slap), HegemonyCaptureHero::E_CanPunish::OK);
    expectOk([&](Answer done) { state().CaptureHeros().Item(901)->Punish(slap, std::move(done)); });
    ASSERT_EQ(state().Buffs().Count(), 1);
    EXPECT_EQ(state().Buffs().At(0).Value->PunishTypeStat().id, idOf(slap));
    EXPECT_EQ(state().CaptureHeros().Count(), 1) << "a slapped captive stays";

    // Ransoms all own captives with one request. With the list then empty, the same check answers
    // that there are none.
    ASSERT_EQ(state().CanRansomGhost(), HegemonyState::E_CanRansomGhost::OK);
    expectOk([](Answer done) { state().RansomGhost(std::move(done)); });
    EXPECT_EQ(state().CapturedHeros().Count(), 0);
    EXPECT_EQ(state().CanRansomGhost(), HegemonyState::E_CanRansomGhost::Zero);
    EXPECT_FALSE(team(1).Leader()->IsCaptive());
}

/// A buff of a punishment that the tables lack has nothing to show: it is dropped, and the buff panel shows the rest.
TEST_F(Hegemony, ABuffOfAPunishmentThatTheTablesLackIsDroppedWithALogLine) {
    enterAsWei();
    // Has to exist before the pushes settle, or the line about the dropped buff would be written
    // with nobody recording it.
    const RecordedLog log;
    const uint32_t until = server.world().now() + 1800;
    // The unknown punishment goes first, so that the buff after it also shows that the updates
    // which follow are still handled.
    server.player().push<cs_s_push_type::hegemony_buff_update>({.type = 9, .end_ts = until});
    server.player().push<cs_s_push_type::hegemony_buff_update>({.type = 1, .end_ts = until});
    settle();
    ASSERT_EQ(state().Buffs().Count(), 1);
    EXPECT_EQ(state().Buffs().At(0).Value->PunishTypeStat().id, E_g_hegemony_punish_type::slap);
    EXPECT_TRUE(log.contains("A hegemony buff of the punishment 9 that the tables lack is dropped"));
    UIWindowMgr::open("UI_Hegemony_Buff");
    waitFor("UI_Hegemony_Buff");
    // The table holds a key for the name, so the window's text is compared with what ToLocal makes
    // of it.
    EXPECT_TRUE(showsText(StringUtil::ToLocal(g_hegemony_punish_type_k.at(E_g_hegemony_punish_type::slap).name)));
}

// Pays for a cure with grain, then ends it early. Each step is checked through the team's state
// and through what the checks answer next.
TEST_F(Hegemony, ACureHealsTheTeamWhenItsTimeIsUpOrAtOnceForDiamonds) {
    enterAsWei();
    wound(server.player(), 1, 50);
    settle();
    EXPECT_EQ(team(1).NeedCureHeros().size(), 2u);
    localserver::grant(server.player(), {{E_g_reward_type::hegemony_res, 2, 5000}});
    settle();
    ASSERT_EQ(team(1).CanCure(), Team::E_CanCure::OK);
    const uint32_t cereal = state().Cereal();
    expectOk([](Answer done) { team(1).Cure(std::move(done)); });
    // The price is read after the cure began. It still stands then, because the wounds are healed
    // when the cure ends and not when it starts.
    EXPECT_EQ(state().Cereal(), cereal - team(1).CureNeedCereal());
    EXPECT_EQ(team(1).CurrentState(), Team::State::cure);
    // Means that a cure is running, not that the team is well; the healthy team at the end answers
    // "NeedCureHeroNone".
    EXPECT_EQ(team(1).CanCure(), Team::E_CanCure::Cured);

    ASSERT_EQ(team(1).CanCureFinish(), Team::E_CanCureFinish::OK);
    expectOk([](Answer done) { team(1).CureFinish(std::move(done)); });
    EXPECT_TRUE(team(1).NeedCureHeros().empty());
    EXPECT_EQ(team(1).CanCure(), Team::E_CanCure::NeedCureHeroNone);
}

/// A team that holds a cell is cured only once it is called back: no cure runs while it stands and fights there.
TEST_F(Hegemony, ATeamThatHoldsACellIsNotCuredThere) {
    enterAsWei();
    look(kXuchang);
    const HegemonyCityCellPtr cell = freeCell(kXuchang);
    ASSERT_TRUE(cell);
    expectOk([&](Answer done) { cell->Garrison(1, E_g_hegemony_garrison::shorttime, std::move(done)); });
    wound(server.player(), 1, 50);
    localserver::grant(server.player(), {{E_g_reward_type::hegemony_res, 2, 5000}});
    settle();
    ASSERT_EQ(team(1).CurrentState(), Team::State::stationed);
    const uint32_t cereal = state().Cereal();
    // A server's code, not a member of the client's check: the client lets the attempt through and
    // the server turns it down. Hence the next two lines, which see that no grain was taken and
    // that the team still holds its cell.
    EXPECT_EQ(refusalOf([](Answer done) { team(1).Cure(std::move(done)); }), "hegemony_update_team_error_battle");
    EXPECT_EQ(state().Cereal(), cereal);
    EXPECT_EQ(team(1).CurrentState(), Team::State::stationed);

    expectOk([](Answer done) { team(1).Retreat(std::move(done)); });
    // The wounds and the grain are the same as before. Only the retreat lies between the refusal
    // and this success.
    expectOk([](Answer done) { team(1).Cure(std::move(done)); });
    EXPECT_EQ(team(1).CurrentState(), Team::State::cure);
}

TEST_F(Hegemony, RankPagesListTheSidesMembersAndTheSides) {
    enterAsWei();
    std::optional<cs_hegemony_player_rank_list> players;
    // Both pages are asked for before anything settles, so two answers are on their way at once,
    // and each must reach its own callback.
    state().GetPlayerRank(0, kWei, [&](const Verdict& verdict, const cs_hegemony_player_rank_list& got) {
        if (verdict.done()) players = got;
    });
    std::optional<cs_hegemony_faction_rank_list> factions;
    state().GetFactionRank(0, 0, [&](const Verdict& verdict, const cs_hegemony_faction_rank_list& got) {
        if (verdict.done()) factions = got;
    });
    settle();
    ASSERT_TRUE(players.has_value());
    EXPECT_EQ(players->list.size(), 10u);
    EXPECT_NE(players->player.value1, 0u) << "the member's own rank";
    ASSERT_TRUE(factions.has_value());
    EXPECT_EQ(factions->list.size(), 3u);
    EXPECT_NE(factions->rank, 0u);
}

TEST_F(Hegemony, TheSeasonsEndClosesTheMapAndTheNextMakesTheOldMembershipStale) {
    enterAsWei();
    // The counters stand before the owner of the subscriptions and so outlive it: locals are
    // destroyed in reverse order.
    int over = 0;
    int opened = 0;
    Owner listening;
    state().SeasonOverEvent.subscribe(&listening, [&] { ++over; });
    state().NewSeasonOpenEvent.subscribe(&listening, [&] { ++opened; });
    server.moveTo(kHegemonySchedule, "over");
    settle();
    // Exactly one event for one change. A count of 2 would mean that the same ending was announced
    // twice.
    EXPECT_EQ(over, 1);
    EXPECT_FALSE(state().SeasonIsOpen());
    EXPECT_EQ(state().CanGetWage(), HegemonyState::E_CanGetWage::SeasonNotOpen);
    // In the open season a member is told "Joined" here. That the answer is now the season shows
    // that it is judged first.
    EXPECT_EQ(state().Factions().Item(2)->CanJoin(), HegemonyFaction::E_CanJoin::SeasonNotOpen);

    server.moveTo(kHegemonySchedule, "open");
    settle();
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(state().SeasonIsOpen());
    // The membership belonged to the season that ended. In the new one the player is without a
    // side, and his stock starts from zero.
    EXPECT_FALSE(state().IsFactionJoined());
    EXPECT_EQ(state().Textile(), 0u);
}

TEST_F(Hegemony, OnceTheSeasonIsOverNothingOnTheMapIsSent) {
    enterAsWei();
    look(kXuchang);
    // All cells, captives, the team and the side are fetched while the season is open and held by
    // shared pointers, as a window left open would hold them. Asking them after the end tests the
    // objects' own checks.
    const HegemonyCityCellPtr ownFree = freeCell(kXuchang);
    const HegemonyCityCellPtr ownHeld = botCell(kXuchang);
    look(kHanzhong);
    const HegemonyCityCellPtr enemyFree = freeCell(kHanzhong);
    const HegemonyCityCellPtr enemyHeld = botCell(kHanzhong);
    ASSERT_TRUE(ownFree && ownHeld && enemyFree && enemyHeld);
    Player& bot = *server.world().bots().front();
    const cs_hegemony_capture held{
        .guid = 901, .target_player_id = bot.state.player_info, .hero_id = 54001, .ts = server.world().now() + 3600};
    const cs_hegemony_capture lost{.guid = 902,
                                   .target_player_id = bot.state.player_info,
                                   .hero_guid = team(1).Leader()->Guid(),
                                   .hero_id = team(1).Leader()->Id(),
                                   .ts = server.world().now() + 3600};
    server.player().push<cs_s_push_type::hegemony_capture_add>(held);
    server.player().push<cs_s_push_type::hegemony_captured_add>(lost);
    settle();
    const std::shared_ptr<HegemonyCaptureHero> captive = state().CaptureHeros().Item(901);
    const std::shared_ptr<HegemonyCaptureHero> ownCaptive = state().CapturedHeros().Item(902);
    const HegemonyTeamPtr first = state().Teams().Item(1);
    const std::shared_ptr<HegemonyFaction> shu = state().Factions().Item(2);
    ASSERT_TRUE(captive && ownCaptive && first && shu);

    server.moveTo(kHegemonySchedule, "over");
    settle();
    ASSERT_FALSE(state().SeasonIsOpen());
    struct Case {
        const char* what;
        std::function<void(Answer)> ask;
    };
    // Several rows would be refused in an open season too: the team has no wounds and no cure
    // running, and both sides are alive. Each must name the season all the same, so that check has
    // to come before the others.
    for (const Case& c : {
             Case{"a repair",
                  [&](Answer done) {
                      ownHeld->Pin([done](const Verdict& verdict, const cs_rewards&) { done(verdict); });
                  }},
             Case{"a garrison",
                  [&](Answer done) { ownFree->Garrison(1, E_g_hegemony_garrison::shorttime, std::move(done)); }},
             Case{"an occupation", [&](Answer done) { enemyFree->Occupy(1, std::move(done)); }},
             Case{"an attack",
                  [&](Answer done) {
                      enemyHeld->AttackNormalPrepare(
                          1, [done](const Verdict& verdict, const cs_battle_player_info&) { done(verdict); });
                  }},
             Case{"a change of side", [&](Answer done) { shu->RejoinFaction(std::move(done)); }},
             Case{"a ransom", [&](Answer done) { ownCaptive->Ransom(std::move(done)); }},
             Case{"a punishment",
                  [&](Answer done) { captive->Punish(E_g_hegemony_punish_type::slap, std::move(done)); }},
             Case{"a cure", [&](Answer done) { first->Cure(std::move(done)); }},
             Case{"a cure's finish", [&](Answer done) { first->CureFinish(std::move(done)); }},
         })
        EXPECT_EQ(refusalOf(c.ask), "SeasonNotOpen") << c.what;
    for (const cs_request_type sent :
         {cs_request_type::hegemony_city_pin, cs_request_type::hegemony_city_garrison,
          cs_request_type::hegemony_city_occupy, cs_request_type::hegemony_city_attack_normal_prepare,
          cs_request_type::hegemony_rejoin_faction, cs_request_type::hegemony_capture_ransom,
          cs_request_type::hegemony_capture_punish, cs_request_type::hegemony_team_cure,
          cs_request_type::hegemony_team_cure_finish})
        EXPECT_EQ(server.requestCount(sent), 0) << enumName(sent);
}

TEST_F(Hegemony, ACuresPriceCountsTheHealthMissingOutsideCaptivityRoundedUp) {
    logIn();
    // Sets the price to one grain for every five points of health, so that the sums below don't
    // depend on the table's own value.
    g_global_var cereal = g_global_var_k.at(E_g_global_var::hegemony_cure_per_cereal);
    cereal.val_int = 5;
    g_global_var_k.put(cereal);
    const auto heroOf = [](uint64_t guid, int64_t missing) {
        // Health is in fixed point with 4096 to one point: 100 * 4096 = 409600 is full health, and
        // 43008 off it is 10.5 points.
        return cs_hegemony_hero{.guid = guid, .fp_hp_max = 100 * 4096, .fp_hp_current = 100 * 4096 - missing};
    };
    struct Case {
        std::vector<cs_hegemony_hero> heroes;
        uint32_t cereal;
    };
    // Fractions of a point are dropped first, and the division is rounded up after that: 10.5
    // becomes 10, and 10 / 5 = 2, while 11 / 5 = 2.2 becomes 3. Rounding 10.5 / 5 up directly
    // would give 3 in the first row.
    const Case cases[] = {
        {{heroOf(1, 43008)}, 2},                    // 10.5 missing: 10 / 5
        {{heroOf(1, 45056)}, 3},                    // 11 missing: a started five counts
        {{heroOf(1, 20480), heroOf(2, 24576)}, 3},  // 5 and 6 together
        {{heroOf(1, 0)}, 0},
        {{heroOf(1, 43008), heroOf(7, 409600)}, 2},  // the captive is not cured
    };
    // Makes the hero with guid 7 a captive before the rows run. Were he counted in the last one,
    // 10.5 + 100 points would cost 110 / 5 = 22 and not 2.
    server.player().push<cs_s_push_type::hegemony_captured_add>(
        {.guid = 70, .hero_guid = 7, .ts = server.world().now() + 600});
    for (const Case& one : cases) {
        // Each update replaces team 1's heroes as a whole, so no row adds to the one before it.
        server.player().push<cs_s_push_type::hegemony_team_update>({.id = 1, .brief = {one.heroes}});
        settle();
        EXPECT_EQ(team(1).CureNeedCereal(), one.cereal);
    }
    // The price in diamonds is the table's value as it stands and does not grow with the wounds.
    EXPECT_EQ(team(1).CureNeedDiamond(), g_global_var_k.at(E_g_global_var::hegemony_cure_hero_need_diamond).val_int);
    EXPECT_EQ(team(2).CanCure(), Team::E_CanCure::NeedCureHeroNone) << "a team the server never told of cures nobody";
}

TEST_F(Hegemony, TheRecommendedSideIsTheWeakestLivingOne) {
    logIn();
    auto& veteran = server.player();
    // Sends a side's id, power and enemy and nothing else, so that the steps below differ in just
    // these values.
    const auto tell = [&](uint8_t id, uint32_t power, uint8_t enemy) {
        veteran.push<cs_s_push_type::hegemony_faction_update>({.id = id, .power = power, .enemy_faction = enemy});
    };
    tell(1, 500, 0);
    tell(2, 300, 0);
    tell(3, 300, 0);
    settle();
    EXPECT_EQ(state().RecommendFactionId(), 2) << "the lower id at one power";
    veteran.push<cs_s_push_type::hegemony_faction_die_out>({2, 1});
    settle();
    EXPECT_TRUE(state().Factions().Item(2)->IsDeath());
    EXPECT_EQ(state().RecommendFactionId(), 3);
    // The powers are those of the step before, when side 3 was recommended. Now both living sides
    // name an enemy, 1 naming 3 and 3 naming the fallen 2, and the answer is 0 for none.
    tell(1, 500, 3);
    tell(3, 300, 2);
    settle();
    EXPECT_EQ(state().RecommendFactionId(), 0);
}

/// A team that the server has not described yet has nobody to cure and no cure under way: refused at once, unsent.
TEST_F(Hegemony, TheCureOfATeamTheServerHasNotDescribedIsRefusedWithoutBeingSent) {
    logIn();
    expectOk([](Answer done) { state().Enter(std::move(done)); });
    // Team 4 is in the list from the login, though no update has come for it. Its object must
    // answer questions without a record behind it.
    const HegemonyTeamPtr unknown = state().Teams().GetValueOrDefault(4);
    ASSERT_TRUE(unknown);
    EXPECT_EQ(unknown->CurrentState(), Team::State::inactive);
    EXPECT_EQ(unknown->CanCure(), Team::E_CanCure::NeedCureHeroNone);
    EXPECT_EQ(refusalOf([&](Answer done) { unknown->Cure(std::move(done)); }), "NeedCureHeroNone");
    EXPECT_EQ(server.requestCount(cs_request_type::hegemony_team_cure), 0);
}

}  // namespace
}  // namespace legions
