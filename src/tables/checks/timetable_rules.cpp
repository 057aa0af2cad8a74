/*
 * Judges the calendar in two passes. The first goes row by row: it passes over rows without the
 * boss, checks the times and the other functions of the rest, and notes for each day which fights
 * its rows tell. The second goes through those days and reports each fight left untold, so it
 * needs the first to be complete. Fights travel between the helpers as indexes into the caller's
 * list, and become text only inside a message.
 */
#include "tables/checks/timetable_rules.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <set>

#include "base/text/enum_names.h"
#include "base/text/strings.h"
#include "tables/checks/opening_rules.h"
#include "tables/enums.h"
#include "tables/rules/calendar_rules.h"

namespace legions {
namespace {

constexpr auto kBoss = static_cast<std::int64_t>(E_g_function::worldBoss);
constexpr const char* kDayNames[kCalendarDays] = {"Monday", "Tuesday",  "Wednesday", "Thursday",
                                                  "Friday", "Saturday", "Sunday"};

// Days count from 1 and `which` from 0: columnOf(3, 1) gives "num3_value_1".
std::string columnOf(int day, int which) {
    return fmt::format("num{}_value_{}", day, which);
}

std::string fightsText(const std::vector<DaySpan>& fights) {
    std::vector<std::string> texts;
    for (const DaySpan& fight : fights) texts.push_back(textOf(fight));
    return join(texts, " and ");
}

/// The words that name the variables which make the fights: where their author mends a time that a slot of the
/// calendar does not tell.
std::string sourcesText(const std::vector<std::size_t>& fights) {
    std::vector<std::string> names;
    for (const E_g_global_var variable : variablesOfWorldBossFights(fights)) names.push_back(enumName(variable));
    // The last name is taken off so that "and" can stand before it: A, B, C read "A, B and C". The
    // list must not be empty here, as back() has no answer then.
    const std::string last = names.back();
    names.pop_back();
    return fmt::format("as g_global_var's {} and {} tell", join(names, ", "), last);
}

std::vector<std::size_t> allFights(const std::vector<DaySpan>& fights) {
    std::vector<std::size_t> all(fights.size());
    for (std::size_t fight = 0; fight < fights.size(); ++fight) all[fight] = fight;
    return all;
}

/// The fight that the slot's times tell; none for times of no fight.
std::optional<std::size_t> fightOf(const std::string& times, const std::vector<DaySpan>& fights) {
    // The parsed span is compared, not the text, and it has to equal a fight's. Times that read as
    // no span, or as more than one, tell no fight.
    const DaySpans read = readDaySpans(times, 1);
    if (read.spans.size() != 1) return std::nullopt;
    const auto found = std::ranges::find(fights, read.spans.front());
    if (found == fights.end()) return std::nullopt;
    return static_cast<std::size_t>(found - fights.begin());
}

}  // namespace

std::vector<TimetableProblem> problemsOfTheTimetable(const std::vector<nlohmann::ordered_json>& rows,
                                                     const std::vector<DaySpan>& bossFights) {
    std::vector<TimetableProblem> problems;
    // For each day that lists the boss, the first of its rows and the fights that its rows tell.
    std::map<int, std::pair<std::size_t, std::set<std::size_t>>> bossDays;
    for (std::size_t n = 0; n < rows.size(); ++n) {
        const auto idAt = [&](int day, int which) { return rows[n].at(columnOf(day, which)).get<std::int64_t>(); };
        std::vector<int> days;
        // A day enters once even if both its columns hold the boss.
        for (int day = 1; day <= kCalendarDays; ++day)
            if (idAt(day, 0) == kBoss || idAt(day, 1) == kBoss) days.push_back(day);
        if (days.empty()) continue;
        const std::string times = rows[n].at("times").get<std::string>();
        const std::optional<std::size_t> fight = fightOf(times, bossFights);
        if (!fight) {
            problems.push_back({n, "times",
                                fmt::format("\"{}\" lists the world boss, who fights at {}, {}", times,
                                            fightsText(bossFights), sourcesText(allFights(bossFights)))});
        }
        // All seven days are searched, not just the boss's, because the row has one "times" for
        // the whole week: the boss on Monday and another function on Tuesday still clash. An id of
        // 0 is passed over.
        for (int day = 1; day <= kCalendarDays; ++day) {
            for (int which = 0; which < 2; ++which) {
                const std::int64_t id = idAt(day, which);
                if (id == 0 || id == kBoss) continue;
                problems.push_back({n, columnOf(day, which),
                                    fmt::format("{} stands in a slot of the world boss's fight, \"{}\", whose times "
                                                "are the boss's alone",
                                                enumName(E_g_function{static_cast<std::int32_t>(id)}), times)});
            }
        }
        for (const int day : days) {
            // try_emplace keeps the first row that listed the day: if rows 2 and 5 list Monday, 2
            // stays. The entry is made even when the times tell no fight, so that such a day is
            // still asked for its fights below.
            auto& [first, fights] = bossDays.try_emplace(day, n, std::set<std::size_t>{}).first->second;
            if (fight) fights.insert(*fight);
        }
    }
    for (const auto& [day, told] : bossDays) {
        const auto& [first, fights] = told;
        // With two fights and a day whose rows tell only fight 0, one problem is added, for fight
        // 1.
        for (std::size_t fight = 0; fight < bossFights.size(); ++fight) {
            if (fights.contains(fight)) continue;
            // The first row was recorded because it lists the boss on this day, so if column 0
            // does not hold him, column 1 does.
            const int which = rows[first].at(columnOf(day, 0)).get<std::int64_t>() == kBoss ? 0 : 1;
            problems.push_back({first, columnOf(day, which),
                                fmt::format("{} lists the world boss, who fights on each of his days at {}, and "
                                            "no slot of that day tells his fight of {}, {}",
                                            kDayNames[day - 1], fightsText(bossFights), textOf(bossFights[fight]),
                                            sourcesText({fight}))});
        }
    }
    return problems;
}

}  // namespace legions
