// The limits and gates of the modes hold on the server, whatever a client asks: each asked one past its edge beside
// the last that it allows, and a claim asked again beside its first.

#include <gmock/gmock.h>

#include "localserver/features/player/progress.h"
#include "tables/rows.h"
#include "tables/table_util.h"
#include "tests/localserver/table_limits.h"

namespace legions::localserver {
namespace {

using Request = cs_request_type;
using Push = cs_s_push_type;

/// The money trial opens every day; the treasure trial not on Wednesday, the day that the server starts on.
const cs_trial money1{idOf(E_g_trial_type::money), 1}, money2{idOf(E_g_trial_type::money), 2},
    hero1{idOf(E_g_trial_type::hero), 1};

/// The money trial's attempts of a day; the tables are read once a server has loaded them.
int moneyTrialsADay() {
    // A function and not a constant of namespace scope: such a constant would be initialised as
    // the program starts, before a test has made its server. The setters call it while a case
    // runs.
    return g_trial_type_k.at(E_g_trial_type::money).daily_times;
}

/// The veteran at that level, or that far below the second difficulty's, having passed those trials and made so many
/// attempts at money trials today, or so many short of the day's.
Setter trialsAs(std::vector<cs_trial> passed, int attempts = 0, int level = 80, bool attemptsLeft = false) {
    // The arguments are captured by value, since the setter is called later, when the case runs,
    // and the call that made it has long returned. The same holds for the other setters and askers
    // that are made by functions below.
    return [=](AtTheEdge& t) {
        t.player.state.trials = passed;
        // The least level of the second difficulty comes from the table, so the edge moves along
        // when the row changes.
        const int second = g_trial_k.at(money2.type, money2.index).need_player_level;
        // A level above zero is taken as it is. Zero or less is an offset from the second
        // difficulty's level: 0 puts the veteran exactly on it, where the sweep is accepted, and
        // -1 one level under it, where it is refused.
        t.player.state.player_info.level = static_cast<uint8_t>(level > 0 ? level : second + level);
        // With `attemptsLeft` the number counts back from the day's limit: 1 stores the limit less
        // one, so a single attempt remains, and 0 stores the limit itself, so none does. Without
        // it the number is stored as the attempts made.
        countersToday(t.player).trial_money_times =
            static_cast<uint8_t>(attemptsLeft ? moneyTrialsADay() - attempts : attempts);
        // The hero trial's count is emptied too, so that the case of the closed trial is answered
        // for the day and not for attempts used up.
        countersToday(t.player).trial_hero_times = 0;
    };
}

// The trial is the whole body of the request, with no line-up: a sweep fights no battle of its
// own, and what allows it is the list of passed trials that `trialsAs` wrote.
Asker sweepTrial(cs_trial trial) {
    return asking(Request::battle_sweep_trial, trial);
}

// The line-up comes from the fixture, which does not exist yet when the table of cases is written.
// So the body is built inside the lambda, when the request is sent, and not handed over ready as
// in `sweepTrial`.
Asker startTrial(cs_trial trial) {
    return [=](AtTheEdge& t) {
        return t.client.ask(Request::battle_start_trial,
                            codec::encode(cs_battle_start_trial{.battleArray = t.lineUp(), .trial = trial}));
    };
}

// Tells a defeat and leaves the other fields at their defaults. The modes share it for results
// that no begun battle stands behind, where the answer hangs on the missing battle and not on what
// the result says.
const Asker lostResult(Request type) {
    return asking(type, cs_battle_result{.type = cs_battle_result_type::def_win});
}

// A case is a name, a setter that brings the veteran to the edge, an asker that sends the request,
// the expected answer and, where given, a check of what the request changed. Cases stand beside a
// neighbour that differs in one condition, so a failure points at one rule.
TEST(TableLimits, TrialsHoldOnTheServerAndARefusalMovesNothing) {
    // The second difficulty needs three things at once: itself passed, the first one passed as
    // well, and its level. The cases take away one of them at a time. The closed trial answers
    // function_not_open where the others give the plain refusal, which tells the day's gate apart
    // from the limits.
    const Case cases[] = {
        {"a sweep of a passed trial", trialsAs({money1}), sweepTrial(money1), cs_error::ok, changedHoldings},
        {"a sweep of a trial never passed", trialsAs({}), sweepTrial(money1), refused},
        {"a sweep of a difficulty passed at its level", trialsAs({money1, money2}, 0, 0), sweepTrial(money2),
         cs_error::ok},
        {"a sweep of it below its level", trialsAs({money1, money2}, 0, -1), sweepTrial(money2), refused},
        {"a sweep of a difficulty whose one below is not passed", trialsAs({money2}), sweepTrial(money2), refused},
        {"the day's last attempt swept", trialsAs({money1}, 1, 80, true), sweepTrial(money1), cs_error::ok},
        {"a sweep past the day's attempts", trialsAs({money1}, 0, 80, true), sweepTrial(money1), refused},
        {"a sweep of a trial closed today", trialsAs({hero1}), sweepTrial(hero1), cs_error::function_not_open},
        {"the day's last attempt fought", trialsAs({}, 1, 80, true), startTrial(money1), cs_error::ok},
        {"a battle past the day's attempts", trialsAs({}, 0, 80, true), startTrial(money1), refused},
        {"a battle of a trial that is not", trialsAs({}, 1, 80, true), startTrial({.type = 99, .index = 1}), refused},
        {"a result of no battle begun", trialsAs({}), lostResult(Request::battle_result_trial), refused},
    };
    expectEach(cases);
}

using Kind = E_g_expedition_battle_type;

/// The expedition of that difficulty at that level to fight, with the box of `boxOf` waiting, the final box taken or
/// not, its easy run passed or not, and another run allowed so many seconds from now.
Setter expeditionAt(Kind kind, uint8_t level, uint8_t boxOf = 0, bool finalTaken = false, bool easyPassed = false,
                    int resetIn = 0) {
    // The setter overwrites the fields of the run that the rules look at, so a case does not
    // depend on how the veteran's expedition stood before. What a case needs beyond that, such as
    // a worn hero or a battle begun, is added by a second setter through `both`.
    return [=](AtTheEdge& t) {
        cs_expedition& run = t.player.state.expedition;
        // Level 0 stands for a run whose battles are all behind it: the final box can be taken
        // there and a further battle is refused. Level 3 is a battle in the middle of the run.
        run.battle_index = {idOf(kind), level};
        // The level whose box waits, or 0 for none. A waiting box holds up both the next battle
        // and the final box.
        run.get_index = boxOf;
        run.is_get_final = finalTaken;
        run.is_passed_easy = easyPassed;
        // No hero carries a record of lost health into the case; the setters for a worn and a
        // fallen hero write theirs after this line, and would lose it if they ran first.
        run.heros.clear();
        // The timer is a start and a length, here of zero, so it ends at its start. With `resetIn`
        // 0 it ends now and a new run is allowed; with 1 it ends a second ahead and the answer is
        // not_times.
        run.reset_timer = {static_cast<uint32_t>(t.player.now() + resetIn), 0};
    };
}

// One request serves both kinds of box, and `is_final` alone tells which is meant. The level's box
// needs no level in the request, as the run itself holds the one that waits.
const Asker takeFinalBox = asking(Request::expedition_get_rwd, cs_expedition_get_info{.is_final = 1});
const Asker takeLevelBox = asking(Request::expedition_get_rwd, cs_expedition_get_info{.is_final = 0});
const Asker fightTheExpedition = [](AtTheEdge& t) {
    return t.client.ask(Request::expedition_battle_start, codec::encode(t.lineUp()));
};
// Differs from `fightTheExpedition` in the line-up alone, so that beside the accepted battle the
// refusal can be put down to the hero who stands in two places.
const Asker fightTheExpeditionWithAHeroTwice = [](AtTheEdge& t) {
    return t.client.ask(Request::expedition_battle_start, codec::encode(t.lineUpWithAHeroTwice()));
};

/// The final box of the easy run pays once, after the last battle and its box.
void paidTheFinalBoxOnce(AtTheEdge& t, const Holdings& before) {
    // First the claim that the case itself made must have paid something; then the second claim is
    // tried.
    changedHoldings(t, before);
    EXPECT_EQ(t.player.state.expedition.is_get_final, 1);
    // A fresh snapshot, taken after the first payment. The second claim has to be measured against
    // this one, since `before` already differs from the holdings by what the box paid.
    const Holdings once(t.player);
    EXPECT_EQ(t.client.ask(Request::expedition_get_rwd, codec::encode(cs_expedition_get_info{.is_final = 1})), refused);
    EXPECT_TRUE(holdsAsBefore(t.player, once));
}

/// The first hero of the line-up.
uint64_t firstInLine(AtTheEdge& t) {
    // The list of places is bound before it is searched, so that the iterator found in it is still
    // good when it is read in the next line.
    const auto& heroes = t.lineUp().heros;
    // An empty place of a line-up holds the guid 0 and is passed over. The line-up must hold at
    // least one hero, as the iterator is read without asking whether one was found.
    return *std::ranges::find_if(heroes, [](uint64_t guid) { return guid != 0; });
}

/// The veteran's legions in the expedition's battle that `begun` began.
using Legions = std::shared_ptr<std::vector<cs_battle_legion_info>>;

// Begins the battle and writes the legions of the server's answer into the shared vector. The
// pointer is what joins this setter to `remainsAbove`: both closures are made while the table is
// written, when no battle has begun and the vector is still empty, and the asker reads it after
// the setter has filled it.
Setter begun(Legions legions) {
    return [=](AtTheEdge& t) {
        *legions = t.client.ask<Request::expedition_battle_start>(t.lineUp()).off_player.legions;
        // With no legions the result would claim no health at all, and the case of too much health
        // would have nothing to be refused for.
        ASSERT_FALSE(legions->empty());
    };
}

/// A won result that tells each of the veteran's legions so much more than its whole health.
Asker remainsAbove(Legions legions, int64_t more) {
    // The legions are read through the pointer when the request is sent. Read any earlier, before
    // `begun` has run, the vector would be empty.
    return [=](AtTheEdge& t) {
        cs_battle_result result{.type = cs_battle_result_type::off_win};
        // Line and row say which legion is meant, and the health is its whole health plus `more`.
        // With 0 that is exactly fp_hp_max, which the server accepts; with 1 it is a single unit
        // above, which it refuses.
        for (const cs_battle_legion_info& legion : *legions)
            result.remainInfo_off.push_back(
                {.line = legion.line, .line_row = legion.line_row, .fp_currentHeroHP = legion.fp_hp_max + more});
        return t.client.ask(Request::expedition_battle_result, codec::encode(result));
    };
}

TEST(TableLimits, TheExpeditionHoldsOnTheServerAndARefusalMovesNothing) {
    // The level of the run's last battle. It serves twice: as the battle still to be fought, and
    // as the level whose box still waits once the run stands at 0. Either one keeps the final box
    // shut.
    const uint8_t last = 8;
    // Two cases share this vector. `begun` assigns it whole, so the second case sends the legions
    // of its own battle and not those left by the first.
    const auto legions = std::make_shared<std::vector<cs_battle_legion_info>>();
    // Health of 0 marks the hero as fallen, and one such hero in the line-up is enough for the
    // battle to be refused. `wornHero` differs by a single unit, which is the least that still
    // lets him fight.
    const Setter fallenHero = [](AtTheEdge& t) {
        t.player.state.expedition.heros = {{.hero_guid = firstInLine(t), .fp_remain_hp = 0}};
    };
    const Setter wornHero = [](AtTheEdge& t) {
        t.player.state.expedition.heros = {{.hero_guid = firstInLine(t), .fp_remain_hp = 1}};
    };
    // Sets one hero of the line-up and leaves the others, so the refusal shows that the level is
    // asked of each hero who fights and not of the strongest. With 0 he stands on the table's
    // level, with 1 just under it.
    const auto firstAtLevel = [](int belowTheLeast) -> Setter {
        return [=](AtTheEdge& t) {
            // Read within the setter, once the case has its server and with it the tables.
            const int least = TableUtil::GetGlobalVarInt(E_g_global_var::expedition_hero_put_level);
            heroOf(t.player, firstInLine(t)).level = static_cast<uint8_t>(least - belowTheLeast);
        };
    };
    // Takes the kind whose run is to begin, which need not be the one that stands in the state:
    // the cases of the hard run start from a finished easy one.
    const auto reset = [](Kind kind) { return asking(Request::expedition_reset, cs_uint8{idOf(kind)}); };
    // The two cases of the hard run both have the final box taken and the timer over, and differ
    // in `easyPassed` alone. In the same way the final box is refused once for a battle still
    // ahead, once for a box still waiting and once for having been taken, with the other
    // conditions met.
    const Case cases[] = {
        {"the final box after the last battle and its box", expeditionAt(Kind::easy, 0), takeFinalBox, cs_error::ok,
         paidTheFinalBoxOnce},
        {"the final box taken again", expeditionAt(Kind::easy, 0, 0, true), takeFinalBox, refused},
        {"the final box before the last battle", expeditionAt(Kind::easy, last), takeFinalBox, refused},
        {"the final box with the last level's box waiting", expeditionAt(Kind::easy, 0, last), takeFinalBox, refused},
        {"a level's box that waits", expeditionAt(Kind::easy, 3, 2), takeLevelBox, cs_error::ok, changedHoldings},
        {"a level's box that does not", expeditionAt(Kind::easy, 3), takeLevelBox, refused},
        {"a battle of the run", expeditionAt(Kind::easy, 3), fightTheExpedition, cs_error::ok},
        {"a battle with a hero in two places", expeditionAt(Kind::easy, 3), fightTheExpeditionWithAHeroTwice, refused},
        {"a battle with a level's box waiting", expeditionAt(Kind::easy, 3, 2), fightTheExpedition, refused},
        {"a battle after the last", expeditionAt(Kind::easy, 0), fightTheExpedition, refused},
        {"a battle with a hero who has some health left", both(expeditionAt(Kind::easy, 3), wornHero),
         fightTheExpedition, cs_error::ok},
        {"a battle with a hero who has fallen", both(expeditionAt(Kind::easy, 3), fallenHero), fightTheExpedition,
         refused},
        {"a battle with a hero at the expedition's level", both(expeditionAt(Kind::easy, 3), firstAtLevel(0)),
         fightTheExpedition, cs_error::ok},
        {"a battle with a hero below it", both(expeditionAt(Kind::easy, 3), firstAtLevel(1)), fightTheExpedition,
         refused},
        {"a result of no battle begun", expeditionAt(Kind::easy, 3), lostResult(Request::expedition_battle_result),
         refused},
        {"a result of the heroes at their whole health", both(expeditionAt(Kind::easy, 3), begun(legions)),
         remainsAbove(legions, 0), cs_error::ok},
        {"a result of the heroes above it", both(expeditionAt(Kind::easy, 3), begun(legions)), remainsAbove(legions, 1),
         refused},
        {"a run begun anew when its time has come", expeditionAt(Kind::easy, 0), reset(Kind::easy), cs_error::ok},
        {"a run begun anew before it", expeditionAt(Kind::easy, 0, 0, false, false, 1), reset(Kind::easy),
         cs_error::not_times},
        {"a hard run after the easy one is passed", expeditionAt(Kind::easy, 0, 0, true, true), reset(Kind::hard),
         cs_error::ok},
        {"a hard run before", expeditionAt(Kind::easy, 0, 0, true, false), reset(Kind::hard), refused},
        {"a run of no difficulty", expeditionAt(Kind::easy, 0), asking(Request::expedition_reset, cs_uint8{3}),
         refused},
    };
    expectEach(cases);
}

/// A tournament of the first template made by another player, with so many of its places left; the veteran has the
/// ticket's diamonds. Its guid is kept in `hero`.
Setter tournamentWithPlacesLeft(size_t left) {
    // Builds the tournament through real requests and not by writing state: another player creates
    // it, numbered entrants take places until `left` remain, and the veteran stays outside. So the
    // server's own rules have let the others in before the case asks its question.
    return [=](AtTheEdge& t) {
        const g_competition& row = g_competition_k.at(1);
        // The maker gets the money and the level that creating needs; without them the creation
        // would be refused, and there would be no tournament whose guid could be kept.
        BareClient& maker = t.other("maker", [](Player& p) {
            p.state.money = 1000000;
            p.state.player_info.level = 50;
        });
        EXPECT_EQ(maker.ask(Request::competition_create, codec::encode(cs_uint32{1})), cs_error::ok);
        // The push that answers the creation carries the new tournament's guid; the last one heard
        // is the one just made. `registerForIt` takes it from `hero` later, so nothing between may
        // overwrite that field.
        t.hero = maker.heard<Push::competition_init>().back().competition.competition_guid;
        // The maker holds the first place, so counting starts at 1. Were there 8 places and `left`
        // 2, the loop would run for 1 to 5: five entrants and the maker make six, and two places
        // stay free. With `left` 0 it would run to 7 and fill the tournament.
        for (size_t taken = 1; taken + left < row.people_number; ++taken) {
            // The names carry the entrant's number because `othersWithoutTheirTournamentsLineUp`
            // finds the players again by them. Another naming here would have to be followed
            // there.
            BareClient& entrant = t.other("entrant" + std::to_string(taken), [](Player& p) {
                p.state.diamond = 1000;
                p.state.player_info.level = 50;
            });
            EXPECT_EQ(entrant.ask(Request::competition_register, codec::encode(cs_uint32{uint32_t(t.hero)})),
                      cs_error::ok);
        }
        // The ticket's price is granted at the end, so that the refusals of a full, begun or
        // second tournament are not in truth the refusal of a purse that is too light.
        t.player.state.diamond = 1000;
    };
}

// Reads the guid when the request is sent, so a setter can point it elsewhere: the case of a
// tournament that is no more does nothing but put 999 there. The request carries 32 bits, hence
// the cast.
const Asker registerForIt = [](AtTheEdge& t) {
    return t.client.ask(Request::competition_register, codec::encode(cs_uint32{static_cast<uint32_t>(t.hero)}));
};

/// The veteran in that tournament, which has begun or not.
Setter inATournament(bool begun) {
    return [=](AtTheEdge& t) {
        // The setter is built and run on the spot. Of the four free places the veteran takes one,
        // so three are left and the tournament does not fill up through him.
        tournamentWithPlacesLeft(4)(t);
        EXPECT_EQ(registerForIt(t), cs_error::ok);
        // One second past the time for registering, which closes the registration and begins the
        // tournament. Registering must come before this, since a place of one that has begun is
        // refused.
        if (begun) t.server.world().advance(g_competition_k.at(1).register_dur + 1);
    };
}

/// Every other entrant puts a hero of his own alone into his line-up of the tournament and dismisses him; that line-up
/// lets a hero go, and is left with none. The entrants are the maker and the numbered ones, as they came.
const Setter othersWithoutTheirTournamentsLineUp = [](AtTheEdge& t) {
    // A row of the normal type gives the heroes that are to be put in and dismissed again. A copy
    // is made for each entrant, so that his other heroes are untouched.
    const g_hero& row = *g_hero_k.findIf([](const g_hero& hero) { return hero.type == E_g_hero_type::normal; });
    // `others` keeps the players in the order in which they joined: index 0 is the maker, index 1
    // is entrant1, and so on. The name and the client taken below must belong to the same player,
    // and they do so through this order alone.
    for (size_t index = 0; index < t.others.size(); ++index) {
        Player& other = t.server.player(index == 0 ? "maker" : "entrant" + std::to_string(index));
        const uint64_t hero = addHero(other, row.id).guid;
        BareClient& client = *t.others[index];
        // The line-up has to be saved before the hero is dismissed, for it is the dismissal that
        // empties it. As he stands there alone, none is left afterwards.
        EXPECT_EQ(client.ask(Request::change_battleArray, codec::encode(cs_ba{cs_ba_type::competition, {hero}})),
                  cs_error::ok);
        EXPECT_EQ(client.ask(Request::hero_disintegrate,
                             codec::encode(cs_hero_disintegrate{{hero}, false, cs_hero_disintegrate_type::recruit})),
                  cs_error::ok);
    }
};

/// The veteran fights so many battles of his tournament, and wins so many of them, with the energy of them.
Setter fought(uint32_t battles, uint32_t won) {
    // Needs a tournament that has begun, with the veteran in it, which is why the cases run it
    // after `playing`. It goes through the requests of a real battle, so the counts of battles and
    // wins are the server's own.
    return [=](AtTheEdge& t) {
        // Filled once before the loop, as the matches take energy; running out halfway would fail
        // the expectations below and not test the achievement.
        t.setEnergy(E_g_energy_type::competition, 100);
        for (uint32_t battle = 0; battle < battles; ++battle) {
            // The order of the three requests is fixed: a battle without a match and a result
            // without a begun battle are both refused, as cases of their own show.
            EXPECT_EQ(t.client.ask(Request::competition_match), cs_error::ok);
            EXPECT_EQ(t.client.ask(Request::competition_battle_start, codec::encode(t.lineUp())), cs_error::ok);
            // The wins come first, the defeats after them. For 3 battles with 2 wins, numbers 0
            // and 1 are won and number 2 is lost.
            const auto type = battle < won ? cs_battle_result_type::off_win : cs_battle_result_type::def_win;
            EXPECT_EQ(t.client.ask(Request::competition_battle_result, codec::encode(cs_battle_result{.type = type})),
                      cs_error::ok);
        }
    };
}

/// The achievement's battles and wins of the first template, so many short.
Setter foughtForTheAchievement(int battlesShort, int winsShort) {
    // Both numbers are taken from the row. (0, 0) meets the two conditions exactly; (0, 1) fights
    // the full number of battles with a win too few; (1, 0) has the wins but a battle too few. So
    // each condition is seen to hold alone.
    return [=](AtTheEdge& t) {
        const g_competition& row = g_competition_k.at(1);
        fought(row.achievement_pay - battlesShort, row.achievement_win - winsShort)(t);
    };
}

// Besides the plain limits this table tells the tournament's refusals apart: full, begun, over,
// cooling down and already in one have errors of their own, and the cases expect the precise one.
TEST(TableLimits, TournamentsHoldOnTheServerAndARefusalMovesNothing) {
    using Error = cs_error;
    // The same tournament before and after its beginning. Several requests are allowed in one of
    // the two states and refused in the other: giving a place back needs the first, the supply
    // needs the second.
    const Setter inOne = inATournament(false);
    const Setter playing = inATournament(true);
    // The timer started this second and runs for 60, so the cooldown stands at its very beginning.
    // Two free places make sure that the refusal is not that of a full tournament.
    const Setter cooling = both(tournamentWithPlacesLeft(2), [](AtTheEdge& t) {
        t.player.state.competition_register_timer = {static_cast<uint32_t>(t.player.now()), 60};
    });
    const Setter noEnergy = both(playing, [](AtTheEdge& t) {
        cs_time_value& energy = t.player.state.competition_energy;
        // The value is dated now, so that no time has passed since in which energy could have
        // grown back over the edge.
        energy.audit_ts = t.player.now();
        // One unit less than a match costs. The neighbouring case, a match right after `playing`,
        // shows that the energy is the sole difference.
        energy.audit_val = static_cast<float>(TableUtil::GetGlobalVarInt(E_g_global_var::competition_energy_cost) - 1);
    });
    // Serves two cases. Alone it makes the veteran the owner, who may not give up his place. After
    // `tournamentWithPlacesLeft` it puts him into a tournament of his own while `hero` still names
    // the other one, which he then tries to enter.
    const Setter makesHisOwn = [](AtTheEdge& t) {
        t.player.state.money = 1000000;
        EXPECT_EQ(t.client.ask(Request::competition_create, codec::encode(cs_uint32{1})), cs_error::ok);
    };
    const Asker supply = asking(Request::competition_get_supply);
    const Asker achievement = asking(Request::competition_get_achievement);
    // A match found and its battle not begun: the state in which the battle may start but a result
    // is still refused.
    const Setter matched =
        both(playing, [](AtTheEdge& t) { EXPECT_EQ(t.client.ask(Request::competition_match), cs_error::ok); });
    // The two battles differ only in whether a hero stands twice in the line-up; the match before
    // them is the same.
    const auto battleOf = [](bool aHeroTwice) -> Asker {
        return [aHeroTwice](AtTheEdge& t) {
            return t.client.ask(Request::competition_battle_start,
                                codec::encode(aHeroTwice ? t.lineUpWithAHeroTwice() : t.lineUp()));
        };
    };
    // Claims that pay once come in three steps: too early, accepted with changed holdings, and
    // asked again. For the second asking the setter makes the first claim itself and expects it to
    // succeed, so that the refusal is certain to follow a real payment.
    const Case cases[] = {
        {"the last place of a tournament", tournamentWithPlacesLeft(1), registerForIt, cs_error::ok},
        {"the brief of a tournament that is not", [](AtTheEdge&) {},
         asking(Request::competition_get_brief, cs_uint32{99999}), Error::competition_is_over},
        {"a place of a full tournament", tournamentWithPlacesLeft(0), registerForIt,
         Error::competition_register_timeout},
        {"a place while in another", both(tournamentWithPlacesLeft(2), makesHisOwn), registerForIt,
         Error::competition_not_over},
        {"a place while the last cancel cools down", cooling, registerForIt, Error::competition_register_cd},
        {"a place of a tournament that has begun",
         both(tournamentWithPlacesLeft(2),
              [](AtTheEdge& t) { t.server.world().advance(g_competition_k.at(1).register_dur + 1); }),
         registerForIt, Error::competition_already_started},
        {"a place of a tournament that is no more", [](AtTheEdge& t) { t.hero = 999; }, registerForIt,
         Error::competition_is_over},
        {"a tournament made while in one", inOne, asking(Request::competition_create, cs_uint32{1}),
         Error::competition_not_over},
        {"a tournament of no template", [](AtTheEdge& t) { t.player.state.money = 1000000; },
         asking(Request::competition_create, cs_uint32{99}), Error::competition_cannot_create},
        {"a place given back while it registers", inOne, asking(Request::competition_cancel_register), cs_error::ok},
        {"a place given back after it has begun", playing, asking(Request::competition_cancel_register),
         Error::competition_already_started},
        {"a place given back that was never taken", tournamentWithPlacesLeft(2),
         asking(Request::competition_cancel_register), Error::competition_unregisterd},
        {"the maker's place given back", makesHisOwn, asking(Request::competition_cancel_register),
         Error::competition_owner_can_not_cancel},
        {"the supply of a tournament begun", playing, supply, cs_error::ok, changedHoldings},
        {"the supply before it has begun", inOne, supply, Error::competition_status_error},
        {"the supply taken again",
         both(playing, [](AtTheEdge& t) { EXPECT_EQ(t.client.ask(Request::competition_get_supply), cs_error::ok); }),
         supply, Error::competition_already_get_supply},
        {"the achievement before its battles", playing, achievement, Error::competition_achievement_unfinished},
        {"the achievement of its battles and wins", both(playing, foughtForTheAchievement(0, 0)), achievement,
         cs_error::ok, changedHoldings},
        {"it a win short", both(playing, foughtForTheAchievement(0, 1)), achievement,
         Error::competition_achievement_unfinished},
        {"it a battle short", both(playing, foughtForTheAchievement(1, 0)), achievement,
         Error::competition_achievement_unfinished},
        {"it taken again",
         both(both(playing, foughtForTheAchievement(0, 0)),
              [](AtTheEdge& t) { EXPECT_EQ(t.client.ask(Request::competition_get_achievement), cs_error::ok); }),
         achievement, Error::competition_already_get_achievement},
        {"the supply while in none", [](AtTheEdge&) {}, supply, Error::competition_unregisterd},
        {"a result while in none", [](AtTheEdge&) {}, lostResult(Request::competition_battle_result),
         Error::competition_is_over},
        {"a match with the energy of one", playing, asking(Request::competition_match), cs_error::ok},
        {"a match without it", noEnergy, asking(Request::competition_match), Error::competition_energy_not_enough},
        {"a match of entrants whose line-up of the tournament has lost its heroes",
         both(both(tournamentWithPlacesLeft(1), othersWithoutTheirTournamentsLineUp),
              [](AtTheEdge& t) {
                  // The veteran takes the last place only after the others have lost their
                  // line-ups, and then the time for registering runs out. The match that follows
                  // must still find an opponent, though not one of the other entrants has a hero
                  // in his line-up of the tournament.
                  EXPECT_EQ(registerForIt(t), cs_error::ok);
                  t.server.world().advance(g_competition_k.at(1).register_dur + 1);
              }),
         asking(Request::competition_match), cs_error::ok},
        {"a battle of its match", matched, battleOf(false), cs_error::ok},
        {"a battle of its match with a hero in two places", matched, battleOf(true), refused},
        {"a battle of no match", playing,
         [](AtTheEdge& t) { return t.client.ask(Request::competition_battle_start, codec::encode(t.lineUp())); },
         Error::competition_status_error},
        {"a result of no battle", playing, lostResult(Request::competition_battle_result),
         Error::competition_status_error},
        {"a result of a match whose battle has not begun", matched, lostResult(Request::competition_battle_result),
         Error::competition_status_error},
        {"a surprise box that no fight has brought", playing, asking(Request::competition_get_surprise_box), refused},
    };
    expectEach(cases);
}

/// The battle that opens the second chapter's hard ones won, and the first chapter's last hard one won or not.
Setter lastHardOfChapterOneWon(bool won) {
    // Decides two records and leaves the rest of the veteran's story as it is.
    return [=](AtTheEdge& t) {
        auto& records = t.player.state.story_battls;
        // Both records are removed first, whatever their stars were. Otherwise a record that the
        // veteran already had would stand beside the new one, or would make the battle count as
        // won in the case that wants it not won.
        std::erase_if(records, [](const cs_story_battle& record) {
            return record.battle_index == cs_story_battle_index{2, 6} ||
                   record.battle_index == cs_story_battle_index{1, 10};
        });
        // This one is present in both cases, so the battle of index 10 in the first chapter is the
        // single thing that differs, and the answer to starting battle 10 of the second chapter
        // hangs on it.
        records.push_back({.battle_index = {2, 6}, .star = 3});
        if (won) records.push_back({.battle_index = {1, 10}, .star = 3});
    };
}

/// The veteran's stars in the first chapter's normal battles: three in the first and so many in the second; its boxes
/// unclaimed, with the energy of many battles.
Setter chapterOneStars(uint8_t second) {
    // The claims are emptied together with the stars, so the same setter serves a first claim; the
    // cases of a second claim write the claim back afterwards.
    return [=](AtTheEdge& t) {
        auto& records = t.player.state.story_battls;
        // The first five battles of the chapter go, which are its normal ones here; the records
        // from index 6 on stay, since they belong to other cases.
        std::erase_if(records, [](const cs_story_battle& won) {
            return won.battle_index.stage_id == 1 && won.battle_index.index <= 5;
        });
        // Three stars here and `second` in the next battle make the sum that the box looks at: 3 +
        // 2 = 5 opens the first box, 3 + 1 = 4 does not.
        records.push_back({.battle_index = {1, 1}, .star = 3});
        // With 0 no record is written at all: the battle then counts as not won, which is what the
        // case of its box asked too early needs.
        if (second > 0) records.push_back({.battle_index = {1, 2}, .star = second});
        // Both kinds of claim are forgotten, that of the chapter's star boxes and that of the
        // single battles' boxes; one left behind would turn an accepted claim into a refusal.
        t.player.state.story_bonuses.clear();
        t.player.state.story_battle_bonuses.clear();
        t.setEnergy(E_g_energy_type::pve, 1000);
    };
}

/// The first elite battle, won with so many stars, fought so many times today, with so much energy.
Setter eliteFought(uint8_t stars, uint8_t times, float energy = 1000) {
    // Three conditions of a sweep in one setter: the stars, the day's fights and the energy. A
    // case moves one of them to its edge and leaves the others generous.
    return [=](AtTheEdge& t) {
        auto& records = t.player.state.story_battls;
        // The old record has to go before the new one is added, so that the battle has a single
        // record and its stars and times are those given here.
        std::erase_if(records,
                      [](const cs_story_battle& won) { return won.battle_index == cs_story_battle_index{1, 6}; });
        // The record takes the timer of today's counters, so that `daily_times` is read as fights
        // of today. With an older timer the fights could count as those of a day that is over.
        records.push_back(
            {.battle_index = {1, 6}, .star = stars, .daily_times = times, .timer = countersToday(t.player).timer});
        // The default is plenty, so that a refusal for stars or times cannot come from the energy.
        t.setEnergy(E_g_energy_type::pve, energy);
    };
}

// Asks for the same battle, {1, 6}, that `eliteFought` writes; the two have to be changed
// together.
Asker sweepElite(uint8_t count) {
    return asking(Request::story_battle_sweepMulti, cs_story_battle_sweep{{1, 6}, count});
}

// The slot is the box's place within the chapter. The kind is part of the claim, too:
// `claimedFirstBox` records the same three values that this request sends.
Asker starBox(uint8_t stage, uint8_t slot, E_g_story_battle_type type = E_g_story_battle_type::normal) {
    return asking(Request::story_stage_bonus_rwd, cs_story_stage_bonus{stage, slot, idOf(type)});
}

// The box of a single battle, named by the battle itself and kept apart from the chapter's star
// boxes: its claims stand in a list of their own.
Asker battleBox(uint8_t stage, uint8_t index) {
    return asking(Request::story_battle_bonus_rwd, cs_story_battle_index{stage, index});
}

/// The guide line at that step of its first stage: the first a talk, the fourth a study.
Setter guideAt(uint16_t index) {
    // Sets the step directly, without playing the guide up to it. The cases send both kinds of
    // completion at both steps, so that each is accepted at its own and refused at the other's.
    return [=](AtTheEdge& t) { t.player.state.guide.current_index = {1, index}; };
}

TEST(TableLimits, TheStoryHoldsOnTheServerAndARefusalMovesNothing) {
    // Counts back from the row's daily limit: 1 leaves one fight, so a sweep of one is accepted
    // and a sweep of two is refused whole. The row is read in the inner lambda, when the tables
    // are there.
    const auto eliteTimes = [](int short_) {
        return [=](AtTheEdge& t) {
            eliteFought(3, static_cast<uint8_t>(g_story_battle_k.at(1, 6).daily_times - short_))(t);
        };
    };
    // What one sweep of that battle costs. With 12 it is accepted and with 11 refused; if the
    // table's cost changes, this number has to follow it.
    const float eliteEnergy = 12;
    // The stars still suffice, and the claim is written after `chapterOneStars` has emptied the
    // list. In the other order it would be wiped, and the box would be paid.
    const Setter claimedFirstBox = both(chapterOneStars(2), [](AtTheEdge& t) {
        t.player.state.story_bonuses = {{1, 1, idOf(E_g_story_battle_type::normal)}};
    });
    // The same for the box of the second battle: won with two stars, so nothing but the claim
    // stands against it.
    const Setter claimedBattleBox =
        both(chapterOneStars(2), [](AtTheEdge& t) { t.player.state.story_battle_bonuses = {{1, 2}}; });
    // Boxes are asked in five ways: at their edge, one short of it, a second time, for a slot that
    // the chapter lacks and for a chapter that does not exist. The sweep of a normal battle stands
    // for the other side of the daily limit: two are accepted, as no limit applies.
    const Case cases[] = {
        {"a chapter's star box at its stars", chapterOneStars(2), starBox(1, 1), cs_error::ok, changedHoldings},
        {"a star box a star short", chapterOneStars(1), starBox(1, 1), refused},
        {"a star box claimed again", claimedFirstBox, starBox(1, 1), refused},
        {"a star box that the chapter lacks", chapterOneStars(2), starBox(1, 4), refused},
        {"a star box of no chapter", chapterOneStars(2), starBox(99, 1), refused},
        {"a battle's box once it is won", chapterOneStars(2), battleBox(1, 2), cs_error::ok, changedHoldings},
        {"a battle's box before", chapterOneStars(0), battleBox(1, 2), refused},
        {"a battle's box claimed again", claimedBattleBox, battleBox(1, 2), refused},
        {"a box of a battle that has none", chapterOneStars(2), battleBox(1, 1), refused},
        {"the day's last fight of an elite battle swept", eliteTimes(1), sweepElite(1), cs_error::ok},
        {"two where one is left", eliteTimes(1), sweepElite(2), refused},
        {"a sweep of a battle short of its stars", eliteFought(2, 0), sweepElite(1), refused},
        {"a sweep of none", eliteFought(3, 0), sweepElite(0), refused},
        {"a sweep with the energy of it", eliteFought(3, 0, eliteEnergy), sweepElite(1), cs_error::ok},
        {"a sweep a unit of energy short", eliteFought(3, 0, eliteEnergy - 1), sweepElite(1), refused},
        {"a story result of no battle begun", chapterOneStars(2), lostResult(Request::story_battle_result), refused},
        {"a study's reward claimed again", [](AtTheEdge& t) { t.player.state.battle_study_reward_list.list = {{1}}; },
         asking(Request::battle_study_get_rewards, cs_uint16{1}), cs_error::battle_study_already_get},
        {"a study's reward", [](AtTheEdge& t) { t.player.state.battle_study_reward_list.list.clear(); },
         asking(Request::battle_study_get_rewards, cs_uint16{1}), cs_error::ok, changedHoldings},
        {"a study that is none", [](AtTheEdge&) {}, asking(Request::battle_study_get_rewards, cs_uint16{999}), refused},
        {"a study done that no guide asks", [](AtTheEdge&) {}, asking(Request::guide_study_complete), refused},
        {"a study done while the guide asks a study", guideAt(4), asking(Request::guide_study_complete), cs_error::ok},
        {"a study done while the guide asks a talk", guideAt(1), asking(Request::guide_study_complete), refused},
        {"a talk done while the guide asks one", guideAt(1), asking(Request::guide_talk_complete), cs_error::ok},
        {"a talk done while the guide asks a study", guideAt(4), asking(Request::guide_talk_complete), refused},
        {"a story battle with no hero", chapterOneStars(2),
         asking(Request::story_battle_start, cs_story_battle_start{.index = {1, 1}, .battleArray = {}}), refused},
        {"a story battle that is not", chapterOneStars(2), [](AtTheEdge& t) { return t.startStoryBattle(99, 1); },
         refused},
        {"sweeps of a normal battle, which has no daily limit", chapterOneStars(2),
         asking(Request::story_battle_sweepMulti, cs_story_battle_sweep{{1, 1}, 2}), cs_error::ok},
        {"a chapter's first hard battle once the last hard one before is won", lastHardOfChapterOneWon(true),
         [](AtTheEdge& t) { return t.startStoryBattle(2, 10); }, cs_error::ok},
        {"it before", lastHardOfChapterOneWon(false), [](AtTheEdge& t) { return t.startStoryBattle(2, 10); }, refused},
    };
    expectEach(cases);
}

/// The climb at that floor, with an offer of gear made so long ago, bought or not.
Setter climbedTo(uint8_t floor) {
    // The floor reached is the count of floors climbed, so 0 means that there is nothing to sweep
    // yet.
    return [=](AtTheEdge& t) { t.player.state.climb_num = floor; };
}

Setter offerMadeAgo(uint32_t seconds, bool valid = true) {
    // Writes a whole offer in place of what was there. Its number is 1, which `buyOffer` has to
    // name, and its two ways of ending, time and purchase, are the two parameters.
    return [=](AtTheEdge& t) {
        // The offer lives 3600 seconds from its start. Made 3599 seconds ago it has one second
        // left and is sold; made 3600 seconds ago it is over, so the end itself no longer belongs
        // to it.
        t.player.state.climb_recommend_equip = {.id = 1,
                                                .price = 500,
                                                .discount_price = 400,
                                                .res_type = idOf(E_g_res_type::diamond),
                                                .is_valid = valid,
                                                .number = 1,
                                                .timer = {static_cast<uint32_t>(t.player.now() - seconds), 3600}};
        // Far above the price, so that an offer refused is refused for itself and not for want of
        // diamonds.
        t.player.state.diamond = 10000;
    };
}

/// The veteran holds no diamonds and so many real ones.
Setter realDiamondsOnly(uint32_t real) {
    // Leaves nothing of the first currency, so that a price in diamonds has to be met from the
    // real ones or not at all. Run it after setters that hand out diamonds, as it overwrites them.
    return [=](AtTheEdge& t) {
        t.player.state.diamond = 0;
        t.player.state.diamond_real = real;
    };
}

/// The price was taken in real diamonds, of the ten thousand that `realDiamondsOnly` gave.
void paidInRealDiamonds(AtTheEdge& t, const Holdings&) {
    // Asks for no exact price, only that something was taken from the real diamonds; the other
    // currency was at zero, so the payment can have come from nowhere else. It holds for cases
    // that began with 10000 and no other amount.
    EXPECT_LT(t.player.state.diamond_real, 10000u);
}

/// The day's sweeps of the climb used up and none bought, with no pass to pay for one.
const Setter sweepsUsedUp = [](AtTheEdge& t) {
    // Some floors are climbed, so that a sweep would be possible were it not for the day's count.
    t.player.state.climb_num = 3;
    cs_daily_appointed& today = countersToday(t.player);
    // None bought today, and in the next line the free ones used to the last: further sweeps now
    // have to be bought.
    today.buy_climb_sweep_times = 0;
    today.climb_sweep_times = static_cast<uint8_t>(TableUtil::GetGlobalVarInt(E_g_global_var::climb_daily_sweep_times));
    // The item that could stand in for a payment is taken away below. While one were held, the
    // purchase might spend it, and the diamonds that the check looks at would stay as they were.
    const auto pass = static_cast<uint16_t>(TableUtil::GetGlobalVarInt(E_g_global_var::climb_sweep_need_item_id));
    std::erase_if(t.player.state.items, [pass](const cs_item& item) { return item.id == pass; });
};

// The number names the offer that the client saw. When it differs from the one held, as 2 does
// from 1, the server answers as for an offer that has ended.
Asker buyOffer(uint8_t number) {
    return asking(Request::buy_climb_recommend_equip, cs_uint8{number});
}

Setter eventHeld(uint64_t guid) {
    // A single event is held, under the guid given and of the table's first row. The case of one
    // claimed already asks for 78 while 77 is held: a claimed event is one that is no longer in
    // the list.
    return
        [=](AtTheEdge& t) { t.player.state.climb_events = {{.guid = guid, .event_id = g_climb_event_k.begin()->id}}; };
}

// The climb needs nothing but state, while the boss also needs the right hour of the world's
// clock. That is why the cases of the boss start from `bossOpen`, but for the one that shows it
// closed.
TEST(TableLimits, TheClimbAndTheWorldBossHoldOnTheServerAndARefusalMovesNothing) {
    const Asker climb = [](AtTheEdge& t) {
        return t.client.ask(Request::climb_battle_start, codec::encode(t.lineUp()));
    };
    // The table has one row for each floor, so its size is the number of the top one. Standing
    // there no floor is left to climb; with one less, in `belowTop`, the last is still ahead.
    const Setter topFloor = [](AtTheEdge& t) { t.player.state.climb_num = static_cast<uint8_t>(g_climb_k.size()); };
    const Setter belowTop = [](AtTheEdge& t) { t.player.state.climb_num = static_cast<uint8_t>(g_climb_k.size() - 1); };
    // The clock is moved first, since the timer is then written with the new time. Its length of 0
    // means that no cooldown runs, so that a hit depends on the boss alone.
    const Setter bossOpen = [](AtTheEdge& t) {
        t.server.moveTo("world boss", "open 1");
        t.player.state.worldBoss_times.timer = {static_cast<uint32_t>(t.player.now()), 0};
    };
    // The id is a parameter, as the bosses open one after the other: 1 may be hit at once, 2 is
    // locked until the first has fallen, and 99 does not exist.
    const auto hitBoss = [](uint8_t id) {
        return [=](AtTheEdge& t) {
            return t.client.ask(Request::worldBoss_battle_start,
                                codec::encode(cs_worldBoss_battle_start{.boss_id = id, .battleArray = t.lineUp()}));
        };
    };
    // A cooldown of 600 seconds of which 599 are gone: one second is missing, and the hit is
    // refused. `cooled` is the same with 600 gone, and there the hit is accepted.
    const Setter cooling = both(bossOpen, [](AtTheEdge& t) {
        t.player.state.worldBoss_times.timer = {static_cast<uint32_t>(t.player.now() - 599), 600};
    });
    /// A sweep of a tenth of the veteran's power fells the first boss.
    const Setter firstFallen = both(bossOpen, [](AtTheEdge& t) {
        // Ten times the boss's health as power, so that the tenth which a sweep deals is exactly
        // the whole of it and one sweep is enough.
        t.player.state.player_info.power = 10 * g_world_boss_k.at(1).max_score;
        // The fall is brought about by a request, so that the server itself marks the first boss
        // as fallen and unlocks the second.
        EXPECT_EQ(t.client.ask(Request::worldBoss_battle_sweep, codec::encode(cs_uint8{1})), cs_error::ok);
        // The timer is set back after the sweep, so that a cooldown which the sweep began cannot
        // be what refuses the next hit.
        t.player.state.worldBoss_times.timer = {static_cast<uint32_t>(t.player.now()), 0};
    });
    const Setter cooled = both(bossOpen, [](AtTheEdge& t) {
        t.player.state.worldBoss_times.timer = {static_cast<uint32_t>(t.player.now() - 600), 600};
    });
    // After the first boss has fallen, three answers are told apart: the second may be hit, the
    // first is answered with worldBoss_is_killed, and a sweep of the second is plainly refused.
    const Case cases[] = {
        {"the floor below the top climbed", belowTop, climb, cs_error::ok},
        {"a floor above the top", topFloor, climb, refused},
        {"a sweep with no floor climbed",
         both(climbedTo(0), [](AtTheEdge& t) { countersToday(t.player).climb_sweep_times = 0; }),
         asking(Request::climb_battle_sweep), refused},
        {"a climb result of no battle begun", climbedTo(3), lostResult(Request::climb_battle_result), refused},
        {"the offer of gear within its hour", offerMadeAgo(3599), buyOffer(1), cs_error::ok, changedHoldings},
        {"the offer after it", offerMadeAgo(3600), buyOffer(1), cs_error::climb_recommend_equip_already_end},
        {"the offer bought again", offerMadeAgo(10, false), buyOffer(1), cs_error::climb_recommend_equip_already_end},
        {"an offer of another number", offerMadeAgo(10), buyOffer(2), cs_error::climb_recommend_equip_already_end},
        {"a climb event held", eventHeld(77), asking(Request::climb_get_event_rwd, cs_ulong{77}), cs_error::ok,
         changedHoldings},
        {"an event claimed already", eventHeld(77), asking(Request::climb_get_event_rwd, cs_ulong{78}), refused},
        {"a sweep bought in real diamonds where diamonds fall short", both(sweepsUsedUp, realDiamondsOnly(10000)),
         asking(Request::climb_buy_sweep_times), cs_error::ok, paidInRealDiamonds},
        {"a sweep bought with too few of either", both(sweepsUsedUp, realDiamondsOnly(0)),
         asking(Request::climb_buy_sweep_times), cs_error::COMMON_TIPS_not_enough_res},

        {"the world boss while it fights", bossOpen, hitBoss(1), cs_error::ok},
        {"the world boss while it does not", [](AtTheEdge&) {}, hitBoss(1), cs_error::worldBoss_finished},
        {"a boss still locked", bossOpen, hitBoss(2), refused},
        {"a boss that is not", bossOpen, hitBoss(99), refused},
        {"a boss within the cooldown", cooling, hitBoss(1), refused},
        {"a boss when the cooldown is over", cooled, hitBoss(1), cs_error::ok},
        {"a sweep of the first boss", bossOpen, asking(Request::worldBoss_battle_sweep, cs_uint8{1}), cs_error::ok,
         changedHoldings},
        {"a hit on the second boss once the first has fallen", firstFallen, hitBoss(2), cs_error::ok},
        {"a hit on the boss that has fallen", firstFallen, hitBoss(1), cs_error::worldBoss_is_killed},
        {"a sweep of it, which none may sweep", firstFallen, asking(Request::worldBoss_battle_sweep, cs_uint8{2}),
         refused},
        {"a boss's result of no battle begun", bossOpen, lostResult(Request::worldBoss_battle_result), refused},
    };
    expectEach(cases);
}

/// The veteran's rival one place above him on the ladder, as the arena offers it.
cs_arena_rank rivalAbove(AtTheEdge& t) {
    // The list is asked from the server and not read from the world, so the challenge names a
    // rival that a client could really have been shown. The question is put at the level of the
    // arena, so that it can be answered even where the case has the veteran below it.
    const auto rivals =
        t.askedAtTheLevelOf(E_g_function::arena, [&] { return t.client.ask<Request::arena_rivals_refresh>(); });
    const uint32_t mine = t.player.state.arena_rank.rank;
    // Ranks count downwards to 1, so the place above is one less. The list must contain it, which
    // asks that the veteran himself stands at rank 2 or lower on the ladder.
    return *std::ranges::find(rivals.rank_list, mine - 1, &cs_arena_rank::rank);
}

/// A challenge of the rival above, at his rank moved so far or at the rank `at` where it is given.
Asker challengeAt(int moved, bool self = false, bool aHeroTwice = false, std::optional<uint32_t> at = std::nullopt) {
    // A challenge names both a player and the rank at which the client saw him. The parameters
    // bend one of these at a time: who is challenged, the rank that is claimed, or the line-up.
    return [=](AtTheEdge& t) {
        const cs_arena_rank rival = rivalAbove(t);
        const uint32_t id = self ? t.player.id() : rival.player_id.id;
        // A rank given in `at` goes before all else, and 0 counts as given, since an empty
        // optional is something other than one that holds 0. Next comes his own rank for a
        // challenge of himself, and last the rival's, moved: if the rival stands at 9, `moved` 1
        // claims 10, and the server answers that the rank has changed.
        const uint32_t rank = at ? *at : self ? t.player.state.arena_rank.rank : rival.rank + moved;
        const cs_ba lineUp = aHeroTwice ? t.lineUpWithAHeroTwice() : t.lineUp();
        return t.client.ask(Request::arena_battle_start,
                            codec::encode(cs_arena_battle_start{.rival = id, .rank = rank, .battleArray = lineUp}));
    };
}

/// The last rank of the top of the ladder, and the last rank from which the list of rivals reaches the top.
uint32_t ladderTop() {
    // Taken from the table at each call, so it must not be called before a server has loaded the
    // tables; the cases hand over the function itself for that reason.
    return static_cast<uint32_t>(TableUtil::GetGlobalVarInt(E_g_global_var::arena_rivals_top_num));
}
uint32_t reachOfTheList() {
    // The sum of the two: with a top of 10 and a list of 5, rank 15 still reaches the top and rank
    // 16 does not.
    return ladderTop() + static_cast<uint32_t>(TableUtil::GetGlobalVarInt(E_g_global_var::arena_rivals_count));
}

/// The veteran at the rank so far past the list's reach.
Setter rankedPastTheReach(uint32_t past) {
    // With 0 the veteran stands on the last rank that reaches the top, and the first may be
    // challenged. With 1 he is one place beyond, and neither the first nor the last of the top can
    // be challenged, while the rank right under the top can.
    return [=](AtTheEdge& t) { t.player.state.arena_rank.rank = reachOfTheList() + past; };
}

/// A challenge of the bot at the rank that `rank` tells, or a look at him.
Asker challengeRank(uint32_t (*rank)(), Request type = Request::arena_battle_start) {
    // Takes a function that tells the rank, not the rank itself: the ranks come from the tables,
    // which are not loaded yet when the case is written. A plain function pointer will do, as the
    // lambdas given to it capture nothing.
    return [=](AtTheEdge& t) {
        const uint32_t at = rank();
        // Held in a variable of its own, because the iterator found below points into it.
        const auto bots = t.server.world().bots();
        const auto held =
            std::ranges::find_if(bots, [at](const Player* bot) { return bot->state.arena_rank.rank == at; });
        // The challenge needs the id of whoever holds that rank at the moment. The cases choose
        // ranks on which a bot stands, and this says so should the ladder change.
        EXPECT_NE(held, bots.end());
        const uint32_t id = (*held)->id();
        // A look carries the id and the rank without a line-up, and it is bound by the same reach:
        // from one place beyond it, looking at the first is refused like challenging him.
        if (type == Request::arena_query_rival) return t.client.ask(type, codec::encode(cs_uint32_double{id, at}));
        return t.client.ask(type,
                            codec::encode(cs_arena_battle_start{.rival = id, .rank = at, .battleArray = t.lineUp()}));
    };
}

/// A defence that the veteran lost, or won, to the bot above him, avenged or not; its guid in `hero`.
Setter defenceLost(bool lost, bool avenged = false) {
    // Writes the report of a defence that was never fought. The rival in it is a real one from the
    // list, so the revenge has someone to fight.
    return [=](AtTheEdge& t) {
        const cs_arena_rank rival = rivalAbove(t);
        // The guid is made up; what counts is that the report and the request of `avenge` carry
        // the same one. The case of a defence that is not sets this number without a report.
        t.hero = 4242;
        // The list is replaced, so this is the one report there. `win` is told from the defender's
        // side: a lost defence has it false, and that is the one that may be avenged.
        t.player.state.arena_dfn_reports = {
            {.guid = t.hero, .rival_player_id = rival.player_id, .win = !lost, .isRevenge = avenged}};
    };
}

// Sends the guid that `defenceLost` left in `hero`, so the two have to be used together or `hero`
// be set by hand.
const Asker avenge = [](AtTheEdge& t) {
    return t.client.ask(Request::arena_revenge,
                        codec::encode(cs_arena_revenge{.guid = t.hero, .battleArray = t.lineUp()}));
};
const Asker avengeWithAHeroTwice = [](AtTheEdge& t) {
    return t.client.ask(Request::arena_revenge,
                        codec::encode(cs_arena_revenge{.guid = t.hero, .battleArray = t.lineUpWithAHeroTwice()}));
};

TEST(TableLimits, TheArenaHoldsOnTheServerAndARefusalMovesNothing) {
    // The veteran as the fixture makes him, already with a place on the ladder and energy enough,
    // for the cases whose edge lies in the request.
    const Setter none = [](AtTheEdge&) {};
    // Rank 0 means that he is not on the ladder at all. The arena is then closed to him, and even
    // the list of rivals is refused, so these cases send their requests directly and do not look
    // for a rival.
    const Setter unranked = [](AtTheEdge& t) { t.player.state.arena_rank.rank = 0; };
    // One unit under what a challenge costs; the same challenge is accepted in the first case,
    // with the energy untouched.
    const Setter noEnergy = [](AtTheEdge& t) {
        t.setEnergy(E_g_energy_type::pvp,
                    static_cast<float>(TableUtil::GetGlobalVarInt(E_g_global_var::arena_need_energy_num) - 1));
    };
    const cs_error unreached = cs_error::arena_rank_not_engout;
    // These two are passed as function pointers, which a lambda can become as long as it captures
    // nothing. `belowTheTop` reads the table when it is called, not here.
    const auto first = [] { return 1u; };
    const auto belowTheTop = [] { return ladderTop() + 1; };
    // The order in which a challenge can fail shows in the answers: a rank out of reach, a rank
    // that has changed since, and a plain refusal for a double hero, for himself or for missing
    // energy. Keep the distinct errors when adding a case, as a client reacts to the code.
    const Case cases[] = {
        {"a challenge of the rank above", none, challengeAt(0), cs_error::ok},
        {"a defence saved", none,
         [](AtTheEdge& t) {
             // The defence is saved through the common request for line-ups, with the heroes of
             // the line-up that fights, and not through one of the arena's own.
             return t.client.ask(Request::change_battleArray,
                                 codec::encode(cs_ba{cs_ba_type::defensive, t.lineUp().heros}));
         },
         cs_error::ok},
        {"a challenge of the first from the last rank that reaches the top", rankedPastTheReach(0),
         challengeRank(first), cs_error::ok},
        {"a challenge of the top's last from a rank below", rankedPastTheReach(1), challengeRank(ladderTop), unreached},
        {"a challenge of the rank below the top from there", rankedPastTheReach(1), challengeRank(belowTheTop),
         cs_error::ok},
        {"a look at the first from there", rankedPastTheReach(1), challengeRank(first, Request::arena_query_rival),
         unreached},
        {"a challenge with a hero in two places", none, challengeAt(0, false, true), refused},
        {"a challenge of a rank that has moved", none, challengeAt(1), cs_error::arena_rank_changed},
        {"a challenge of rank 0", none, challengeAt(0, false, false, 0), cs_error::arena_rank_changed},
        {"a challenge of the rank past the ladder's last", none,
         [](AtTheEdge& t) {
             // As many ranks as players, so one more than their number belongs to nobody. The
             // number is read when the case runs, since players may have joined by then.
             return challengeAt(0, false, false, static_cast<uint32_t>(t.server.world().players().size() + 1))(t);
         },
         cs_error::arena_rank_changed},
        {"a challenge of himself at his rank", none, challengeAt(0, true), refused},
        {"a challenge without the energy of one", noEnergy, challengeAt(0), refused},
        {"a challenge of one off the ladder", unranked, asking(Request::arena_battle_start, cs_arena_battle_start{}),
         cs_error::function_not_open},
        {"the rivals of one off the ladder", unranked, asking(Request::arena_rivals_refresh),
         cs_error::function_not_open},
        {"the revenge of a lost defence", defenceLost(true), avenge, cs_error::ok},
        {"the revenge with a hero in two places", defenceLost(true), avengeWithAHeroTwice, refused},
        {"the revenge of a won defence", defenceLost(false), avenge, cs_error::arena_rival_not_attack},
        {"the revenge of a defence that is not", [](AtTheEdge& t) { t.hero = 4242; }, avenge,
         cs_error::arena_rival_not_attack},
        {"a defence avenged again", defenceLost(true, true), avenge, cs_error::arena_rival_not_attack},
        {"an arena result of no battle begun", none, lostResult(Request::arena_battle_result), refused},
        {"a replay shared that is not kept", none,
         asking(Request::battleReplay_share, cs_battle_replay_guid{.guid = 12345}),
         cs_error::battleReplay_share_notFound},
    };
    expectEach(cases);
}

/// The level that opens the function, or one short of it, with no VIP level to open it otherwise; what `then` leaves.
Setter levelFor(E_g_function function, int short_, Setter then = [](AtTheEdge&) {}) {
    // `then` has a default that does nothing, for the modes which need no more than the level.
    return [=](AtTheEdge& t) {
        // The order matters. Setters such as `trialsAs` write a level of their own, 80 by default,
        // so the level asked here has to be set last or it would be lost.
        then(t);
        // With 0 the player has exactly the level that opens the function, with 1 he is one short
        // of it.
        t.levelFor(function, short_);
    };
}

/// A mode's door opens at the level of its function, on the server as in the client.
TEST(TableLimits, TheModesOpenAtTheLevelsOfTheirFunctionsOnTheServer) {
    using F = E_g_function;
    // The answer of a closed door. It differs from the plain refusal, so a case below the level
    // cannot pass because some other rule has turned the request down.
    const cs_error closed = cs_error::function_not_open;
    // The hour and the cooldown are made right for the case below the level as well, so that the
    // level is what refuses there.
    const Setter bossOpen = [](AtTheEdge& t) {
        t.server.moveTo("world boss", "open 1");
        t.player.state.worldBoss_times.timer = {static_cast<uint32_t>(t.player.now()), 0};
    };
    const Asker hitBoss = [](AtTheEdge& t) {
        return t.client.ask(Request::worldBoss_battle_start,
                            codec::encode(cs_worldBoss_battle_start{.boss_id = 1, .battleArray = t.lineUp()}));
    };
    const Asker climb = [](AtTheEdge& t) {
        return t.client.ask(Request::climb_battle_start, codec::encode(t.lineUp()));
    };
    // From the foot there is a floor to climb, whatever the veteran had reached before.
    const Setter climbFromTheFoot = [](AtTheEdge& t) { t.player.state.climb_num = 0; };
    // Looking for players to rob stands in for the whole mode: it is the request by which a client
    // enters it.
    const Asker lookForPieces = [](AtTheEdge& t) {
        const g_hero_magic_weapon_piece& piece = *g_hero_magic_weapon_piece_k.begin();
        // A piece that he holds could not be sought, so it is taken away first. That happens in
        // the asker, as the piece is chosen here too.
        std::erase_if(t.player.state.items, [&](const cs_item& item) { return item.id == piece.piece_item_id; });
        return t.client.ask(Request::rob_requestPlayersList, codec::encode(cs_rob_piece{piece.weapon_id, piece.index}));
    };
    // One set of trials for both cases of the money trial: passed, with no attempt made today. Its
    // level does not last, since `levelFor` sets its own afterwards.
    const Setter trialsFresh = trialsAs({money1});
    const Setter mayMake = [](AtTheEdge& t) { t.player.state.money = 1000000; };
    const Asker makeTournament = asking(Request::competition_create, cs_uint32{1});
    // No party is out, none has been sent today, and there is money for one; so an exploration
    // that is refused is refused for the level.
    const Setter noPartyOut = [](AtTheEdge& t) {
        t.player.state.explore.queue_list.clear();
        countersToday(t.player).explore_time = 0;
        t.player.state.money = 10000000;
    };
    const Asker explore = exploreWithTheFirstFive;
    // Where a mode stands in two cases, they share the setter and the request and differ by one
    // level, so the accepted one proves that nothing else was in the way. The run begun anew and
    // the place in a tournament show that the door holds for other requests of a mode than its
    // battle.
    const Case cases[] = {
        {"the money trial at its level", levelFor(F::trial_money, 0, trialsFresh), sweepTrial(money1), cs_error::ok},
        {"the money trial below it", levelFor(F::trial_money, 1, trialsFresh), sweepTrial(money1), closed},
        {"the experience trial below its level", levelFor(F::trial_exp, 1, trialsAs({{idOf(E_g_trial_type::exp), 1}})),
         sweepTrial({idOf(E_g_trial_type::exp), 1}), closed},
        {"the expedition at its level", levelFor(F::expedition, 0, expeditionAt(Kind::easy, 3)), fightTheExpedition,
         cs_error::ok},
        {"the expedition below it", levelFor(F::expedition, 1, expeditionAt(Kind::easy, 3)), fightTheExpedition,
         closed},
        {"a run of it begun below it", levelFor(F::expedition, 1, expeditionAt(Kind::easy, 0)),
         asking(Request::expedition_reset, cs_uint8{idOf(Kind::easy)}), closed},
        {"the climb at its level", levelFor(F::climb, 0, climbFromTheFoot), climb, cs_error::ok},
        {"the climb below it", levelFor(F::climb, 1, climbFromTheFoot), climb, closed},
        {"the world boss at its level", levelFor(F::worldBoss, 0, bossOpen), hitBoss, cs_error::ok},
        {"the world boss below it", levelFor(F::worldBoss, 1, bossOpen), hitBoss, closed},
        {"the arena at its level", levelFor(F::arena, 0), challengeAt(0), cs_error::ok},
        {"the arena below it", levelFor(F::arena, 1), challengeAt(0), closed},
        {"the treasure rob at its level", levelFor(F::rob, 0), lookForPieces, cs_error::ok},
        {"the treasure rob below it", levelFor(F::rob, 1), lookForPieces, closed},
        {"a tournament made at its level", levelFor(F::champion, 0, mayMake), makeTournament, cs_error::ok},
        {"a tournament made below it", levelFor(F::champion, 1, mayMake), makeTournament, closed},
        {"a place in one taken below it", levelFor(F::champion, 1, tournamentWithPlacesLeft(2)), registerForIt, closed},
        {"an exploration at its level", levelFor(F::hangup, 0, noPartyOut), explore, cs_error::ok},
        {"an exploration below it", levelFor(F::hangup, 1, noPartyOut), explore, closed},
    };
    expectEach(cases);
}

/// A piece of a treasure whose pieces are rare, or of one whose are common.
const g_hero_magic_weapon_piece& pieceOfRarity(bool rare) {
    // The comparison gives true for a rarity above 3, and it is set against `rare`, so one
    // condition finds either kind: with `rare` true a piece of rarity 4 fits, with false one of 3.
    // The first fitting row is taken, so repeated calls name the same treasure, and the setter and
    // the asker of a case agree on it.
    return *g_hero_magic_weapon_piece_k.findIf(
        [&](const g_hero_magic_weapon_piece& piece) { return (g_item_k.at(piece.piece_item_id).rarity > 3) == rare; });
}

/// The veteran holds none of the treasure's pieces but those of the indexes given.
Setter holdingPieces(bool rare, std::vector<uint8_t> indexes) {
    return [=](AtTheEdge& t) {
        const g_hero_magic_weapon_piece& wanted = pieceOfRarity(rare);
        // The whole number of the division drops the last digit of the item's id: item 1234 would
        // belong to treasure 123. Pieces of other treasures stay, as do items of any other kind.
        std::erase_if(t.player.state.items, [&](const cs_item& item) { return item.id / 10 == wanted.weapon_id; });
        // The pieces are added after the old ones are gone, one of each index, so that what is
        // held is exactly the list given; an empty list leaves none.
        for (const uint8_t index : indexes)
            t.player.state.items.push_back({g_hero_magic_weapon_piece_k.at(wanted.weapon_id, index).piece_item_id, 1});
        // Enough for several robs, so that the refusals speak of the pieces. A test that is about
        // the energy has to set it again after this.
        t.setEnergy(E_g_energy_type::pvp, 100);
    };
}

/// The computer's rivals that the rivals' list offers.
constexpr uint8_t kNpcRivalsOffered = 2;

/// A rob of the computer's first rival, or so many sweeps of it; or of another of its rivals.
Asker robFromTheComputer(bool rare, uint8_t index, int sweeps = -1, uint8_t rival = 1) {
    // The negative default means a single rob. 0 cannot serve for that, since a sweep of none is a
    // request of its own, which the server has to refuse.
    return [=](AtTheEdge& t) {
        // No player is named here, and the computer's rival is told by his number and index. A
        // treasure index past its pieces, such as 9, makes the target invalid.
        const cs_rob_targetIndex target{
            .npc_hero_num = 1, .npc_hero_index = rival, .piece = {pieceOfRarity(rare).weapon_id, index}};
        // Both requests carry the same target; the sweep wraps it together with the count. So the
        // rules for a target are tried on both ways to rob.
        if (sweeps < 0) return t.client.ask(Request::rob_battle, codec::encode(target));
        return t.client.ask(Request::rob_battle_sweep,
                            codec::encode(cs_rob_sweep{target, static_cast<uint8_t>(sweeps)}));
    };
}

/// A rob of a bot, protected from robbers or not.
Asker robThePlayer(bool protected_) {
    return [=](AtTheEdge& t) {
        // A bot, because he is of the players whom the rivals' list offers; a human player is
        // turned down whatever his protection, as a case below shows.
        Player& bot = *t.server.world().bots().front();
        // The end of the protection as a moment in time: an hour from now protects him, 0 is long
        // past. It is written in the asker, as it belongs to the one robbed and not to the
        // veteran.
        bot.state.rob.ts_antiEnd = protected_ ? static_cast<uint32_t>(t.player.now() + 3600) : 0;
        const cs_rob_targetIndex target{.player_id = bot.id(), .piece = {pieceOfRarity(false).weapon_id, 1}};
        return t.client.ask(Request::rob_battle, codec::encode(target));
    };
}

/// The veteran's protection from robbers, so many hours from its end.
Setter protectedFor(uint32_t hours) {
    // The hours that he already has decide whether more may be added: with 4 left the long
    // protection is still granted, with 5 it would pass the most that may be held.
    return [=](AtTheEdge& t) {
        // No hours is stored as 0 and not as the present moment, which is how a player looks who
        // was not protected at all.
        t.player.state.rob.ts_antiEnd = hours == 0 ? 0 : static_cast<uint32_t>(t.player.now() + hours * 3600);
        // The price is there in either case, so the refusal at 5 hours is not for want of
        // diamonds.
        t.player.state.diamond = 10000;
    };
}

/// The veteran holds none of the long protection's item, which would pay for it.
const Setter withoutTheProtectionsItem = [](AtTheEdge& t) {
    // The item that pays for the long protection stands in its own row, so the setter follows the
    // table. With none held the price falls on the diamonds, which is what the case of the real
    // ones wants to see.
    const uint32_t item = g_rob_anti_k.at(E_g_rob_anti::longTime).item_id;
    std::erase_if(t.player.state.items, [item](const cs_item& held) { return held.id == item; });
};

/// A party out on the first queue, ended or not, of one record of that result, remedied or not.
Setter partyOut(bool ended, uint8_t result, bool remedied = false) {
    // One queue with one record is enough for the rules of a party: whether it is home, how its
    // event ended and whether a failure has been made good.
    return [=](AtTheEdge& t) {
        // The event must cost something to remedy and must have a reward for a victory. Without a
        // price or a reward the remedy could leave the holdings as they were, and the check for a
        // change would fail.
        const g_explore_event& event = *g_explore_event_k.findIf([](const g_explore_event& row) {
            return row.reget_rewards_need_res_value != 0 && row.win_rewards_id != 0;
        });
        // The party left 100 seconds ago. A length of 100 ends exactly now and counts as home; a
        // length of 3600 leaves 3500 seconds to go.
        const auto since = static_cast<uint32_t>(t.player.now() - 100);
        // The queue's list is replaced whole. The record's guid is 5, which the requests for a
        // remedy name; 99 in a case below stands for a record that nobody has.
        t.player.state.explore.queue_list = {{.end_timer = {since, ended ? 100u : 3600u},
                                              .queue_type = idOf(E_g_explore_queue_type::queue_01),
                                              .record_list = {{.guid = 5,
                                                               .queue_type = idOf(E_g_explore_queue_type::queue_01),
                                                               .result = result,
                                                               .event_guid = event.guid,
                                                               .is_get = remedied}}}};
        // Diamonds and money both, so that the price of the remedy can be paid whichever of them
        // the event asks for.
        t.player.state.diamond = 100000;
        t.player.state.money = 10000000;
    };
}

/// A party of the first five heroes sent out on the queue, with the day's explorations left.
Asker sendOut(uint8_t queue) {
    // The heroes are the first five of the veteran's list, in that order, so that `firstHeroOut`
    // and the case of a busy first hero are sure to collide with this party. He must own at least
    // five.
    return [=](AtTheEdge& t) {
        // The day's count is emptied in the asker, so that a refusal cannot come from explorations
        // used up. The queues are left as the setter made them, as they are what is being tried.
        countersToday(t.player).explore_time = 0;
        const auto& heroes = t.player.state.heros;
        return t.client.ask(Request::request_start_explore,
                            codec::encode(cs_request_explore{.queue_type = queue,
                                                             .type = idOf(E_g_explore_set_out_type::set_out_type_1),
                                                             .hero01_guid = heroes.at(0).guid,
                                                             .hero02_guid = heroes.at(1).guid,
                                                             .hero03_guid = heroes.at(2).guid,
                                                             .hero04_guid = heroes.at(3).guid,
                                                             .hero05_guid = heroes.at(4).guid}));
    };
}

const Setter noPartyOut = [](AtTheEdge& t) { t.player.state.explore.queue_list.clear(); };
/// The first hero out on the first queue, in that place of its party, every other queue free.
Setter firstHeroOut(int place = 1) {
    // The same hero is put into a different place of the party out, from 1 to 5, and must be found
    // in each of them when another queue asks for him.
    return [=](AtTheEdge& t) {
        // It started now and runs for an hour, so the party is out for the whole case.
        cs_queue out{.end_timer = {static_cast<uint32_t>(t.player.now()), 3600},
                     .queue_type = idOf(E_g_explore_queue_type::queue_01)};
        // Pointers to the five fields, so that the place can be chosen by number: place 1 is index
        // 0 and place 5 is index 4. They point into `out`, so the guid has to be written before
        // `out` is copied into the list.
        uint64_t* places[] = {&out.hero01_guid, &out.hero02_guid, &out.hero03_guid, &out.hero04_guid, &out.hero05_guid};
        *places[place - 1] = t.player.state.heros.at(0).guid;
        t.player.state.explore.queue_list = {out};
    };
}

TEST(TableLimits, RobbingExploringAndRegainsHoldOnTheServerAndARefusalMovesNothing) {
    using Result = E_g_explore_result_type;
    const uint8_t won = idOf(Result::victory), lost = idOf(Result::failure);
    // The first queue, the same on which `partyOut` and `firstHeroOut` send their party. Cases
    // about a busy hero ask for the second instead, so that the queue itself is free.
    const uint8_t queue = idOf(E_g_explore_queue_type::queue_01);
    const Asker protect = asking(Request::rob_anti, cs_rob_anti{idOf(E_g_rob_anti::longTime)});
    // Both the day's count and the list of those worshipped are emptied, as either could refuse a
    // worship. `worshipsMade` then sets the count alone.
    const Setter worshipsLeft = [](AtTheEdge& t) {
        countersToday(t.player).rank_worship_times = 0;
        t.player.state.rank_worships.worship_players.clear();
    };
    // `left` counts back from the day's limit: 1 is the last worship that is allowed, 0 is past
    // it.
    const auto worshipsMade = [](int left) {
        return [=](AtTheEdge& t) {
            countersToday(t.player).rank_worship_times =
                static_cast<uint8_t>(TableUtil::GetGlobalVarInt(E_g_global_var::rank_worship_count) - left);
        };
    };
    // With `self` the veteran names himself, which is answered as if there were no such player and
    // not with the plain refusal.
    const auto worship = [](bool self = false) {
        return [=](AtTheEdge& t) {
            const uint32_t id = self ? t.player.id() : t.server.world().bots().front()->id();
            return t.client.ask(Request::rank_worship, codec::encode(cs_rank_worship{0, id}));
        };
    };
    // Two worships are left, so the count cannot be the reason: it is the entry of the same bot,
    // dated now, that makes the second worship of the day refused.
    const Setter worshippedToday = both(worshipsMade(2), [](AtTheEdge& t) {
        t.player.state.rank_worships.worship_players = {
            {t.server.world().bots().front()->id(), static_cast<uint32_t>(t.player.now())}};
    });
    // The rare and the common treasure follow different rules. A common piece may be sought with
    // nothing held; a rare one needs another piece of the same treasure first. In both, a piece
    // that is already held may not be sought again.
    const Case cases[] = {
        {"a common piece sought with none held", holdingPieces(false, {}), robFromTheComputer(false, 1), cs_error::ok},
        {"a piece that is held", holdingPieces(false, {1}), robFromTheComputer(false, 1), refused},
        {"a rare piece with another of its treasure held", holdingPieces(true, {2}), robFromTheComputer(true, 1),
         cs_error::ok},
        {"a rare piece with none held", holdingPieces(true, {}), robFromTheComputer(true, 1), cs_error::rob_no_piece},
        {"a piece of no treasure", holdingPieces(false, {}), robFromTheComputer(false, 9),
         cs_error::rob_target_invalid},
        {"sweeps of the computer", holdingPieces(false, {}), robFromTheComputer(false, 1, 1), cs_error::ok},
        {"sweeps for a piece that is held", holdingPieces(false, {1}), robFromTheComputer(false, 1, 1), refused},
        {"a rob of a player", holdingPieces(false, {}), robThePlayer(false), cs_error::ok},
        {"a rob of a player under protection", holdingPieces(false, {}), robThePlayer(true), cs_error::rob_is_anti},
        {"a rob of a player who is not", holdingPieces(false, {}),
         [](AtTheEdge& t) {
             const cs_rob_targetIndex target{.player_id = 999999, .piece = {pieceOfRarity(false).weapon_id, 1}};
             return t.client.ask(Request::rob_battle, codec::encode(target));
         },
         cs_error::rob_target_invalid},
        {"a rob of a player whom the rivals' list never offers", holdingPieces(false, {}),
         [](AtTheEdge& t) {
             // The player is online, so that he would hear a report if the rob went through in
             // spite of the refusal; the answer to the robber alone would not show that.
             BareClient& human = t.other("robbed");
             const cs_rob_targetIndex target{.player_id = t.server.world().player("robbed").id(),
                                             .piece = {pieceOfRarity(false).weapon_id, 1}};
             // The answer is kept, so that the robbed player's pushes can be looked at after the
             // request and before the case compares the answer.
             const cs_error answer = t.client.ask(Request::rob_battle, codec::encode(target));
             EXPECT_TRUE(human.heard<Push::rob_battle_report>().empty()) << "told of a rob";
             return answer;
         },
         cs_error::rob_target_invalid},
        {"a rob of a computer's rival past those offered", holdingPieces(false, {}),
         robFromTheComputer(false, 1, -1, kNpcRivalsOffered + 1), cs_error::rob_target_invalid},
        {"sweeps of a computer's rival past those offered", holdingPieces(false, {}),
         robFromTheComputer(false, 1, 1, kNpcRivalsOffered + 1), cs_error::rob_target_invalid},
        {"protection of no kind", protectedFor(0), asking(Request::rob_anti, cs_rob_anti{99}), refused},
        {"a sweep of none", holdingPieces(false, {}), robFromTheComputer(false, 1, 0), refused},
        {"sweeps of a player", holdingPieces(false, {}),
         [](AtTheEdge& t) {
             // The same bot can be robbed once, as a case above shows. It is the sweep that is not
             // allowed against a player, even for a count of one.
             const cs_rob_targetIndex target{.player_id = t.server.world().bots().front()->id(),
                                             .piece = {pieceOfRarity(false).weapon_id, 1}};
             return t.client.ask(Request::rob_battle_sweep, codec::encode(cs_rob_sweep{target, 1}));
         },
         refused},
        {"protection up to its most hours", protectedFor(4), protect, cs_error::ok},
        {"protection past them", protectedFor(5), protect, refused},
        {"protection paid in real diamonds where diamonds fall short",
         both(both(protectedFor(0), realDiamondsOnly(10000)), withoutTheProtectionsItem), protect, cs_error::ok,
         paidInRealDiamonds},

        {"a party recalled on its way", partyOut(false, won), asking(Request::request_explore_return, cs_uint8{queue}),
         cs_error::ok},
        {"a party recalled when it is home", partyOut(true, won),
         asking(Request::request_explore_return, cs_uint8{queue}), cs_error::explore_is_end},
        {"a party's finds once it is home", partyOut(true, won),
         asking(Request::request_explore_get_reward, cs_uint8{queue}), cs_error::ok, changedHoldings},
        {"its finds on its way", partyOut(false, won), asking(Request::request_explore_get_reward, cs_uint8{queue}),
         cs_error::explore_not_end},
        {"a failure remedied", partyOut(true, lost),
         asking(Request::request_explore_fill_reward, cs_request_fill_reward{5}), cs_error::ok, changedHoldings},
        {"a failure remedied again", partyOut(true, lost, true),
         asking(Request::request_explore_fill_reward, cs_request_fill_reward{5}), refused},
        {"a victory remedied", partyOut(true, won),
         asking(Request::request_explore_fill_reward, cs_request_fill_reward{5}), refused},
        {"a failure remedied on the way", partyOut(false, lost),
         asking(Request::request_explore_fill_reward, cs_request_fill_reward{5}), cs_error::explore_not_end},
        {"every failure remedied", partyOut(true, lost),
         asking(Request::request_explore_fill_all_reward, cs_uint8{queue}), cs_error::ok},
        {"two failures remedied whose prices pass what a purse holds together",
         both(partyOut(true, lost),
              [](AtTheEdge& t) {
                  std::vector<cs_queue_record>& records = t.player.state.explore.queue_list[0].record_list;
                  // A second failure, equal to the first but for the guid that the next line gives
                  // it. Both point to the same event, so its price is asked twice.
                  records.push_back(records[0]);
                  records.back().guid = 6;
                  g_explore_event event = g_explore_event_k.at(records[0].event_guid);
                  // The price is 2147483649. Twice that is 4294967298, more than 32 bits hold; a
                  // sum kept in 32 bits would wrap round to 2, which the veteran could pay. The
                  // server must refuse instead.
                  event.reget_rewards_need_res_value = (1u << 31) + 1;
                  // The changed row replaces the one in the table, since the server reads the
                  // price from there and not from the record.
                  g_explore_event_k.put(event);
              }),
         asking(Request::request_explore_fill_all_reward, cs_uint8{queue}), refused},
        {"every failure remedied on the way", partyOut(false, lost),
         asking(Request::request_explore_fill_all_reward, cs_uint8{queue}), cs_error::explore_not_end},
        {"a party sent out on a queue that is out", partyOut(false, won), sendOut(queue), refused},
        {"a party sent out on another queue with a hero who is out",
         both(partyOut(false, won),
              [](AtTheEdge& t) { t.player.state.explore.queue_list[0].hero01_guid = t.player.state.heros.at(0).guid; }),
         sendOut(idOf(E_g_explore_queue_type::queue_02)), refused},
        {"a party of one hero", [](AtTheEdge&) {},
         [](AtTheEdge& t) {
             // Four of the five places stay at 0. The case after it in kind, with two heroes,
             // shows that a party is refused as long as a place is blank.
             return t.client.ask(
                 Request::request_start_explore,
                 codec::encode(cs_request_explore{.queue_type = idOf(E_g_explore_queue_type::queue_01),
                                                  .type = idOf(E_g_explore_set_out_type::set_out_type_1),
                                                  .hero01_guid = t.player.state.heros.at(0).guid}));
         },
         refused},
        {"every failure remedied with none left", partyOut(true, lost, true),
         asking(Request::request_explore_fill_all_reward, cs_uint8{queue}), refused},
        {"a party recalled from a queue that is not out", noPartyOut,
         asking(Request::request_explore_return, cs_uint8{queue}), refused},
        {"a failure remedied that no party found", partyOut(true, lost),
         asking(Request::request_explore_fill_reward, cs_request_fill_reward{99}), refused},
        {"a party with a place left blank", noPartyOut,
         [](AtTheEdge& t) {
             // The queue is free and the heroes are at home through `noPartyOut`, so the blank
             // places are the sole reason for the refusal.
             const auto& heroes = t.player.state.heros;
             return t.client.ask(
                 Request::request_start_explore,
                 codec::encode(cs_request_explore{.queue_type = idOf(E_g_explore_queue_type::queue_01),
                                                  .type = idOf(E_g_explore_set_out_type::set_out_type_1),
                                                  .hero01_guid = heroes.at(0).guid,
                                                  .hero02_guid = heroes.at(1).guid}));
         },
         refused},
        {"a party of a hero who is out with another", firstHeroOut(), sendOut(idOf(E_g_explore_queue_type::queue_02)),
         refused},
        {"a party of a hero who is out as another's second", firstHeroOut(2),
         sendOut(idOf(E_g_explore_queue_type::queue_02)), refused},
        {"a party of a hero who is out as another's third", firstHeroOut(3),
         sendOut(idOf(E_g_explore_queue_type::queue_02)), refused},
        {"a party of a hero who is out as another's fourth", firstHeroOut(4),
         sendOut(idOf(E_g_explore_queue_type::queue_02)), refused},
        {"a party of a hero who is out as another's last", firstHeroOut(5),
         sendOut(idOf(E_g_explore_queue_type::queue_02)), refused},
        {"a party sent out on a queue that is not", noPartyOut, sendOut(99), refused},

        {"the day's last worship", both(worshipsLeft, worshipsMade(1)), worship(), cs_error::ok},
        {"a worship past the day's", worshipsMade(0), worship(), refused},
        {"a player worshipped twice in a day", worshippedToday, worship(), refused},
        {"himself worshipped", worshipsLeft, worship(true), cs_error::rank_worship_not_exist},
        {"a player worshipped who is not", worshipsLeft, asking(Request::rank_worship, cs_rank_worship{0, 999999}),
         cs_error::rank_worship_not_exist},
        {"a board's page before the first", worshipsLeft,
         asking(Request::show_rank_request, cs_rank_req{idOf(E_g_ranks_type::level), 0}), refused},
        {"a board of a kind that ranks no players", worshipsLeft,
         asking(Request::show_rank_request, cs_rank_req{idOf(E_g_ranks_type::handbook), 1}), refused},
        {"the alliances' board before its first page", worshipsLeft,
         asking(Request::show_alliance_rank_pape, cs_uint32_double{0, 0}), refused},
    };
    expectEach(cases);
}

// The client asks for the energy of one round; a sweep of several plays as many rounds as the energy pays for, and
// ends there, leaving what is short of another.
TEST(TableLimits, ARobSweepEndsWhereItsEnergyDoes) {
    // A table of its own, as these cases are not about an answer: the request is accepted in all
    // three, and what is compared is how far the sweep went.
    struct Case {
        const char* name;
        // The energy as a multiple of what one round costs, so the cases hold whatever the table's
        // cost is. A half shows that a part of a round is neither played nor lost.
        float rounds;
        uint8_t count;
        size_t played;
    };
    const Case cases[] = {
        {"energy for two rounds of five", 2.5F, 5, 2},
        {"energy for one round of three", 1, 3, 1},
        {"energy for every round asked", 3, 3, 3},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // A new fixture for each case, so that the energy and the pieces left by one do not reach
        // the next.
        AtTheEdge t;
        // Sets the energy to 100 as well, which is why the case's own energy is set further down.
        holdingPieces(false, {})(t);
        // No round wins the piece, which would end the sweep first.
        g_hero_magic_weapon treasure = g_hero_magic_weapon_k.at(pieceOfRarity(false).weapon_id);
        // A copy of the row is changed and put back. With no chance to win the piece, the energy
        // and the count are left as the two things that can end the sweep.
        treasure.prob_npc = 0;
        g_hero_magic_weapon_k.put(treasure);
        const auto round = static_cast<float>(TableUtil::GetGlobalVarInt(E_g_global_var::rob_need_energy_num));
        // If a round cost nothing, the energy could not end a sweep, and the comparison below
        // would hold for no good reason.
        ASSERT_GT(round, 0);
        t.setEnergy(E_g_energy_type::pvp, round * test.rounds);
        const auto swept = t.client.ask<Request::rob_battle_sweep>(
            {.target = {.npc_hero_num = 1, .npc_hero_index = 1, .piece = {treasure.id, 1}}, .count = test.count});
        // One entry of rewards for each round that was played, so the length of the list is the
        // number of rounds.
        EXPECT_EQ(swept.rewards_l.size(), test.played);
        // What is left is the energy given less the rounds played: of 2.5 rounds with 2 played,
        // half a round's energy stays. The comparison allows for the rounding of floats.
        EXPECT_FLOAT_EQ(energyOf(t.player, E_g_energy_type::pvp), round * (test.rounds - test.played));
    }
}

/// The veteran's heroes that may stand in the duels' pool, so many of them.
std::vector<uint64_t> poolHeroes(AtTheEdge& t, size_t count) {
    // Collected in the order of the veteran's list, so equal calls give equal heroes and a larger
    // count begins with the same ones. Other helpers rely on that: the third of three is sure to
    // be outside a pool of one or two.
    std::vector<uint64_t> fit;
    for (const cs_hero& hero : t.player.state.heros) {
        const g_hero& row = g_hero_k.at(hero.id);
        // The pool takes heroes of the normal type from rarity 3 up. Once `count` are found the
        // loop goes on without adding; if there are fewer, the list is shorter, so callers that
        // index it need a veteran with enough.
        if (row.type == E_g_hero_type::normal && row.init_rarity >= 3 && fit.size() < count) fit.push_back(hero.guid);
    }
    return fit;
}

/// The duels' pool of so many heroes.
Setter poolOf(size_t count) {
    // Written into the state directly, past the request and its checks, so that a case can begin
    // with a pool of any size, an empty one included.
    return [=](AtTheEdge& t) { t.player.state.rts_pvp_hero_pool = poolHeroes(t, count); };
}

/// The wins of the running period, so many short of the first box's, the box claimed or not.
Setter winsShortOfTheBox(int short_, bool claimed = false) {
    // `short_` 0 is exactly the number of wins that opens the first box, 1 is one too few.
    return [=](AtTheEdge& t) {
        const uint32_t need = g_rtspvp_win_box_k.at(1).need_win;
        // The request comes before the state is written. Done afterwards, beginning the count
        // could set back the wins that the case needs.
        EXPECT_EQ(t.client.ask(Request::pvp_daily_rewards), cs_error::ok);  // begins the period's count
        cs_rtspvp_win_times& wins = t.player.state.win_times;
        wins.times = need - short_;
        t.player.state.win_box.clear();
        // The claim carries the reset timer of the running period, which is what makes it a claim
        // of this period. One with another timer would belong to a different period and need not
        // stand in the way.
        if (claimed) t.player.state.win_box.push_back({.box_id = 1, .reset_timer = wins.reset_timer});
    };
}

/// A hero of the veteran that may not stand in the pool, of too low a rarity.
uint64_t lowHero(AtTheEdge& t) {
    // The first hero under the rarity that the pool asks for. When there is none the result is 0,
    // a guid that is no hero's, so the veteran has to own one for the cases that name him.
    for (const cs_hero& hero : t.player.state.heros)
        if (g_hero_k.at(hero.id).init_rarity < 3) return hero.guid;
    return 0;
}

/// Into the pool a hero of too low a rarity, or out of it the pool's first hero or one outside it.
Asker poolEdit(bool up, bool inThePool) {
    return [=](AtTheEdge& t) {
        // For `up` the second argument plays no part. Otherwise it chooses between the pool's
        // first hero and the third of the fitting ones, who is outside a pool of one.
        const uint64_t guid = up          ? lowHero(t)
                              : inThePool ? t.player.state.rts_pvp_hero_pool.at(0)
                                          : poolHeroes(t, 3)[2];
        return t.client.ask(Request::rtsPVP_hero_pool_up_hero,
                            codec::encode(cs_rtspvp_up_hero_pool{.hero_guid = {guid}, .is_up = up}));
    };
}

/// The pool's first hero changed for one outside it, or for its second.
Asker poolChange(bool forOneInIt) {
    return [=](AtTheEdge& t) {
        const auto& pool = t.player.state.rts_pvp_hero_pool;
        // The second hero of the pool needs a pool of two. The one outside is again the third
        // fitting hero, whom `poolOf(2)` has not taken in.
        const uint64_t other = forOneInIt ? pool.at(1) : poolHeroes(t, 3)[2];
        return t.client.ask(Request::rtsPVP_hero_pool_change_hero, codec::encode(cs_ulong_double{pool.at(0), other}));
    };
}

/// The veteran holds more heroes that may stand in the pool than it takes.
const Setter heroesForThePool = [](AtTheEdge& t) {
    // The loop below adds heroes of one fitting row until one more than the pool's most is found.
    // The count asked for is capped at that number, so it ends as soon as the veteran has enough,
    // and adds none if he had them before.
    const auto most = static_cast<size_t>(TableUtil::GetGlobalVarInt(E_g_global_var::rtspvp_max_save_ba));
    const g_hero& fit =
        *g_hero_k.findIf([](const g_hero& row) { return row.type == E_g_hero_type::normal && row.init_rarity >= 3; });
    while (poolHeroes(t, most + 1).size() <= most) addHero(t.player, fit.id);
};

/// The pool filled with its most heroes and so many more.
Asker poolUpTo(size_t over) {
    // Sends all the heroes in one request: with 0 exactly as many as the pool takes, with 1 one
    // too many, whereupon the request as a whole is answered with rtspvp_hero_pool_full.
    return [=](AtTheEdge& t) {
        const auto most = static_cast<size_t>(TableUtil::GetGlobalVarInt(E_g_global_var::rtspvp_max_save_ba));
        return t.client.ask(Request::rtsPVP_hero_pool_up_hero,
                            codec::encode(cs_rtspvp_up_hero_pool{.hero_guid = poolHeroes(t, most + over), .is_up = 1}));
    };
}

/// The duels open for one hour only, so many hours from now, with the pool that a match needs.
Setter duelsOpenIn(int hoursAway) {
    return [hoursAway](AtTheEdge& t) {
        const World& world = t.server.world();
        // The hour of the day by the world's own clock and timezone, moved and brought back under
        // 24. If it is 20 there, 0 gives 20 and the duels are open; 12 gives 32, which becomes 8,
        // and they are closed. The sum is made in 64 bits.
        const int64_t hour = ((int64_t{world.now()} + int64_t{world.timezone} * 3600) / 3600 + hoursAway) % 24;
        // Replaces the table's opening hours by one span, from minute 0 to minute 59 of that hour:
        // 8 becomes 8:00-8:59. The request after it finds the world still in the same hour, as the
        // setter does not move the clock.
        g_global_var_k.put(
            {.id = idOf(E_g_global_var::pvp_open_time), .val_string = fmt::format("{0}:00-{0}:59", hour)});
    };
}

TEST(TableLimits, TheDuelsHoldOnTheServerAndARefusalMovesNothing) {
    using F = E_g_function;
    const cs_error closed = cs_error::function_not_open;
    const Asker poolUp = [](AtTheEdge& t) {
        return t.client.ask(Request::rtsPVP_hero_pool_up_hero,
                            codec::encode(cs_rtspvp_up_hero_pool{.hero_guid = poolHeroes(t, 1), .is_up = 1}));
    };
    // A function, so that the table is read when a setter runs. Its argument is unused and is a
    // reminder that a server must be there.
    const auto enough = [](AtTheEdge&) {
        return static_cast<size_t>(TableUtil::GetGlobalVarInt(E_g_global_var::rtspvp_open_need_hero_sum));
    };
    // Exactly the number of heroes that a match asks for; `poolShort` has one less. The cases that
    // are not about the pool start from the full one, so that it cannot refuse them.
    const Setter fullPool = [=](AtTheEdge& t) { poolOf(enough(t))(t); };
    const Setter poolShort = [=](AtTheEdge& t) { poolOf(enough(t) - 1)(t); };
    const Asker winBox = asking(Request::rtspvp_get_win_box, cs_uint16{1});
    // Putting heroes in has more rules than taking them out. A hero of too low a rarity may not go
    // in but may leave, and the errors tell apart a hero whom the player lacks, one who is already
    // in the pool and one who is of too low a rarity.
    const Case cases[] = {
        {"the pool at the duels' level", levelFor(F::pvp, 0), poolUp, cs_error::ok},
        {"the pool below it", levelFor(F::pvp, 1), poolUp, closed},
        {"the computer's pool below it", levelFor(F::pvp, 1), asking(Request::rtsPVP_hero_pool_ghost_up, cs_uint8{1}),
         closed},
        {"a match with the pool it needs", levelFor(F::pvp, 0, fullPool), asking(Request::pvp_match), cs_error::ok},
        {"a match with a hero short", poolShort, asking(Request::pvp_match), refused},
        {"a match below the duels' level", levelFor(F::pvp, 1, fullPool), asking(Request::pvp_match), closed},
        {"a match in the duels' hours", both(fullPool, duelsOpenIn(0)), asking(Request::pvp_match), cs_error::ok},
        {"a match out of them", both(fullPool, duelsOpenIn(12)), asking(Request::pvp_match), cs_error::pvp_close},
        {"a match while one is sought",
         both(fullPool, [](AtTheEdge& t) { EXPECT_EQ(t.client.ask(Request::pvp_match), cs_error::ok); }),
         asking(Request::pvp_match), cs_error::pvp_isPlaying},
        {"a match while fighting a town duel",
         both(fullPool,
              [](AtTheEdge& t) {
                  // A town duel is begun by challenge and consent, without the queue. It must keep
                  // the veteran from seeking a match all the same, though no match of his was ever
                  // sought.
                  BareClient& rival = t.other("rival");
                  ASSERT_EQ(rival.ask(Request::request_challenge, codec::encode(cs_uint32{t.player.id()})),
                            cs_error::ok);
                  cs_challenge_response consent{.accept = true};
                  // The consent names the challenger, not the one who answers; with another id it
                  // would be refused and no duel would begin.
                  consent.id.id = t.server.player("rival").id();
                  ASSERT_EQ(t.client.ask(Request::response_challenge, codec::encode(consent)), cs_error::ok);
              }),
         asking(Request::pvp_match), cs_error::pvp_isPlaying},
        {"a duel given up that is not on", fullPool, asking(Request::pvp_give_up), refused},
        {"a hero of too low a rarity into the pool", poolOf(1), poolEdit(true, false), cs_error::hero_not_meet_rarity},
        {"one of too low a rarity taken out of it",
         [](AtTheEdge& t) { t.player.state.rts_pvp_hero_pool = {lowHero(t)}; },
         [](AtTheEdge& t) {
             // The setter has put him into the pool past the checks, since the request would not
             // have let him in.
             return t.client.ask(Request::rtsPVP_hero_pool_up_hero,
                                 codec::encode(cs_rtspvp_up_hero_pool{.hero_guid = {lowHero(t)}, .is_up = 0}));
         },
         cs_error::ok},
        {"a hero out of the pool that is in it", poolOf(1), poolEdit(false, true), cs_error::ok},
        {"one out of it that is not", poolOf(1), poolEdit(false, false), cs_error::hero_not_in_hero_pool},
        {"a hero of the pool changed for one outside it", poolOf(2), poolChange(false), cs_error::ok},
        {"one changed for a hero already in it", poolOf(2), poolChange(true), cs_error::hero_already_in_hero_pool},
        {"one changed below the duels' level", levelFor(F::pvp, 1, poolOf(2)), poolChange(false), closed},
        {"a hero changed that is not in the pool", poolOf(1),
         [](AtTheEdge& t) {
             // The pool holds the first of the three. The second and third are both his and both
             // fit, so the one thing wrong is that the hero to be replaced is not in the pool.
             const auto heroes = poolHeroes(t, 3);
             return t.client.ask(Request::rtsPVP_hero_pool_change_hero,
                                 codec::encode(cs_ulong_double{heroes[1], heroes[2]}));
         },
         cs_error::hero_not_in_hero_pool},
        {"one changed for a hero that he lacks", poolOf(1),
         [](AtTheEdge& t) {
             // The hero to be replaced is truly in the pool; the guid that should take his place
             // belongs to none of the veteran's heroes.
             return t.client.ask(Request::rtsPVP_hero_pool_change_hero,
                                 codec::encode(cs_ulong_double{t.player.state.rts_pvp_hero_pool.at(0), 987654321}));
         },
         cs_error::not_have_hero},
        {"one changed for a hero of too low a rarity", poolOf(1),
         [](AtTheEdge& t) {
             return t.client.ask(Request::rtsPVP_hero_pool_change_hero,
                                 codec::encode(cs_ulong_double{t.player.state.rts_pvp_hero_pool.at(0), lowHero(t)}));
         },
         cs_error::hero_not_meet_rarity},
        {"a hero into the pool that he lacks", poolOf(0),
         asking(Request::rtsPVP_hero_pool_up_hero, cs_rtspvp_up_hero_pool{.hero_guid = {987654321}, .is_up = 1}),
         cs_error::not_have_hero},
        {"one hero twice into the pool", poolOf(0),
         [](AtTheEdge& t) {
             // The pool is empty, so the double lies within the request itself: the server has to
             // compare the guids with one another and not just with the pool.
             const uint64_t hero = poolHeroes(t, 1).at(0);
             return t.client.ask(Request::rtsPVP_hero_pool_up_hero,
                                 codec::encode(cs_rtspvp_up_hero_pool{.hero_guid = {hero, hero}, .is_up = 1}));
         },
         cs_error::hero_already_in_hero_pool},
        {"the most heroes into the pool", heroesForThePool, poolUpTo(0), cs_error::ok},
        {"one more", heroesForThePool, poolUpTo(1), cs_error::rtspvp_hero_pool_full},
        {"a hero into the pool that he has not", heroesForThePool,
         asking(Request::rtsPVP_hero_pool_up_hero, cs_rtspvp_up_hero_pool{.hero_guid = {12345}, .is_up = 1}),
         cs_error::not_have_hero},
        {"one hero into the pool twice", heroesForThePool,
         [](AtTheEdge& t) {
             const uint64_t hero = poolHeroes(t, 1).at(0);
             return t.client.ask(Request::rtsPVP_hero_pool_up_hero,
                                 codec::encode(cs_rtspvp_up_hero_pool{.hero_guid = {hero, hero}, .is_up = 1}));
         },
         cs_error::hero_already_in_hero_pool},
        {"a win box that is not", winsShortOfTheBox(0), asking(Request::rtspvp_get_win_box, cs_uint16{99}), refused},
        {"a match given up that is not sought", fullPool, asking(Request::pvp_match_cancel),
         cs_error::pvp_matchCancelFailed},
        {"the duels' salary taken again", [](AtTheEdge& t) { t.player.state.daily_calendar.pvp_reward = 1; },
         asking(Request::pvp_daily_rewards), refused},
        {"the duels' salary of a level that their table lacks",
         [](AtTheEdge& t) { g_pvp_level_k.erase(t.player.state.pvp.level); }, asking(Request::pvp_daily_rewards),
         refused},
        {"the first win box at its wins", winsShortOfTheBox(0), winBox, cs_error::ok, changedHoldings},
        {"a win short of it", winsShortOfTheBox(1), winBox, refused},
        {"it claimed again in the period", winsShortOfTheBox(0, true), winBox, cs_error::invalid_xxx},
    };
    // The salary case erases the row of the veteran's own level from the table, so that the server
    // finds no salary to pay and has to refuse, not to pay something by default.
    expectEach(cases);
}

/// The veteran on his tenth floor, rich, with the regains of the climb made today or not and a sweep yesterday or not.
Setter climbRegain(bool madeToday, bool sweptYesterday = false, uint8_t floors = 10) {
    // The defaults describe a player who may regain: ten floors, the first day long over, no
    // regain today and no sweep yesterday. The cases take away one of these at a time.
    return [=](AtTheEdge& t) {
        t.player.state.climb_num = floors;
        t.player.state.money = 100000000;
        t.player.state.diamond = 100000;
        cs_find_resource& regain = t.player.state.find_resource;
        // Three days back, so yesterday lies after it and can be regained. The case of the first
        // day sets it to a second from now, and then there is no past day to regain.
        regain.time.pata = static_cast<uint32_t>(t.player.now() - 3 * 86400);
        regain.find_record.clear();
        // A regain dated now is one of today, which makes the next one refused. The list was
        // emptied before, so an old entry cannot do the same.
        if (madeToday)
            regain.find_record.push_back({.id = 1, .type = idOf(E_g_find_resource::pata), .ts = t.player.now()});
        regain.pata_get_record.clear();
        // A sweep dated 86400 seconds back falls on yesterday. Yesterday's rewards were then taken
        // in their time, and the answer is not_times and not the plain refusal.
        if (sweptYesterday)
            regain.pata_get_record.push_back({.id = 1, .ts = static_cast<uint32_t>(t.player.now() - 86400)});
    };
}

/// The veteran passed the money trial's first difficulty; yesterday's record of it made so many attempts, paid or not.
Setter trialRegain(bool passed, uint8_t attempts, bool paid = false) {
    // Yesterday is told by one record: what was done then decides what can be regained. An unused
    // day leaves the full number, a used one nothing, and a paid record nothing either.
    return [=](AtTheEdge& t) {
        t.player.state.trials = passed ? std::vector<cs_trial>{money1} : std::vector<cs_trial>{};
        t.player.state.money = 100000000;
        t.player.state.diamond = 100000;
        // `value` holds the attempts made, not those left: 0 lets the whole day be regained, and
        // the day's full number leaves none. The record is dated a day back, as it is yesterday's
        // that is asked for.
        t.player.state.trial_get_record = {{.id = 1,
                                            .type = money1.type,
                                            .is_get = paid,
                                            .value = attempts,
                                            .ts = static_cast<uint32_t>(t.player.now() - 86400)}};
    };
}

// Names the type of trial and the common way of regaining, not a difficulty. Without a difficulty
// passed there is nothing to measure the rewards by, and the request is refused.
Asker regainTrial() {
    return asking(Request::find_resource_trial,
                  cs_uint32_double{money1.type, static_cast<uint32_t>(cs_find_resource_type::common)});
}

/// The regain of the meals made today or not, with the diamonds of it.
Setter energyRegain(bool madeToday) {
    // The funds are given in both cases, so that it is the record of today's regain that makes the
    // difference.
    return [=](AtTheEdge& t) {
        t.player.state.diamond = 100000;
        t.player.state.money = 100000000;
        // Emptied, so that there is room for the energy that the meal brings.
        t.setEnergy(E_g_energy_type::pve, 0);
        auto& records = t.player.state.find_resource.find_record;
        records.clear();
        if (madeToday) records.push_back({.id = 1, .type = idOf(E_g_find_resource::energy), .ts = t.player.now()});
    };
}

// The meals are sent as a list of numbers. An empty list asks for nothing and is refused, instead
// of being accepted as a regain that does nothing.
Asker regainMeal(std::vector<uint8_t> meals) {
    return asking(Request::request_find_resource_energy,
                  cs_find_energy{static_cast<uint8_t>(cs_find_resource_type::common), meals});
}

// The errors draw a line: not_times stands where yesterday has nothing left to give, the plain
// refusal where the player may not regain at all, be it for having done so today or for having
// reached nothing.
TEST(TableLimits, RegainsHoldOnTheServerAndARefusalMovesNothing) {
    const Asker regainClimb =
        asking(Request::request_find_resource_pata, cs_uint8{static_cast<uint8_t>(cs_find_resource_type::common)});
    const Case cases[] = {
        {"the climb's rewards of yesterday regained", climbRegain(false), regainClimb, cs_error::ok, changedHoldings},
        {"them regained again today", climbRegain(true), regainClimb, refused},
        {"them after a sweep yesterday", climbRegain(false, true), regainClimb, cs_error::not_times},
        {"them without a floor climbed", climbRegain(false, false, 0), regainClimb, refused},
        {"them before the player's first day is over",
         both(climbRegain(false), [](AtTheEdge& t) { t.player.state.find_resource.time.pata = t.player.now() + 1; }),
         regainClimb, refused},
        {"yesterday's meal regained", energyRegain(false), regainMeal({1}), cs_error::ok},
        {"the meals regained again today", energyRegain(true), regainMeal({1}), refused},
        {"no meal regained", energyRegain(false), regainMeal({}), refused},
        {"yesterday's money trials regained", trialRegain(true, 0), regainTrial(), cs_error::ok, changedHoldings},
        {"them with one attempt left", trialRegain(true, static_cast<uint8_t>(2)), regainTrial(), cs_error::ok},
        {"them with none left", [](AtTheEdge& t) { trialRegain(true, static_cast<uint8_t>(moneyTrialsADay()))(t); },
         regainTrial(), cs_error::not_times},
        {"them regained again", trialRegain(true, 0, true), regainTrial(), cs_error::not_times},
        {"them without a difficulty passed", trialRegain(false, 0), regainTrial(), refused},
    };
    expectEach(cases);
}

/// The bracket at that phase of the week, with so many stakes of the round held.
Setter bracketAt(const char* phase, uint32_t stakes = 5) {
    return [=](AtTheEdge& t) {
        // The phase is a named point on the world's clock. The move comes first, so that what is
        // written afterwards stands as it is when the bet is asked.
        t.server.moveTo("bracket", phase);
        // The item that a bet is paid with. It is taken away entirely and then given anew, so he
        // holds exactly `stakes` of them, and with 0 no entry at all.
        std::erase_if(t.player.state.items, [](const cs_item& item) { return item.id == 2380; });
        if (stakes != 0) t.player.state.items.push_back({2380, stakes});
        // No bet is live at the start, since a second one would be refused; the case for that
        // makes its first bet by request.
        t.player.state.rich_bet_l.clear();
    };
}

/// A contender of the round.
uint32_t contenderOf(AtTheEdge& t, uint8_t round) {
    // Takes one side of the first fight found for that round, as the server lists it. If the round
    // has no fight the result is 0, which names no player.
    for (const cs_rich_man_pk_clash& clash : t.client.ask<Request::rich_man_pk_get_clash_list>().clash_l)
        if (clash.circle == round) return clash.rich_player_1.player_id.id;
    return 0;
}

Asker betOn(uint8_t round, bool ofTheRound = true) {
    return [=](AtTheEdge& t) {
        // Either a true contender or an id that no player has. The contender is looked up when the
        // bet is made, after the clock has come to the phase of the case.
        const uint32_t id = ofTheRound ? contenderOf(t, round) : 999999;
        return t.client.ask(Request::rich_man_pk_bet, codec::encode(cs_rich_man_pk_bet{round, id}));
    };
}

// A bet needs the right round and the right hours, and the two are tried apart: the right round
// too early and too late, and other rounds at a time when bets are taken. All of these are
// answered with the same timeout.
TEST(TableLimits, TheBracketsBetsHoldOnTheServerAndARefusalMovesNothing) {
    const cs_error timeout = cs_error::rich_circle_timeout;
    // The asker is called within the setter, so the first bet goes the same way as the second, and
    // its success is expected before the second is judged.
    const Setter betMade = both(bracketAt("round 2 bets"), [](AtTheEdge& t) { EXPECT_EQ(betOn(2)(t), cs_error::ok); });
    // The first round takes no bets even within hours named for it, as its case shows; the second
    // is the earliest that these cases bet on with success. The stake is asked for after the
    // hours, with an error of its own.
    const Case cases[] = {
        {"a bet on a contender of the round within its hours", bracketAt("round 2 bets"), betOn(2), cs_error::ok,
         changedHoldings},
        {"a bet on the next round", bracketAt("round 2 bets"), betOn(3), timeout},
        {"a bet on the first round within its hours", bracketAt("round 1 bets"), betOn(1), timeout},
        {"a bet on the round to fight before its hours", bracketAt("round 1 close"), betOn(2), timeout},
        {"a bet after the round's hours", bracketAt("round 2 close"), betOn(2), timeout},
        {"a second bet while one is live", betMade, betOn(2), refused},
        {"a bet on one who fights in none of its fights", bracketAt("round 2 bets"), betOn(2, false), refused},
        {"a bet without the round's stake", bracketAt("round 2 bets", 0), betOn(2), cs_error::not_enough_item},
        {"the line-up of one who is not among the sixteen", bracketAt("round 2 bets"),
         [](AtTheEdge& t) {
             // A player who comes after the week's draw.
             const uint32_t newcomer = t.server.player("newcomer").id();
             return t.client.ask(Request::rich_man_pk_get_ba, codec::encode(cs_uint32{newcomer}));
         },
         refused},
    };
    expectEach(cases);
}

/// Another player online, whose id is kept in `hero`.
const Setter rivalOnline = [](AtTheEdge& t) {
    // Joining puts him at the end of `others`, and the setters that follow reach him as the last
    // one there. A setter that lets a third player in has to take hold of him before that.
    t.other("rival");
    t.hero = t.server.player("rival").id();
};

// Whom the veteran challenges is decided by `hero` when the request is sent. Cases about himself,
// a bot or nobody change nothing but that field.
const Asker challengeTheRival = [](AtTheEdge& t) {
    return t.client.ask(Request::request_challenge, codec::encode(cs_uint32{static_cast<uint32_t>(t.hero)}));
};

/// The veteran answers a challenge of the rival's.
Asker answerTheRival(bool accept) {
    // The answer names the challenger by the id in `hero`. Both a consent and a refusal are tried,
    // as an answer without a challenge behind it is refused in either form.
    return [=](AtTheEdge& t) {
        return t.client.ask(
            Request::response_challenge,
            codec::encode(cs_challenge_response{.id = {.id = static_cast<uint32_t>(t.hero)}, .accept = accept}));
    };
}

/// One player online challenges another, who consents: the two fight a town duel.
void duel(BareClient& challenger, BareClient& challenged, uint32_t challengedId) {
    // The consent can succeed only after the challenge, and its id is the challenger's, read from
    // his own snapshot. The function returns nothing because the ASSERT macros of the test library
    // need that; a failure ends this function and not the test that called it.
    ASSERT_EQ(challenger.ask(Request::request_challenge, codec::encode(cs_uint32{challengedId})), cs_error::ok);
    cs_challenge_response consent{.accept = true};
    consent.id.id = challenger.snapshot().player_info.id;
    ASSERT_EQ(challenged.ask(Request::response_challenge, codec::encode(consent)), cs_error::ok);
}

/// A third player online fights a town duel with the veteran, who challenged him, or with the rival.
Setter inATownDuelWithAThird(bool theVeteran) {
    return [=](AtTheEdge& t) {
        // Taken before the third player joins, since afterwards the last of `others` is the third.
        BareClient& rival = *t.others.back();
        BareClient& third = t.other("third");
        // The veteran is the challenger here, so the duel begins when the third consents. A
        // challenge that the rival made to the veteran before is still unanswered at that moment.
        if (theVeteran) return duel(t.client, third, t.server.player("third").id());
        // Here the third challenges the rival, whose id `rivalOnline` left in `hero`, and the
        // veteran stays free.
        duel(third, rival, static_cast<uint32_t>(t.hero));
    };
}

/// The same, and the third has given the duel up since.
Setter inATownDuelWithAThirdDone(bool theVeteran) {
    // The third joined last, so he is the last of `others` now and the one who gives up. The duel
    // is over after that, but whatever its beginning did to other challenges stays done.
    return both(inATownDuelWithAThird(theVeteran),
                [](AtTheEdge& t) { EXPECT_EQ(t.others.back()->ask(Request::pvp_give_up), cs_error::ok); });
}

/// The veteran, or the rival, waits in the queue of real-time duels.
Setter queued(bool theVeteran) {
    return [=](AtTheEdge& t) {
        // The rival is the last who joined, so this has to run before any third player comes in.
        BareClient& side = theVeteran ? t.client : *t.others.back();
        ASSERT_EQ(side.ask(Request::pvp_match), cs_error::ok);
    };
}

/// A rival who can queue for the real-time duels, whose id is kept in `hero`.
const Setter veteranRival = [](AtTheEdge& t) {
    // He is a veteran too, since the queue asks for a pool of heroes and a level, which the plain
    // rival of `rivalOnline` is not given here.
    t.other("veteran2");
    t.hero = t.server.player("veteran2").id();
};

// Three seconds, after which a player may challenge again; sooner the answer is
// request_too_frequently. The setters that make a second request of the same player put this pause
// between.
const Setter theWorldChannelsPace = [](AtTheEdge& t) { t.server.world().advance(3); };

TEST(TableLimits, TownDuelsHoldOnTheServerAndARefusalMovesNothing) {
    // The rival has challenged and the veteran has not answered: the state from which the cases of
    // an answer start.
    const Setter challenged = both(rivalOnline, [](AtTheEdge& t) {
        EXPECT_EQ(t.others.back()->ask(Request::request_challenge, codec::encode(cs_uint32{t.player.id()})),
                  cs_error::ok);
    });
    // The same rival challenges twice with the pause between. The veteran's one consent must then
    // still be good.
    const Setter challengedAgain = both(challenged, [](AtTheEdge& t) {
        t.server.world().advance(3);
        EXPECT_EQ(t.others.back()->ask(Request::request_challenge, codec::encode(cs_uint32{t.player.id()})),
                  cs_error::ok);
    });
    // The rival's own challenge to the veteran is still open when he begins a duel with another,
    // which ends again. A consent coming later must not bring the old challenge back to life.
    const Setter challengedThenDuelledAndDone = both(challenged, [](AtTheEdge& t) {
        BareClient& rival = *t.others.back();
        BareClient& third = t.other("third");
        t.server.world().advance(3);
        // The rival is the challenger in this duel too, which is why the pace had to be waited
        // out: it is his second challenge.
        duel(rival, third, t.server.player("third").id());
        EXPECT_EQ(third.ask(Request::pvp_give_up), cs_error::ok);
    });
    // The challenger goes into the queue himself after challenging. `veteranRival` is needed for
    // it, as he must be fit to queue.
    const Setter challengedThenQueued = both(
        both(veteranRival,
             [](AtTheEdge& t) {
                 EXPECT_EQ(t.others.back()->ask(Request::request_challenge, codec::encode(cs_uint32{t.player.id()})),
                           cs_error::ok);
             }),
        queued(false));
    // The errors depend on who is busy: if it is the one challenged, rival_under_attack; if it is
    // the veteran himself, pvp_isPlaying. A challenge that has been dropped in the meantime is
    // answered with challenge_invalid, whether he consents or refuses.
    const Case cases[] = {
        {"a challenge of a player online", rivalOnline, challengeTheRival, cs_error::ok},
        {"a challenge of himself", [](AtTheEdge& t) { t.hero = t.player.id(); }, challengeTheRival,
         cs_error::challenge_invalid},
        {"a challenge of a player offline", [](AtTheEdge& t) { t.hero = t.server.world().bots().front()->id(); },
         challengeTheRival, cs_error::target_player_offline},
        {"a challenge of a player who is not", [](AtTheEdge& t) { t.hero = 999999; }, challengeTheRival,
         cs_error::challenge_invalid},
        {"a challenge answered", challenged, answerTheRival(true), cs_error::ok},
        {"an answer that names another than the challenger",
         both(challenged, [](AtTheEdge& t) { t.hero = t.server.world().bots().front()->id(); }), answerTheRival(true),
         cs_error::challenge_invalid},
        {"an answer to no challenge", rivalOnline, answerTheRival(true), cs_error::challenge_invalid},
        {"a challenge answered twice",
         both(challenged, [](AtTheEdge& t) { EXPECT_EQ(answerTheRival(false)(t), cs_error::ok); }),
         answerTheRival(true), cs_error::challenge_invalid},
        // A side may fight one duel at a time, and a player may not put challenge upon challenge on another's screen.
        {"a challenge of one who fights a town duel", both(rivalOnline, inATownDuelWithAThird(false)),
         challengeTheRival, cs_error::rival_under_attack},
        {"a challenge of one in the queue of duels", both(veteranRival, queued(false)), challengeTheRival,
         cs_error::rival_under_attack},
        {"a challenge while fighting a town duel",
         both(rivalOnline, both(inATownDuelWithAThird(true), theWorldChannelsPace)), challengeTheRival,
         cs_error::pvp_isPlaying},
        {"a challenge while in the queue of duels", both(rivalOnline, queued(true)), challengeTheRival,
         cs_error::pvp_isPlaying},
        // A duel that the veteran begins with another drops the challenges made to him, during it and after it.
        {"a consent while fighting a town duel with another", both(challenged, inATownDuelWithAThird(true)),
         answerTheRival(true), cs_error::challenge_invalid},
        {"a consent after a town duel with another", both(challenged, inATownDuelWithAThirdDone(true)),
         answerTheRival(true), cs_error::challenge_invalid},
        {"a consent while in the queue of duels", both(challenged, queued(true)), answerTheRival(true),
         cs_error::pvp_isPlaying},
        {"a refusal while fighting a town duel with another", both(challenged, inATownDuelWithAThird(true)),
         answerTheRival(false), cs_error::challenge_invalid},
        {"a consent to one who has gone to the queue of duels", challengedThenQueued, answerTheRival(true),
         cs_error::challenge_invalid},
        {"a consent to one whose duel with another has ended since", challengedThenDuelledAndDone, answerTheRival(true),
         cs_error::challenge_invalid},
        {"a second challenge at once",
         both(rivalOnline, [](AtTheEdge& t) { EXPECT_EQ(challengeTheRival(t), cs_error::ok); }), challengeTheRival,
         cs_error::request_too_frequently},
        {"a challenge of another at once",
         both(rivalOnline,
              [](AtTheEdge& t) {
                  // The third has to be online before he is challenged. The first challenge goes
                  // to the rival, and then `hero` is turned to the third: so the pace is seen to
                  // count for the challenger, whomever he names.
                  t.other("third");
                  EXPECT_EQ(challengeTheRival(t), cs_error::ok);
                  t.hero = t.server.player("third").id();
              }),
         challengeTheRival, cs_error::request_too_frequently},
        {"a second challenge after the world channel's pace",
         both(rivalOnline,
              both([](AtTheEdge& t) { EXPECT_EQ(challengeTheRival(t), cs_error::ok); }, theWorldChannelsPace)),
         challengeTheRival, cs_error::ok},
        {"a consent to a challenge made again", challengedAgain, answerTheRival(true), cs_error::ok},
    };
    expectEach(cases);
}

// A challenger whose challenge a duel of the challenged with another has dropped hears it as a refusal, for that
// duel; the two who begin the duel hear nothing of the kind.
TEST(TableLimits, AChallengeDroppedByADuelWithAnotherIsToldToItsChallenger) {
    AtTheEdge t;
    rivalOnline(t);
    BareClient& rival = *t.others.back();
    ASSERT_EQ(rival.ask(Request::request_challenge, codec::encode(cs_uint32{t.player.id()})), cs_error::ok);
    // The veteran begins the duel with the third while the rival's challenge is open, and it is
    // this that drops it. The veteran has sent no answer to the rival.
    inATownDuelWithAThird(true)(t);
    const auto told = rival.heard<Push::challenge_response>();
    // Exactly one refusal, in the veteran's name and with a reason, so the challenger's client can
    // close its waiting. That he hears it once matters as much as that he hears it.
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].id.id, t.player.id());
    EXPECT_FALSE(told[0].accept);
    EXPECT_EQ(told[0].reason, cs_error::rival_under_attack);
    // The veteran was the challenger in the new duel and does hear the third's consent; what he
    // must not hear is a refusal.
    for (const auto& answer : t.client.heard<Push::challenge_response>()) EXPECT_TRUE(answer.accept);
}

// A second challenge to a player stands in place of the first, whose challenger hears that another challenge has
// taken its place; the player's answer then goes to the second alone, and one challenger challenging again is told
// nothing.
TEST(TableLimits, AChallengeThatAnotherReplacesIsToldToItsChallenger) {
    AtTheEdge t;
    rivalOnline(t);
    BareClient& rival = *t.others.back();
    BareClient& third = t.other("third");
    // Encoded once, as the rival and the third send the very same request.
    const Bytes toTheVeteran = codec::encode(cs_uint32{t.player.id()});
    ASSERT_EQ(rival.ask(Request::request_challenge, toTheVeteran), cs_error::ok);
    // A minute is well past the pace between challenges, so the second one is judged for what it
    // replaces and not for its haste.
    t.server.world().advance(60);
    ASSERT_EQ(rival.ask(Request::request_challenge, toTheVeteran), cs_error::ok);
    // His own second challenge takes the place of his first without a word. This has to be checked
    // before the third challenges, since that does bring him a refusal.
    EXPECT_TRUE(rival.heard<Push::challenge_response>().empty()) << "his own challenge again";
    t.server.world().advance(60);
    ASSERT_EQ(third.ask(Request::request_challenge, toTheVeteran), cs_error::ok);

    const auto told = rival.heard<Push::challenge_response>();
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].id.id, t.player.id());
    EXPECT_FALSE(told[0].accept);
    // The reason is not rival_under_attack, as it would be for a duel begun with another: the
    // veteran has only been challenged again.
    EXPECT_EQ(told[0].reason, cs_error::challenge_invalid) << "the veteran fights nobody";
    // `hero` still names the rival, so this consent is for the challenge that was replaced. It
    // fails and leaves the third's challenge in place, which the next consent shows.
    EXPECT_EQ(answerTheRival(true)(t), cs_error::challenge_invalid);
    const cs_challenge_response consent{.id = {.id = t.server.player("third").id()}, .accept = true};
    EXPECT_EQ(t.client.ask(Request::response_challenge, codec::encode(consent)), cs_error::ok);
    // The duel begins for the third alone; the rival hears of no beginning, though the veteran has
    // tried to consent to him.
    EXPECT_EQ(third.heard<Push::challenge_start>().size(), 1u);
    EXPECT_TRUE(rival.heard<Push::challenge_start>().empty());
}

// A challenger whose challenged player leaves before he answers hears it as a refusal, for want of the player.
TEST(TableLimits, AChallengeOfOneWhoLeavesIsToldToItsChallenger) {
    AtTheEdge t;
    rivalOnline(t);
    BareClient& rival = *t.others.back();
    ASSERT_EQ(rival.ask(Request::request_challenge, codec::encode(cs_uint32{t.player.id()})), cs_error::ok);
    // Closing the veteran's connection is all that happens. He has not answered, so the refusal
    // that the rival hears is the server's own doing.
    t.client.close();
    const auto told = rival.heard<Push::challenge_response>();
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].id.id, t.player.id());
    EXPECT_FALSE(told[0].accept);
    EXPECT_EQ(told[0].reason, cs_error::target_player_offline);
}

/// The veteran queued first against another veteran, and both ready: the first turn, a pick, is his.
const Setter banAndPick = [](AtTheEdge& t) {
    // The veteran asks for a match first and the rival second, and this order decides that the
    // first turn is the veteran's. The helpers below count on it, as they do on the rival being
    // the last of `others`.
    BareClient& rival = t.other("veteran2");
    EXPECT_EQ(t.client.ask(Request::pvp_match), cs_error::ok);
    EXPECT_EQ(rival.ask(Request::pvp_match), cs_error::ok);
    // Both sides have to report that they are ready. With the veteran's report alone a pick is
    // still refused, as a case below shows.
    t.client.push<cs_c_push_type::pvp_bp_ready>();
    rival.push<cs_c_push_type::pvp_bp_ready>();
};

/// A pick of so many of the side's first heroes into the first places, by the veteran or by his rival.
Asker pick(size_t count, bool byTheRival = false, uint64_t guid = 0) {
    // Puts all its picks into one request, so that more than the turn allows can be asked at once.
    // `pickInto` sends single picks and is for going forward through the turns.
    return [=](AtTheEdge& t) {
        BareClient& side = byTheRival ? *t.others.back() : t.client;
        cs_pvp_bp_selectedHeros record;
        for (size_t place = 0; place < count; ++place) {
            // A guid given takes the place of the side's own hero, for a pick of one whom he does
            // not have. Otherwise the heroes come from the side's own snapshot, in the order of
            // his list.
            const uint64_t hero = guid != 0 ? guid : side.snapshot().heros.at(place).guid;
            record.heros.push_back({.index = {static_cast<uint8_t>(place)}, .hero = hero});
        }
        return side.ask(Request::pvp_bp_select, codec::encode(record));
    };
}

/// A pick of the side's heroes of those places in his list into the boxes from `box` on.
cs_error pickInto(BareClient& side, std::vector<size_t> heroes, uint8_t box) {
    cs_pvp_bp_selectedHeros record;
    for (const size_t hero : heroes)
        record.heros.push_back({.index = {box}, .hero = side.snapshot().heros.at(hero).guid});
    // The picks are sent one at a time, and the first that is not accepted ends the function with
    // its answer; an empty list sends nothing and is answered ok.
    cs_error answer = cs_error::ok;
    for (const cs_ba_hero& one : record.heros) {
        answer = side.ask(Request::pvp_bp_select, codec::encode(cs_pvp_bp_selectedHeros{.heros = {one}}));
        if (answer != cs_error::ok) return answer;
    }
    return answer;
}

/// The side ends its turn, in the latest of the duel's states that it has heard of.
cs_error endTurn(BareClient& side) {
    // The state belongs to the request so that the server can tell an end of the present turn from
    // a late or repeated one. Picks and bans come in different pushes, so the largest of both is
    // the latest; 0 remains if the side has heard of none.
    uint8_t state = 0;
    for (const auto& turn : side.heard<Push::pvp_bp_pick>()) state = std::max(state, turn.roomStateMachine);
    for (const auto& turn : side.heard<Push::pvp_bp_ban>()) state = std::max(state, turn.roomStateMachine);
    return side.ask(Request::pvp_bp_skip, codec::encode(cs_pvp_bp_skip{state}));
}

/// The veteran's first hero picked and his turn ended; his rival's fourth and fifth picked and his turn ended: the
/// third turn, of two picks, is the veteran's.
const Setter atTheThirdTurn = [](AtTheEdge& t) {
    // Built on `banAndPick`, and each step expects its answer, so a change in the order of the
    // turns shows here and not as an odd answer in a case.
    banAndPick(t);
    BareClient& rival = *t.others.back();
    EXPECT_EQ(pickInto(t.client, {0}, 0), cs_error::ok);
    EXPECT_EQ(endTurn(t.client), cs_error::ok);
    // The rival picks the fourth and fifth of his heroes, away from the first three, which the
    // veteran uses. A hero picked by one side may not be picked by the other, and the two accounts
    // are alike enough for that to matter.
    EXPECT_EQ(pickInto(rival, {3}, 0), cs_error::ok);
    EXPECT_EQ(pickInto(rival, {4}, 1), cs_error::ok);
    EXPECT_EQ(endTurn(rival), cs_error::ok);
};

/// And the veteran's second and third picked: the fourth turn bans one of each side.
const Setter atTheBan = [](AtTheEdge& t) {
    // Boxes 1 and 2 are filled, so the veteran has three picks in boxes 0 to 2 and the rival two
    // in boxes 0 and 1. A ban of box 4 therefore meets an empty one.
    atTheThirdTurn(t);
    EXPECT_EQ(pickInto(t.client, {1}, 1), cs_error::ok);
    EXPECT_EQ(pickInto(t.client, {2}, 2), cs_error::ok);
    EXPECT_EQ(endTurn(t.client), cs_error::ok);
};

// The places are boxes of the other side. A list allows two at once, for the case that asks for
// more than the turn bans.
Asker banPlaces(std::vector<uint8_t> places) {
    return [=](AtTheEdge& t) {
        cs_pvp_bp_banedHeros record;
        for (const uint8_t place : places) record.indexes.push_back({place});
        return t.client.ask(Request::pvp_bp_ban, codec::encode(record));
    };
}

/// And each side's ban and last turn ended: the battle begins.
const Setter atTheBattle = [](AtTheEdge& t) {
    atTheBan(t);
    BareClient& rival = *t.others.back();
    // The veteran's ban also finishes his part of that turn: ending it afterwards is refused, so
    // no `endTurn` of his follows here.
    EXPECT_EQ(banPlaces({0})(t), cs_error::ok);
    // The rival ends the turn of the bans without banning anyone. The second call ends the turn of
    // picks that comes next and is his, and the last turn is the veteran's.
    EXPECT_EQ(endTurn(rival), cs_error::ok);
    EXPECT_EQ(endTurn(rival), cs_error::ok);
    EXPECT_EQ(endTurn(t.client), cs_error::ok);
};

TEST(TableLimits, TheDuelsBanAndPickHoldOnTheServerAndARefusalMovesNothing) {
    // The veteran's one pick of the first turn is made and the turn is not ended. A second pick is
    // then too many, and the place may still be emptied.
    const Setter picked = both(banAndPick, [](AtTheEdge& t) { EXPECT_EQ(pick(1)(t), cs_error::ok); });
    // Three kinds of rule are tried: whose turn it is and what it allows, which boxes may be
    // touched, and which heroes may be named. Picks of an earlier turn are fixed: they can be
    // neither emptied, nor replaced, nor swapped, from whichever side of the swap they are named.
    const Case cases[] = {
        {"a pick of his own in his turn", banAndPick, pick(1), cs_error::ok},
        {"a pick in the rival's turn", banAndPick, pick(1, true), refused},
        {"two in a turn of one", banAndPick, pick(2), refused},
        {"a second pick in a turn of one", picked, pick(1), refused},
        {"a hero that he does not have", banAndPick, pick(1, false, 987654321), cs_error::not_have_hero},
        {"a ban in a turn of picks", banAndPick, asking(Request::pvp_bp_ban, cs_pvp_bp_banedHeros{.indexes = {{0}}}),
         refused},
        {"a place emptied that holds his pick", picked, asking(Request::pvp_bp_unselect, cs_ba_index{0}), cs_error::ok},
        {"a place emptied that holds none", banAndPick, asking(Request::pvp_bp_unselect, cs_ba_index{0}), refused},
        {"a place past the last", banAndPick, asking(Request::pvp_bp_unselect, cs_ba_index{200}), refused},
        {"a pick with no duel", [](AtTheEdge&) {}, pick(1), refused},
        {"a pick before the rival is ready",
         [](AtTheEdge& t) {
             // The two are matched and just one is ready, so the duel exists but its first turn
             // has not begun.
             BareClient& rival = t.other("veteran2");
             EXPECT_EQ(t.client.ask(Request::pvp_match), cs_error::ok);
             EXPECT_EQ(rival.ask(Request::pvp_match), cs_error::ok);
             t.client.push<cs_c_push_type::pvp_bp_ready>();
         },
         pick(1), refused},
        {"a match sought again while the duel is on", banAndPick, asking(Request::pvp_match), cs_error::pvp_isPlaying},
        {"a public hero that is none of the public ones", banAndPick,
         asking(Request::pvp_bp_select,
                cs_pvp_bp_selectedHeros{.heros = {{.index = {0}, .hero_type = 1, .hero = 999999}}}),
         refused},
        {"a word in the duel's chat with no duel", [](AtTheEdge&) {}, asking(Request::pvp_chat, cs_uint8{1}), refused},
        {"a pick into a box of his own", atTheThirdTurn, [](AtTheEdge& t) { return pickInto(t.client, {1}, 1); },
         cs_error::ok},
        {"a pick into a box picked before", atTheThirdTurn, [](AtTheEdge& t) { return pickInto(t.client, {1}, 0); },
         refused},
        {"a pick of a hero whom the rival has picked", atTheThirdTurn,
         [](AtTheEdge& t) { return pickInto(t.client, {3}, 1); }, refused},
        {"boxes swapped that hold this turn's picks",
         both(atTheThirdTurn, [](AtTheEdge& t) { EXPECT_EQ(pickInto(t.client, {1}, 1), cs_error::ok); }),
         asking(Request::pvp_bp_exchange, cs_pvp_bp_exchange{{1}, {2}}), cs_error::ok},
        {"a box swapped that holds a pick of before", atTheThirdTurn,
         asking(Request::pvp_bp_exchange, cs_pvp_bp_exchange{{0}, {1}}), refused},
        {"a box swapped with itself",
         both(atTheThirdTurn, [](AtTheEdge& t) { EXPECT_EQ(pickInto(t.client, {1}, 1), cs_error::ok); }),
         asking(Request::pvp_bp_exchange, cs_pvp_bp_exchange{{1}, {1}}), refused},
        {"a box swapped onto one that holds a pick of before",
         both(atTheThirdTurn, [](AtTheEdge& t) { EXPECT_EQ(pickInto(t.client, {1}, 1), cs_error::ok); }),
         asking(Request::pvp_bp_exchange, cs_pvp_bp_exchange{{1}, {0}}), refused},
        {"a place emptied that holds a pick of before", atTheThirdTurn,
         asking(Request::pvp_bp_unselect, cs_ba_index{0}), refused},
        {"a pick in the ban's turn, by the side whose picks come next", atTheBan,
         [](AtTheEdge& t) { return pickInto(*t.others.back(), {5}, 5); }, refused},
        {"a ban in a turn of picks, of a box that the rival has filled", atTheThirdTurn, banPlaces({0}), refused},
        {"a ban of one of the rival's", atTheBan, banPlaces({0}), cs_error::ok},
        {"a ban of two where one is banned", atTheBan, banPlaces({0, 1}), refused},
        {"a ban of an empty box", atTheBan, banPlaces({4}), refused},
        {"a second ban", both(atTheBan, [](AtTheEdge& t) { EXPECT_EQ(banPlaces({0})(t), cs_error::ok); }),
         banPlaces({1}), refused},
        {"the ban's turn ended after the ban",
         both(atTheBan, [](AtTheEdge& t) { EXPECT_EQ(banPlaces({0})(t), cs_error::ok); }),
         [](AtTheEdge& t) { return endTurn(t.client); }, refused},
        {"a turn ended in a state that is past", atTheBan, asking(Request::pvp_bp_skip, cs_pvp_bp_skip{200}), refused},
        {"a pick after the last turn", atTheBattle, [](AtTheEdge& t) { return pickInto(t.client, {5}, 5); }, refused},
        {"a ban after the last turn", atTheBattle, banPlaces({1}), refused},
        {"the last turn ended again, in the state that followed it", atTheBattle,
         [](AtTheEdge& t) {
             // Begins from the last turn of picks that the veteran has heard of and names the
             // state after it, to which the duel moved when that turn ended. `endTurn` would name
             // the turn itself, so the request is built by hand.
             uint8_t state = 0;
             for (const auto& turn : t.client.heard<Push::pvp_bp_pick>())
                 state = std::max(state, turn.roomStateMachine);
             // A right number for the state is not enough: the state after the last turn is no
             // turn, and there is nothing in it that a player could end.
             return t.client.ask(Request::pvp_bp_skip, codec::encode(cs_pvp_bp_skip{static_cast<uint8_t>(state + 1)}));
         },
         refused},
    };
    expectEach(cases);
}

}  // namespace
}  // namespace legions::localserver
