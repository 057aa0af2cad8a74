#include "sweep/lookups.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <map>
#include <sstream>

#include "tools/content/rows/table_set.h"

namespace legions::sweep {
namespace {

bool isSource(const std::filesystem::path& file) {
    return file.extension() == ".cpp" || file.extension() == ".h";
}

std::string textOf(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

/// The tables whose index a source names, as `g_hero_level_k`: looked up by `at`, `find` or `rowsOf`, filtered, or
/// handed to a function that does.
void addTablesReadIn(const std::string& text, std::set<std::string, std::less<>>& tables) {
    const auto isNamePart = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
    for (std::size_t at = text.find("g_"); at != std::string::npos; at = text.find("g_", at + 1)) {
        if (at > 0 && isNamePart(text[at - 1])) continue;
        std::size_t end = at;
        while (end < text.size() && isNamePart(text[end])) ++end;
        const std::string_view name(text.data() + at, end - at);
        if (name.ends_with("_k")) tables.emplace(name.substr(0, name.size() - 2));
        at = end - 1;
    }
}

/// The row indices of each group of the table's first key, where it has two, in the order of the last key; one
/// group of all the rows where it has one.
std::map<nlohmann::ordered_json, std::vector<std::size_t>> groupsOf(const RecordInfo& table,
                                                                    const std::vector<nlohmann::ordered_json>& rows) {
    const bool twoKeys = !table.key[1].empty();
    const std::string last(twoKeys ? table.key[1] : table.key[0]);
    std::map<nlohmann::ordered_json, std::vector<std::size_t>> groups;
    for (std::size_t n = 0; n < rows.size(); ++n)
        groups[twoKeys ? rows[n].at(std::string(table.key[0])) : nlohmann::ordered_json()].push_back(n);
    for (auto& [group, members] : groups)
        std::ranges::sort(members, {}, [&](std::size_t n) { return rows[n].at(last); });
    return groups;
}

Plant rowTakenOut(const RecordInfo& table, const std::vector<nlohmann::ordered_json>& rows, std::size_t n) {
    return {.kind = PlantKind::Lookup,
            .table = &table,
            .column = table.find(table.key[1].empty() ? table.key[0] : table.key[1]),
            .row = n,
            .rowKey = TableSet::keyOf(table, rows[n])};
}

void addLookupsOf(const RecordInfo& table, const std::vector<nlohmann::ordered_json>& rows,
                  std::vector<Plant>& plants) {
    const auto groups = groupsOf(table, rows);
    const std::vector<std::size_t>& first = groups.begin()->second;
    plants.push_back(rowTakenOut(table, rows, first.back()));
    if (table.key[1].empty()) {
        plants.push_back(rowTakenOut(table, rows, first[(first.size() - 1) / 2]));
        return;
    }
    if (groups.size() < 2) return;
    // A group that no row holds: what a lookup by the group of another table's row then finds is nothing at all.
    const auto middle = std::next(groups.begin(), static_cast<std::ptrdiff_t>(groups.size() / 2));
    plants.push_back(
        {.kind = PlantKind::Lookup, .table = &table, .column = table.find(table.key[0]), .value = middle->first});
}

}  // namespace

std::filesystem::path sourceFolder() {
    return LEGIONS_SOURCE_DIR;
}

std::set<std::string, std::less<>> tablesLookedUpIn(const std::filesystem::path& sources) {
    std::set<std::string, std::less<>> tables;
    for (const std::string_view folder : {"src", "localserver"}) {
        if (!std::filesystem::is_directory(sources / folder)) continue;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(sources / folder)) {
            if (entry.is_regular_file() && isSource(entry.path())) addTablesReadIn(textOf(entry.path()), tables);
        }
    }
    return tables;
}

std::vector<Plant> plantsOfLookups(const PackedTables& packed, const std::set<std::string, std::less<>>& lookedUp) {
    std::vector<Plant> plants;
    for (const RecordInfo* table : packed.tables()) {
        const auto& rows = packed.rowsOf(*table);
        if (table->name == "g_global_var" || table->key[0].empty() || rows.size() < 2 ||
            !lookedUp.contains(table->name))
            continue;
        addLookupsOf(*table, rows, plants);
    }
    return plants;
}

}  // namespace legions::sweep
