// A tournament's match task is met or missed by the battle that the match fought: its length, its log and the heroes
// that the attackers fielded; a met task adds its score to the win's.
#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <stdexcept>

#include "simulation/records/battle_records.h"
#include "table_limits.h"
#include "tables/table_util.h"

namespace legions::localserver {
namespace {

using Kind = E_g_competition_task_type;
using Request = cs_request_type;

/// A battle as the client fights and reports it: the line-up that it sends at the start, and the result.
struct Fight {
    std::vector<uint16_t> heroes;
    cs_battle_result result{.type = cs_battle_result_type::off_win, .frame_count = 40 * logicFramesPerSecond};
    /// The seconds between the start and the report: the length reported, as at the client's own speed, by default.
    std::optional<double> takes;
    /// The events are of the sides' own legions, as the battle fielded them, unless the fight places them itself.
    bool placed = false;
};

/// The events take the places of the side's legions in turn.
void takePlaces(std::vector<cs_battle_event>& events, const std::vector<cs_battle_legion_info>& legions) {
    for (size_t i = 0; i < events.size() && !legions.empty(); ++i) {
        events[i].line = legions[i % legions.size()].line;
        events[i].line_row = legions[i % legions.size()].line_row;
    }
}

/// One kind of task: a fight that meets the task of the table's row, and one that just misses it.
struct TaskCase {
    Kind kind;
    std::function<void(Fight&, const g_competition_task&)> meet;
    std::function<void(Fight&, const g_competition_task&)> miss;
};

void PrintTo(const TaskCase& row, std::ostream* out) {
    *out << enumName(row.kind);
}

std::vector<cs_battle_event> events(cs_battle_event_type type, size_t count) {
    return std::vector<cs_battle_event>(count, cs_battle_event{.type = type});
}

uint16_t lastingSeconds(uint32_t seconds) {
    return static_cast<uint16_t>(seconds * logicFramesPerSecond);
}

/// So many heroes of the ranks, each of another hero, and all of that class when one is given.
std::vector<uint16_t> heroesOf(size_t count, std::optional<uint8_t> prof = {}) {
    std::vector<uint16_t> chosen;
    for (const g_hero& row : g_hero_k) {
        if (chosen.size() == count) break;
        if (row.type != E_g_hero_type::normal || row.isNPC || (prof && row.prof != *prof)) continue;
        if (std::ranges::none_of(chosen, [&](uint16_t id) { return g_hero_k.at(id).unique_id == row.unique_id; }))
            chosen.push_back(row.id);
    }
    return chosen;
}

/// Heroes of any class but this one.
std::vector<uint16_t> heroesNotOf(size_t count, uint8_t prof) {
    std::vector<uint16_t> chosen;
    for (const g_hero& row : g_hero_k) {
        if (chosen.size() == count) break;
        if (row.type == E_g_hero_type::normal && !row.isNPC && row.prof != prof) chosen.push_back(row.id);
    }
    return chosen;
}

const TaskCase kTasks[] = {
    {Kind::skill_release_times,
     [](Fight& f, const auto& task) {
         f.result.events_off = events(cs_battle_event_type::cast_active_skill, task.value1);
     },
     [](Fight& f, const auto& task) {
         f.result.events_off = events(cs_battle_event_type::cast_active_skill, task.value1 - 1);
         // The enemy's skills are not the attackers'.
         f.result.events_def = events(cs_battle_event_type::cast_active_skill, task.value1);
     }},
    {Kind::battle_dur, [](Fight& f, const auto& task) { f.result.frame_count = lastingSeconds(task.value1); },
     [](Fight& f, const auto& task) { f.result.frame_count = lastingSeconds(task.value1 + 1); }},
    {Kind::death_number,
     [](Fight& f, const auto& task) { f.result.events_off = events(cs_battle_event_type::death, task.value1); },
     [](Fight& f, const auto& task) { f.result.events_off = events(cs_battle_event_type::death, task.value1 + 1); }},
    {Kind::battle_dur_limit, [](Fight& f, const auto& task) { f.result.frame_count = lastingSeconds(task.value1); },
     [](Fight& f, const auto& task) { f.result.frame_count = lastingSeconds(task.value1 - 1); }},
    {Kind::hero_count_limit, [](Fight& f, const auto& task) { f.heroes = heroesOf(task.value1); },
     [](Fight& f, const auto& task) { f.heroes = heroesOf(task.value1 + 1); }},
    {Kind::def_skill_release_times,
     [](Fight& f, const auto& task) {
         f.result.events_def = events(cs_battle_event_type::cast_active_skill, task.value1);
     },
     [](Fight& f, const auto& task) {
         f.result.events_def = events(cs_battle_event_type::cast_active_skill, task.value1 + 1);
     }},
    {Kind::hero_type,
     [](Fight& f, const auto& task) {
         f.heroes = heroesOf(task.value2, static_cast<uint8_t>(task.value1));
         const std::vector<uint16_t> others = heroesNotOf(1, static_cast<uint8_t>(task.value1));
         f.heroes.insert(f.heroes.end(), others.begin(), others.end());
     },
     [](Fight& f, const auto& task) {
         f.heroes = heroesOf(task.value2 - 1, static_cast<uint8_t>(task.value1));
         const std::vector<uint16_t> others = heroesNotOf(2, static_cast<uint8_t>(task.value1));
         f.heroes.insert(f.heroes.end(), others.begin(), others.end());
     }},
};

/// The veteran in a started tournament of the first template, with energy for many matches.
class CompetitionMatches : public testing::Test {
protected:
    CompetitionMatches() {
        edge.player.state.player_info.level = 60;
        BareClient& maker = edge.other("maker", [](Player& p) {
            p.state.money = 1'000'000;
            p.state.player_info.level = 50;
        });
        EXPECT_EQ(maker.ask(Request::competition_create, codec::encode(cs_uint32{1})), cs_error::ok);
        const uint32_t guid = maker.heard<cs_s_push_type::competition_init>().back().competition.competition_guid;
        edge.player.state.diamond = 1000;
        EXPECT_EQ(edge.client.ask(Request::competition_register, codec::encode(cs_uint32{guid})), cs_error::ok);
        edge.server.world().advance(g_competition_k.at(1).register_dur + 1);
    }

    /// Matches until the task drawn is of that kind.
    const g_competition_task& matchFor(Kind kind) {
        for (int tries = 0; tries < 200; ++tries) {
            edge.setEnergy(E_g_energy_type::competition, 100);
            const cs_competition_match_result match = edge.client.ask<Request::competition_match>();
            const g_competition_task& task = g_competition_task_k.at(match.task_id);
            if (static_cast<Kind>(task.type) == kind) return task;
        }
        throw std::runtime_error("no match drew a task of " + enumName(kind));
    }

    cs_ba lineUpOf(const std::vector<uint16_t>& heroes) {
        if (heroes.empty()) return edge.lineUp();
        cs_ba lineUp{.type = cs_ba_type::competition};
        for (const uint16_t id : heroes) lineUp.heros.push_back(addHero(edge.player, id).guid);
        return lineUp;
    }

    cs_competition_battle_result fight(Kind kind, const std::function<void(Fight&, const g_competition_task&)>& shape) {
        const g_competition_task& task = matchFor(kind);
        Fight fought;
        shape(fought, task);
        const auto battle = edge.client.ask<Request::competition_battle_start>(lineUpOf(fought.heroes));
        if (!fought.placed) {
            takePlaces(fought.result.events_off, battle.off_player.legions);
            takePlaces(fought.result.events_def, battle.def_player.legions);
        }
        edge.server.world().advance(
            fought.takes.value_or(static_cast<double>(fought.result.frame_count) / logicFramesPerSecond));
        return edge.client.ask<Request::competition_battle_result>(fought.result);
    }

    AtTheEdge edge;
};

class CompetitionGoals : public CompetitionMatches, public testing::WithParamInterface<TaskCase> {};

uint32_t winScore() {
    return static_cast<uint32_t>(TableUtil::GetGlobalVarInt(E_g_global_var::competition_off_win_score));
}

TEST_P(CompetitionGoals, AFightThatMeetsTheTaskScoresItAndOneThatMissesItDoesNot) {
    const TaskCase& row = GetParam();
    const cs_competition_battle_result met = fight(row.kind, row.meet);
    EXPECT_TRUE(met.task_is_finished);
    const g_competition_task& task =
        *g_competition_task_k.findIf([&](const auto& t) { return static_cast<Kind>(t.type) == row.kind; });
    EXPECT_EQ(met.win_score, winScore() + task.score);

    const cs_competition_battle_result missed = fight(row.kind, row.miss);
    EXPECT_FALSE(missed.task_is_finished);
    EXPECT_EQ(missed.win_score, winScore());
}

INSTANTIATE_TEST_SUITE_P(EveryKind, CompetitionGoals, testing::ValuesIn(kTasks));

TEST(CompetitionGoalsTable, HoldsEveryKindOfTaskAndTheSampleOneOfEach) {
    const TestServer tables;
    for (const Kind kind : enumValues<Kind>()) {
        EXPECT_TRUE(std::ranges::any_of(kTasks, [&](const TaskCase& row) { return row.kind == kind; }))
            << enumName(kind) << " has no row";
        EXPECT_NE(g_competition_task_k.findIf([&](const auto& t) { return static_cast<Kind>(t.type) == kind; }),
                  nullptr)
            << "the sample has no task of " << enumName(kind);
    }
}

// The result is the client's report: what it claims is held to what the battle that the server started allows. Its
// length is no longer than the battle's time, nor than the time since the start allows at twice the client's own
// speed; the skills counted are those of the side's own legions within that length.
TEST_F(CompetitionMatches, AResultClaimsNoMoreThanTheBattleAllows) {
    struct Case {
        const char* name;
        Kind kind;
        std::function<void(Fight&, const g_competition_task&)> shape;
        bool met;
    };
    const auto lasting = [](double seconds) { return static_cast<uint16_t>(seconds * logicFramesPerSecond); };
    const auto reported = [&](double length, double after) {
        return [=](Fight& f, const g_competition_task& task) {
            f.result.frame_count = lasting(task.value1 * length);
            f.takes = task.value1 * after;
        };
    };
    // Of the side's own legions, or of a place where it has none, at that frame of a battle of 30 s.
    const auto cast = [&](bool own, uint32_t frame) {
        return [=](Fight& f, const g_competition_task& task) {
            f.result.frame_count = lasting(30);
            f.result.events_off = std::vector<cs_battle_event>(
                task.value1, {.type = cs_battle_event_type::cast_active_skill, .frameId = frame, .line = -1});
            f.placed = !own;
        };
    };
    const Case cases[] = {
        {"a long win reported the instant the battle began", Kind::battle_dur_limit, reported(1.5, 0), false},
        {"the length reported after half of it, at the fastest speed", Kind::battle_dur_limit, reported(1, 0.5), true},
        {"it reported a little sooner", Kind::battle_dur_limit, reported(1, 0.49), false},
        {"the skills of the side's own legions", Kind::skill_release_times, cast(true, 1), true},
        {"skills of a place where the side has no legion", Kind::skill_release_times, cast(false, 1), false},
        {"skills after the length reported", Kind::skill_release_times, cast(true, lasting(30) + 1), false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        EXPECT_EQ(fight(test.kind, test.shape).task_is_finished, test.met);
    }
}

// A report of a length that the battle cannot have had, past its time or past what the time since its start allows,
// has no length: it meets no task of any kind, where a length cut to the allowed one would meet "win quickly".
TEST_P(CompetitionGoals, AReportOfALengthThatTheBattleCannotHaveHadMeetsNoTask) {
    const TaskCase& row = GetParam();
    const double battleTime = g_battle_type_k.at(E_g_battle_type::competition).duration;
    struct Length {
        const char* name;
        uint16_t frames;
        double after;
    };
    const Length lengths[] = {
        {"the longest length, two seconds after the start", UINT16_MAX, 2},
        {"the longest length, long after the battle's time", UINT16_MAX, battleTime * 10},
        {"the battle's time, a little before half of it", lastingSeconds(static_cast<uint32_t>(battleTime)),
         battleTime * 0.49},
    };
    for (const Length& length : lengths) {
        SCOPED_TRACE(length.name);
        const auto claimed = fight(row.kind, [&](Fight& f, const g_competition_task& task) {
            row.meet(f, task);
            f.result.frame_count = length.frames;
            f.takes = length.after;
        });
        EXPECT_FALSE(claimed.task_is_finished);
        EXPECT_EQ(claimed.win_score, winScore());
    }
}

TEST_F(CompetitionMatches, TheTaskIsDrawnByItsWeightWhateverItsId) {
    g_competition_task weighed = g_competition_task_k.at(1);
    g_competition_task weightless = g_competition_task_k.at(2);
    g_competition_task_k.clear();
    weighed.id = 40;
    weightless.weight = 0;
    g_competition_task_k.put(weighed);
    g_competition_task_k.put(weightless);
    for (int match = 0; match < 20; ++match) {
        edge.setEnergy(E_g_energy_type::competition, 100);
        EXPECT_EQ(edge.client.ask<Request::competition_match>().task_id, 40);
    }
}

TEST_F(CompetitionMatches, ALostFightMeetsNoTask) {
    const g_competition_task& task = matchFor(Kind::battle_dur_limit);
    ASSERT_EQ(edge.client.ask(Request::competition_battle_start, codec::encode(edge.lineUp())), cs_error::ok);
    const auto lost = edge.client.ask<Request::competition_battle_result>(
        {.type = cs_battle_result_type::def_win, .frame_count = lastingSeconds(task.value1 + 10)});
    EXPECT_FALSE(lost.task_is_finished);
    EXPECT_EQ(lost.win_score, 0u);
}

}  // namespace
}  // namespace legions::localserver
