#include "sweep/kinds.h"

#include <algorithm>
#include <array>
#include <functional>
#include <iterator>
#include <limits>
#include <map>
#include <optional>
#include <set>

#include "base/text/strings.h"
#include "tables/checks/value_rules.h"
#include "tools/content/rows/table_set.h"

namespace legions::sweep {
namespace {

constexpr std::size_t kLongList = 10000;
constexpr std::string_view kVariables = "g_global_var";
constexpr std::string_view kNothing = "no_such_name";

bool isVariables(const RecordInfo& table) {
    return table.name == kVariables;
}

/// The first value of the column that is not empty, or null.
nlohmann::ordered_json firstFilled(const std::vector<nlohmann::ordered_json>& rows, std::string_view column) {
    for (const auto& row : rows) {
        const auto found = row.find(std::string(column));
        if (found == row.end() || found->is_null()) continue;
        if (found->is_string() && found->get<std::string>().empty()) continue;
        if (found->is_array() && found->empty()) continue;
        return *found;
    }
    return nullptr;
}

/// A place of the content that takes a plant: a column of every row, or a variable's column in its row.
struct Place {
    const RecordInfo* table;
    const FieldInfo* column;
    std::optional<std::size_t> row;
    std::string rowKey;
    /// Its sample value, or that of the first row that has one.
    nlohmann::ordered_json sample;
    /// The name by which the code reads it: the column's, or the variable's.
    std::string name;

    Plant plant(PlantKind kind, nlohmann::ordered_json value) const {
        return {
            .kind = kind, .table = table, .column = column, .row = row, .rowKey = rowKey, .value = std::move(value)};
    }
};

/// Every column of every table but the variables, and every variable by the column that holds its value.
std::vector<Place> placesOf(const PackedTables& packed) {
    std::vector<Place> places;
    for (const RecordInfo* table : packed.tables()) {
        const auto& rows = packed.rowsOf(*table);
        if (rows.empty()) continue;
        if (!isVariables(*table)) {
            for (const FieldInfo& field : table->fields)
                places.push_back(
                    {table, &field, std::nullopt, "", firstFilled(rows, field.name), std::string(field.name)});
            continue;
        }
        for (std::size_t n = 0; n < rows.size(); ++n) {
            const std::string name = variableNamed(rows[n].value("id", std::int64_t{0}));
            const bool isText = !rows[n].value("val_string", std::string()).empty();
            const bool isFloat = !isText && rows[n].value("val_float", nlohmann::ordered_json(0)) != 0;
            const std::string_view column = isText ? "val_string" : isFloat ? "val_float" : "val_int";
            places.push_back({table, table->find(column), n, name, rows[n].at(std::string(column)), name});
        }
    }
    return places;
}

// Floats.

/// Past both ends of any bound, as a chance or a tax of 1e30.
constexpr std::array kFarFloats{-1e30, 1e30};

/// A float takes what is no number, and one below 0; a float that its rule bounds for every row takes values past
/// both ends of the bound.
void addFloats(const Place& place, std::vector<Plant>& plants) {
    if (place.column->kind != FieldKind::F32) return;
    for (auto& value : floatValues()) plants.push_back(place.plant(PlantKind::Float, std::move(value)));
    if (!place.column->range || !place.column->range->kindField.empty()) return;
    for (const double value : kFarFloats) plants.push_back(place.plant(PlantKind::Float, value));
}

// Pairs.

/// The words of a name that bound each other, the first the lower.
constexpr std::array<std::pair<std::string_view, std::string_view>, 8> kBounds{{{"min", "max"},
                                                                                {"minimum", "maximum"},
                                                                                {"start", "end"},
                                                                                {"begin", "end"},
                                                                                {"from", "to"},
                                                                                {"low", "high"},
                                                                                {"lower", "upper"},
                                                                                {"least", "most"}}};

/// How the words of two names that bound each other may differ: only as the words of the bounds, or also by a number
/// that follows them alike, as the first of two spans' "start1" and "close1".
enum class Numbered : bool { no, yes };

/// The names that bound this one from above: each word of the name that is a lower bound, put as its upper one.
template <std::size_t N>
std::vector<std::string> upperNamesOf(const std::string& name,
                                      const std::array<std::pair<std::string_view, std::string_view>, N>& bounds,
                                      Numbered numbered = Numbered::no) {
    std::vector<std::string> names;
    const std::vector<std::string> words = split(name, '_');
    for (std::size_t n = 0; n < words.size(); ++n) {
        const std::string& word = words[n];
        const std::size_t stem = numbered == Numbered::yes ? word.find_last_not_of("0123456789") + 1 : word.size();
        for (const auto& [lower, upper] : bounds) {
            if (std::string_view(word).substr(0, stem) != lower) continue;
            std::vector<std::string> other = words;
            other[n] = std::string(upper) + word.substr(stem);
            names.push_back(join(other, "_"));
        }
    }
    return names;
}

bool pairs(const Place& lower, const Place& upper) {
    if (lower.table != upper.table || lower.column->isList || upper.column->isList) return false;
    const bool numbers = isNumber(*lower.column) && isNumber(*upper.column);
    const bool texts = lower.column->kind == FieldKind::String && upper.column->kind == FieldKind::String;
    return numbers || texts;
}

using PlacesByName = std::map<std::pair<const RecordInfo*, std::string>, const Place*>;

PlacesByName byNameOf(const std::vector<Place>& places) {
    PlacesByName byName;
    for (const Place& place : places) byName[{place.table, place.name}] = &place;
    return byName;
}

/// The first place set past the second, in every row or in their variables' rows.
Plant pastOf(PlantKind kind, const Place& lower, const Place& upper) {
    Plant past = lower.plant(kind, nullptr);
    past.against = upper.column;
    past.againstRow = upper.row;
    past.againstKey = upper.rowKey;
    return past;
}

void addPairs(const std::vector<Place>& places, std::vector<Plant>& plants) {
    const PlacesByName byName = byNameOf(places);
    for (const Place& lower : places) {
        for (const std::string& name : upperNamesOf(lower.name, kBounds)) {
            const auto found = byName.find({lower.table, name});
            if (found == byName.end() || !pairs(lower, *found->second)) continue;
            Plant past = pastOf(PlantKind::Pair, lower, *found->second);
            plants.push_back(past);
            if (!isNumber(*lower.column)) continue;
            past.value = 0;
            plants.push_back(std::move(past));
        }
    }
}

// Lists.

bool isSpans(const std::string& text) {
    return text.find(':') != std::string::npos && text.find('-') != std::string::npos && !problemOfSpansOfDay(text);
}

/// The mark by which a text lists, if it does: words of prose list nothing.
std::optional<char> listMarkOf(const std::string& text) {
    if (text.find(' ') != std::string::npos) return std::nullopt;
    for (const char mark : {'|', ',', ';'}) {
        if (text.find(mark) != std::string::npos) return mark;
    }
    return std::nullopt;
}

void addLists(const Place& place, std::vector<Plant>& plants) {
    if (place.column->isList && isNumber(*place.column)) {
        const auto first =
            place.sample.is_array() && !place.sample.empty() ? place.sample.front() : nlohmann::ordered_json(1);
        plants.push_back(place.plant(PlantKind::List, nlohmann::ordered_json(std::vector(kLongList, first))));
        return;
    }
    if (place.column->kind != FieldKind::String || place.column->isList || !place.sample.is_string()) return;
    const std::string text = place.sample.get<std::string>();
    // Spans of the day list by '|', also where the sample holds one.
    const auto mark = isSpans(text) ? '|' : listMarkOf(text);
    if (!mark) return;
    const std::string first = split(text, *mark).front();
    plants.push_back(place.plant(PlantKind::List, join(std::vector(kLongList, first), std::string(1, *mark))));
}

// Removals.

/// The rows of a group of the table's first key, by its last key, where those keys follow on without a gap.
using Steps = std::vector<std::pair<std::int64_t, std::size_t>>;

std::optional<std::int64_t> integerOf(const nlohmann::ordered_json& row, std::string_view column) {
    const auto found = row.find(std::string(column));
    if (found == row.end() || !found->is_number_integer()) return std::nullopt;
    return found->get<std::int64_t>();
}

/// The rows of each group of the table's first key, where it has two, in the order of its last key.
std::map<std::int64_t, Steps> groupsInOrder(const RecordInfo& table, const std::vector<nlohmann::ordered_json>& rows) {
    const bool twoKeys = !table.key[1].empty();
    const std::string_view step = twoKeys ? table.key[1] : table.key[0];
    std::map<std::int64_t, Steps> groups;
    if (step.empty()) return groups;
    for (std::size_t n = 0; n < rows.size(); ++n) {
        const auto value = integerOf(rows[n], step);
        const auto group = twoKeys ? integerOf(rows[n], table.key[0]) : std::optional<std::int64_t>(0);
        if (!value || !group) return {};
        groups[*group].emplace_back(*value, n);
    }
    for (auto& [group, steps] : groups) std::ranges::sort(steps);
    return groups;
}

/// The first group of at least three rows whose last key goes up by one from row to row.
std::optional<Steps> stepsOf(const RecordInfo& table, const std::vector<nlohmann::ordered_json>& rows) {
    constexpr std::size_t kLeastSteps = 3;
    for (auto& [group, steps] : groupsInOrder(table, rows)) {
        if (steps.size() < kLeastSteps) continue;
        const bool followsOn = std::ranges::adjacent_find(steps, [](const auto& a, const auto& b) {
                                   return b.first != a.first + 1;
                               }) == steps.end();
        if (followsOn) return steps;
    }
    return std::nullopt;
}

void addRemovals(const PackedTables& packed, std::vector<Plant>& plants) {
    for (const RecordInfo* table : packed.tables()) {
        if (isVariables(*table)) continue;
        const auto& rows = packed.rowsOf(*table);
        const auto steps = stepsOf(*table, rows);
        if (!steps) continue;
        const FieldInfo* key = table->find(table->key[1].empty() ? table->key[0] : table->key[1]);
        for (const std::size_t n : {steps->front().second, (*steps)[steps->size() / 2].second}) {
            plants.push_back({.kind = PlantKind::Removal,
                              .table = table,
                              .column = key,
                              .row = n,
                              .rowKey = TableSet::keyOf(*table, rows[n])});
        }
    }
}

// Needs.

/// Whether a column holds an amount that a need names: a word of its name begins with "need", and it names no kind
/// and no row.
bool holdsANeed(const FieldInfo& column) {
    const std::string name(column.name);
    if (column.values || !column.namesRowOf.empty() || name.ends_with("_type") || name.ends_with("_id")) return false;
    return std::ranges::any_of(split(name, '_'), [](const std::string& word) { return word.starts_with("need"); });
}

/// Whether the column's type holds the value.
bool fits(const FieldInfo& column, std::int64_t value) {
    switch (column.kind) {
        case FieldKind::U8: return value <= std::numeric_limits<std::uint8_t>::max();
        case FieldKind::U16: return value <= std::numeric_limits<std::uint16_t>::max();
        case FieldKind::U32: return value <= std::numeric_limits<std::uint32_t>::max();
        case FieldKind::I8: return value <= std::numeric_limits<std::int8_t>::max();
        case FieldKind::I16: return value <= std::numeric_limits<std::int16_t>::max();
        case FieldKind::I32: return value <= std::numeric_limits<std::int32_t>::max();
        default: return true;
    }
}

/// In the first group of at least three rows whose need rises from row to row, the row before the last takes the need
/// of the last and one more.
std::optional<Plant> needPastTheNext(const RecordInfo& table, const FieldInfo& column,
                                     const std::vector<nlohmann::ordered_json>& rows,
                                     const std::map<std::int64_t, Steps>& groups) {
    constexpr std::size_t kLeastTiers = 3;
    for (const auto& [group, steps] : groups) {
        std::vector<std::int64_t> needs;
        for (const auto& [step, n] : steps) {
            const auto need = integerOf(rows[n], column.name);
            if (!need) return std::nullopt;
            needs.push_back(*need);
        }
        if (needs.size() < kLeastTiers || std::ranges::adjacent_find(needs, std::greater_equal<>()) != needs.end())
            continue;
        const std::size_t before = steps[steps.size() - 2].second;
        const std::int64_t past = needs.back() + 1;
        if (!fits(column, past)) return std::nullopt;
        return Plant{.kind = PlantKind::Need,
                     .table = &table,
                     .column = &column,
                     .row = before,
                     .rowKey = TableSet::keyOf(table, rows[before]),
                     .value = past};
    }
    return std::nullopt;
}

void addNeeds(const PackedTables& packed, std::vector<Plant>& plants) {
    for (const RecordInfo* table : packed.tables()) {
        if (isVariables(*table)) continue;
        const auto& rows = packed.rowsOf(*table);
        const auto groups = groupsInOrder(*table, rows);
        if (groups.empty()) continue;
        for (const FieldInfo& column : table->fields) {
            if (!isNumber(column) || column.kind == FieldKind::F32 || column.isList || !holdsANeed(column)) continue;
            if (auto plant = needPastTheNext(*table, column, rows, groups)) plants.push_back(std::move(*plant));
        }
    }
}

// Rounds and counts.

/// A table of two integer keys whose first key goes on without a gap over at least three values loses every row of
/// the middle one: the goods of a round of alliance tasks, a season's weeks, a piece of gear's levels of inlay.
void addRounds(const PackedTables& packed, std::vector<Plant>& plants) {
    constexpr std::size_t kLeastRounds = 3;
    for (const RecordInfo* table : packed.tables()) {
        if (isVariables(*table) || table->key[1].empty()) continue;
        std::vector<std::int64_t> rounds;
        for (const auto& [round, steps] : groupsInOrder(*table, packed.rowsOf(*table))) rounds.push_back(round);
        const bool followsOn = std::ranges::adjacent_find(
                                   rounds, [](std::int64_t a, std::int64_t b) { return b != a + 1; }) == rounds.end();
        if (rounds.size() < kLeastRounds || !followsOn) continue;
        plants.push_back({.kind = PlantKind::Round,
                          .table = table,
                          .column = table->find(table->key[0]),
                          .value = rounds[rounds.size() / 2]});
    }
}

/// A table whose rows go by an integer key without a gap, within its first key where it has two, loses its last row,
/// and takes a copy of it with the next key past it: a window's places one fewer or one more than it lays out.
void addCounts(const PackedTables& packed, std::vector<Plant>& plants) {
    for (const RecordInfo* table : packed.tables()) {
        if (isVariables(*table)) continue;
        const auto& rows = packed.rowsOf(*table);
        const auto steps = stepsOf(*table, rows);
        if (!steps) continue;
        const FieldInfo* key = table->find(table->key[1].empty() ? table->key[0] : table->key[1]);
        const auto [last, n] = steps->back();
        Plant count{.kind = PlantKind::Count,
                    .table = table,
                    .column = key,
                    .row = n,
                    .rowKey = TableSet::keyOf(*table, rows[n])};
        plants.push_back(count);
        if (!fits(*key, last + 1)) continue;
        count.value = last + 1;
        plants.push_back(std::move(count));
    }
}

// Spans, times of day and week days.

bool isTimeOfDay(const std::string& text) {
    return text.find(':') != std::string::npos && !problemOfTimeOfDay(text);
}

bool isWeekDays(const Place& place, const std::string& text) {
    return place.name.find("week") != std::string::npos && !problemOfWeekDays(text);
}

std::vector<std::string_view> spanTextsFor(const Place& place, const std::string& text) {
    if (isSpans(text)) {
        // At midnight with no length, across midnight, overlapping, of no length, and out of form.
        return {"24:00-24:00", "22:00-02:00", "10:00-14:00|13:00-23:00", "10:00-10:00", "10:00-", "10:00-14:00|"};
    }
    if (isTimeOfDay(text)) return {"24:00", "9:60", "-1:00"};
    if (isWeekDays(place, text)) return {"0", "8", "3|3", "7|1", "|"};
    return {};
}

void addSpans(const Place& place, std::vector<Plant>& plants) {
    if (place.column->kind != FieldKind::String || place.column->isList || !place.sample.is_string()) return;
    for (const std::string_view text : spanTextsFor(place, place.sample.get<std::string>()))
        plants.push_back(place.plant(PlantKind::Span, std::string(text)));
}

// Hours.

/// The words of two names that begin and end one span of the day, the first the beginning.
constexpr std::array<std::pair<std::string_view, std::string_view>, 7> kSpanWords{{{"start", "end"},
                                                                                   {"start", "close"},
                                                                                   {"start", "stop"},
                                                                                   {"begin", "end"},
                                                                                   {"begin", "close"},
                                                                                   {"open", "close"},
                                                                                   {"open", "end"}}};

/// A place that holds an hour of the day, by its name, or a time of the day, by its sample.
bool holdsAnHour(const Place& place) {
    if (place.column->isList) return false;
    if (place.sample.is_string()) return isTimeOfDay(place.sample.get<std::string>());
    const bool named = place.name.find("hour") != std::string::npos || place.name.find("time") != std::string::npos;
    return named && place.sample.is_number_integer() && place.sample.get<std::int64_t>() >= 0 &&
           place.sample.get<std::int64_t>() <= 24;
}

void addHours(const std::vector<Place>& places, std::vector<Plant>& plants) {
    const PlacesByName byName = byNameOf(places);
    for (const Place& begins : places) {
        if (!holdsAnHour(begins)) continue;
        for (const std::string& name : upperNamesOf(begins.name, kSpanWords, Numbered::yes)) {
            const auto found = byName.find({begins.table, name});
            if (found == byName.end() || !holdsAnHour(*found->second)) continue;
            plants.push_back(pastOf(PlantKind::Hours, begins, *found->second));
        }
    }
}

/// Sets the lower value past the upper: swapped where they differ, the upper and one where they are equal.
void setPast(nlohmann::ordered_json& lower, nlohmann::ordered_json& upper) {
    if (lower == upper) {
        if (lower.is_number_integer()) lower = upper.get<std::int64_t>() + 1;
        if (lower.is_number_float()) lower = upper.get<double>() + 1;
        return;
    }
    if (lower.is_number() && upper.is_number() && lower > upper) return;
    std::swap(lower, upper);
}

// Names.

/// The words of a column's name that say it names a picture, a sprite or a sound.
constexpr std::array<std::string_view, 12> kArtWords{"icon",  "sprite", "image",  "pic",   "sound",  "audio",
                                                     "music", "model",  "effect", "atlas", "banner", "texture"};

bool namesArt(const std::string& name) {
    for (const std::string& word : split(name, '_')) {
        if (std::ranges::any_of(kArtWords, [&](std::string_view art) { return word.starts_with(art); })) return true;
    }
    return false;
}

std::set<std::string> textKeysOf(const PackedTables& packed) {
    std::set<std::string> keys;
    for (const RecordInfo* table : packed.tables()) {
        if (table->name != "loc_text") continue;
        for (const auto& row : packed.rowsOf(*table)) keys.insert(row.value("id", std::string()));
    }
    return keys;
}

/// The rules of a column that names a text, a sprite, a sound, a model, a model's joint or a template's node.
constexpr std::array kNamingRules{FieldRule::Text,  FieldRule::Sound,         FieldRule::Sounds, FieldRule::Sprite,
                                  FieldRule::Model, FieldRule::GenderedModel, FieldRule::Joint,  FieldRule::Node};

/// Whether a column's rule says that it names something, whatever its name's words: a mount's `prefab_name`.
bool namedByItsRule(const FieldInfo& column) {
    return std::ranges::find(kNamingRules, column.rule) != kNamingRules.end();
}

void addNames(const Place& place, const std::set<std::string>& texts, std::vector<Plant>& plants) {
    if (place.column->kind != FieldKind::String || place.column->isList || !place.sample.is_string()) return;
    if (place.table->name == "loc_text") return;
    const std::string text = place.sample.get<std::string>();
    if (texts.contains(text) || namedByItsRule(*place.column) || (namesArt(place.name) && !listMarkOf(text)))
        plants.push_back(place.plant(PlantKind::Name, kNothing));
}

// References.

const RecordInfo* loadedTable(const PackedTables& packed, std::string_view name) {
    const auto found = std::ranges::find(packed.tables(), name, &RecordInfo::name);
    return found == packed.tables().end() ? nullptr : *found;
}

bool standsForNone(const FieldInfo& column, const nlohmann::ordered_json& value) {
    return !value.is_number_integer() || (column.namesRowNone && value.get<std::int64_t>() == *column.namesRowNone);
}

/// The values of a column among the rows, or of each entry of its lists, each once and in order, but those that
/// stand for none.
std::vector<std::int64_t> namedValues(const std::vector<nlohmann::ordered_json>& rows, const FieldInfo& column) {
    std::set<std::int64_t> values;
    for (const auto& row : rows) {
        const auto& cell = row.at(std::string(column.name));
        for (const auto& value : cell.is_array() ? cell : nlohmann::ordered_json::array({cell}))
            if (!standsForNone(column, value)) values.insert(value.get<std::int64_t>());
    }
    return {values.begin(), values.end()};
}

/// The rows of the named table that hold the middle one of the values that the column names by them.
std::optional<Plant> referenceByOneKey(const PackedTables& packed, const RecordInfo& naming, const FieldInfo& column,
                                       const RecordInfo& named) {
    const std::vector<std::int64_t> values = namedValues(packed.rowsOf(naming), column);
    if (values.empty()) return std::nullopt;
    const std::int64_t value = values[values.size() / 2];
    const FieldInfo* held = named.find(column.namesRowBy.empty() ? named.key[0] : column.namesRowBy);
    const auto& rows = packed.rowsOf(named);
    if (std::ranges::none_of(rows, [&](const auto& row) { return row.at(std::string(held->name)) == value; }))
        return std::nullopt;
    return Plant{.kind = PlantKind::Reference,
                 .table = &named,
                 .column = held,
                 .value = value,
                 .namedBy = fmt::format("{}.{}", naming.name, column.name)};
}

/// The row of a table of two keys that a middle row of the naming table names by a field's first key and the
/// column's second.
std::optional<Plant> referenceByTwoKeys(const PackedTables& packed, const RecordInfo& naming, const FieldInfo& column,
                                        const RecordInfo& named) {
    const FieldInfo& giving = *naming.find(column.namesRowWith->by);
    std::vector<std::pair<std::int64_t, std::int64_t>> pairs;
    for (const auto& row : packed.rowsOf(naming)) {
        const auto& first = row.at(std::string(giving.name));
        const auto& second = row.at(std::string(column.name));
        if (!standsForNone(giving, first) && !standsForNone(column, second))
            pairs.emplace_back(first.get<std::int64_t>(), second.get<std::int64_t>());
    }
    if (pairs.empty()) return std::nullopt;
    const auto [first, second] = pairs[pairs.size() / 2];
    const auto& rows = packed.rowsOf(named);
    const auto found = std::ranges::find_if(rows, [&](const auto& row) {
        return row.at(std::string(named.key[0])) == first && row.at(std::string(named.key[1])) == second;
    });
    if (found == rows.end()) return std::nullopt;
    return Plant{.kind = PlantKind::Reference,
                 .table = &named,
                 .column = named.find(named.key[1]),
                 .rowKey = TableSet::keyOf(named, *found),
                 .value = nlohmann::ordered_json::array({first, second}),
                 .namedBy = fmt::format("{}.{}", naming.name, column.name)};
}

/// For each column that names a row of another table, by its first key or by another column of it, or by its second
/// key with a first that a field of the row gives: the rows that a middle value names are taken out. A second key
/// whose first another table's row gives, and a value whose table its row's kind says, are left to the rules.
void addReferences(const PackedTables& packed, std::vector<Plant>& plants) {
    for (const RecordInfo* naming : packed.tables()) {
        if (isVariables(*naming)) continue;
        for (const FieldInfo& column : naming->fields) {
            if (column.namesRowOf.empty() || (column.namesRowWith && !column.namesRowWith->table.empty())) continue;
            const RecordInfo* named = loadedTable(packed, column.namesRowOf);
            if (!named || packed.rowsOf(*named).empty()) continue;
            auto plant = column.namesRowWith ? referenceByTwoKeys(packed, *naming, column, *named)
                                             : referenceByOneKey(packed, *naming, column, *named);
            if (plant) plants.push_back(std::move(*plant));
        }
    }
}

/// Whether a row is one that a reference takes out: of both its keys, or of the column's value.
bool isReferenced(const nlohmann::ordered_json& row, const Plant& plant) {
    if (!plant.value.is_array()) return row.at(std::string(plant.column->name)) == plant.value;
    return row.at(std::string(plant.table->key[0])) == plant.value[0] &&
           row.at(std::string(plant.table->key[1])) == plant.value[1];
}

void setCell(nlohmann::ordered_json& row, const Plant& plant) {
    auto& cell = row[std::string(plant.column->name)];
    if (!plant.column->isList || plant.kind == PlantKind::List) {
        cell = plant.value;
    } else if (cell.is_array()) {
        for (auto& entry : cell) entry = plant.value;
    }
}

std::vector<nlohmann::ordered_json> rowsWithPair(std::vector<nlohmann::ordered_json> rows, const Plant& plant) {
    const std::string lower(plant.column->name);
    const std::string upper(plant.against->name);
    if (plant.row) {
        auto& lowerCell = rows.at(*plant.row)[lower];
        auto& upperCell = rows.at(*plant.againstRow)[upper];
        if (plant.value.is_null()) {
            setPast(lowerCell, upperCell);
        } else {
            lowerCell = upperCell = plant.value;
        }
        return rows;
    }
    for (auto& row : rows) {
        if (plant.value.is_null()) {
            setPast(row[lower], row[upper]);
        } else {
            row[lower] = row[upper] = plant.value;
        }
    }
    return rows;
}

std::vector<nlohmann::ordered_json> rowsWithoutRound(std::vector<nlohmann::ordered_json> rows, const Plant& plant) {
    std::erase_if(rows, [&](const auto& row) { return row.at(std::string(plant.column->name)) == plant.value; });
    return rows;
}

std::vector<nlohmann::ordered_json> rowsWithCopy(std::vector<nlohmann::ordered_json> rows, const Plant& plant) {
    nlohmann::ordered_json copy = rows.at(*plant.row);
    copy[std::string(plant.column->name)] = plant.value;
    rows.push_back(std::move(copy));
    return rows;
}

}  // namespace

std::vector<nlohmann::ordered_json> floatValues() {
    return {"nan", "inf", "-inf", -0.5};
}

std::vector<Plant> plantsOfKinds(const PackedTables& packed) {
    const std::vector<Place> places = placesOf(packed);
    const std::set<std::string> texts = textKeysOf(packed);
    std::vector<Plant> plants;
    for (const Place& place : places) addFloats(place, plants);
    addPairs(places, plants);
    for (const Place& place : places) addLists(place, plants);
    addRemovals(packed, plants);
    for (const Place& place : places) addSpans(place, plants);
    for (const Place& place : places) addNames(place, texts, plants);
    addNeeds(packed, plants);
    addHours(places, plants);
    addRounds(packed, plants);
    addCounts(packed, plants);
    addReferences(packed, plants);
    return plants;
}

std::vector<nlohmann::ordered_json> plantedRows(const std::vector<nlohmann::ordered_json>& rows, const Plant& plant) {
    if (plant.kind == PlantKind::Pair || plant.kind == PlantKind::Hours) return rowsWithPair(rows, plant);
    if (plant.kind == PlantKind::Round || (plant.kind == PlantKind::Lookup && !plant.row))
        return rowsWithoutRound(rows, plant);
    if (plant.kind == PlantKind::Count && !plant.value.is_null()) return rowsWithCopy(rows, plant);
    if (plant.kind == PlantKind::Reference) {
        std::vector<nlohmann::ordered_json> kept;
        std::ranges::copy_if(rows, std::back_inserter(kept),
                             [&](const auto& row) { return !isReferenced(row, plant); });
        return kept;
    }
    std::vector<nlohmann::ordered_json> planted;
    for (std::size_t n = 0; n < rows.size(); ++n) {
        const bool taken = !plant.row || *plant.row == n;
        const bool takenOut =
            plant.kind == PlantKind::Removal || plant.kind == PlantKind::Count || plant.kind == PlantKind::Lookup;
        if (taken && takenOut) continue;
        planted.push_back(rows[n]);
        if (taken) setCell(planted.back(), plant);
    }
    return planted;
}

}  // namespace legions::sweep
