/*
 * Turns the words of one written row into finished rows of a table. addRows first replaces ranges
 * by single numbers, then a RowBuilder works out the fields, the key and the texts and hands them
 * to the TableSet. Fields are computed on demand, since a formula may ask for another field, and
 * each result is kept in the row that is being built.
 */
#include "tools/content/rows/row_builder.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

#include "base/failure.h"
#include "base/text/strings.h"
#include "tables/table_catalogue.h"
#include "tools/content/rows/formula.h"

namespace legions {
namespace {

using Json = nlohmann::ordered_json;

/// "res_type.money" is the member money of E_g_res_type.
std::optional<std::int64_t> qualifiedMember(const std::string& name) {
    const std::vector<std::string> parts = split(name, '.');
    if (parts.size() != 2) return std::nullopt;
    for (const auto& [enumeration, info] : tablesEnums()) {
        // Both res_type.money and E_g_res_type.money fit. The first enumeration that matches
        // decides, even if it lacks the member.
        if (enumeration == parts[0] || enumeration == "E_g_" + parts[0]) return info->valueOf(parts[1]);
    }
    return std::nullopt;
}

// Tries a plain integer, then a member of the field's own enumeration, then a qualified name, so a
// short member name works only in a field that has an enumeration.
std::int64_t integerValue(const FieldInfo& field, const std::string& word) {
    if (const auto number = parseInteger(word)) return *number;
    if (const auto member = field.values ? field.values->valueOf(word) : std::nullopt) return *member;
    if (const auto member = qualifiedMember(word)) return *member;
    const char* expected = field.values ? "a member of its enumeration" : "a qualified name such as res_type.money";
    fail("{}: \"{}\" is neither an integer nor {}", field.name, word, expected);
}

/// Works out the values of one row. A formula may use any field of the row, wherever that is written.
class RowBuilder {
public:
    RowBuilder(const RecordInfo& table, const std::vector<Word>& words) : table_(table), words_(words) {}

    void addTo(TableSet& tables, const std::string& place) {
        // All values must be known before the code name and the key are taken from the row.
        for (const Word& word : words_) valueOf(word.field);
        fillCodeName();
        std::string rowKey = TableSet::keyOf(table_, row_);
        // A row without a key is numbered by the rows already in its table, 0 for the first, so
        // that its text keys differ from those of other rows.
        if (rowKey.empty()) rowKey = std::to_string(tables.rowCount(table_));

        std::map<std::string, std::string> texts;
        for (const Word& word : words_) {
            if (word.form != Word::Form::Text) continue;
            const std::string textKey = fmt::format("{}.{}.{}", table_.name, rowKey, word.field);
            // The row keeps the key of the text, and the text itself goes to the map. This comes
            // after keyOf, so the row's key is built from the values as written.
            texts[textKey] = std::exchange(row_[word.field], textKey);
        }
        tables.add(table_, row_, place);
        for (const auto& [key, text] : texts) tables.addText(key, text, place);
    }

private:
    // Gives a field's value, computing it at the first request. A field that no word sets counts
    // as 0 but is not stored, so it stays absent from the row.
    Json valueOf(const std::string& name) {
        if (row_.contains(name)) return row_[name];
        const FieldInfo* field = table_.find(name);
        if (!field) fail("{} has no field {}", table_.name, name);
        const auto word = std::ranges::find(words_, name, &Word::field);
        if (word == words_.end()) return 0;
        // A chain without a loop passes each word at most once, so going deeper than the number of
        // words proves a loop. With a=(b) and b=(a) the third nested call fails.
        if (++depth_ > words_.size()) fail("the formula of {} depends on itself", name);
        const Json value = convert(*field, *word);
        --depth_;
        return row_[name] = value;
    }

    Json convert(const FieldInfo& field, const Word& word) {
        const FormulaNames names = [this](const std::string& name) { return numberOf(name); };
        if (field.kind == FieldKind::String) return expandFormulas(word.value, names);
        if (word.form != Word::Form::Bare) fail("{} is a number, not a string", field.name);
        if (field.kind == FieldKind::F32) return evaluateFormula(word.value, names);
        // An integer field takes a formula only in parentheses; any other word must be an integer
        // or a member's name. The result is rounded down, so (7 / 2) gives 3 and (-7 / 2) gives
        // -4.
        if (!word.value.starts_with('(')) return integerValue(field, word.value);
        // The nudge keeps a product such as 0.29 * 100 from being cut to 28.
        return std::llround(std::floor(evaluateFormula(word.value, names) + 1e-6));
    }

    // Resolves a name inside a formula: a qualified member comes first, then a field of the same
    // row, which may start a further evaluation through valueOf.
    double numberOf(const std::string& name) {
        if (const auto member = qualifiedMember(name)) return static_cast<double>(*member);
        const Json value = valueOf(name);
        if (!value.is_number()) fail("{} is not a number", name);
        return value.get<double>();
    }

    /// A row that an enumeration names carries that name.
    void fillCodeName() {
        // The table's first field is taken as the id. Nothing is filled in if that field has no
        // enumeration, or if the row gives its own code_name.
        const FieldInfo& id = table_.fields.front();
        if (!id.values || !table_.find("code_name") || row_.contains("code_name")) return;
        row_["code_name"] = id.values->nameOf(row_.value(id.name, std::int64_t{0}));
    }

    const RecordInfo& table_;
    const std::vector<Word>& words_;
    Json row_ = Json::object();
    std::size_t depth_ = 0;
};

/// The two ends of "1..60".
std::optional<std::pair<std::int64_t, std::int64_t>> rangeOf(const Word& word) {
    // Both ends belong to the range, so 5..5 is one row. A bare word whose ends are not both
    // integers is no range and stays as it is.
    const auto dots = word.value.find("..");
    if (word.form != Word::Form::Bare || dots == std::string::npos) return std::nullopt;
    const auto first = parseInteger(word.value.substr(0, dots));
    const auto last = parseInteger(word.value.substr(dots + 2));
    if (!first || !last) return std::nullopt;
    if (*first > *last) fail("the range {} is empty", word.value);
    return std::pair(*first, *last);
}

}  // namespace

void addRows(TableSet& tables, const RecordInfo& table, std::vector<Word> words, const std::string& place) {
    for (Word& word : words) {
        const auto range = rangeOf(word);
        if (!range) continue;
        // Each number takes the place of the first range, and the call below expands the ranges
        // behind it. With 1..2 and 1..3 this adds six rows, the last range changing fastest.
        for (std::int64_t value = range->first; value <= range->second; ++value) {
            word.value = std::to_string(value);
            addRows(tables, table, words, place);
        }
        // The nested calls have added every row, so the words must not be built once more here.
        return;
    }
    RowBuilder(table, words).addTo(tables, place);
}

}  // namespace legions
