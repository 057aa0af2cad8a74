#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "sweep/plants.h"

namespace legions::sweep {

/// The tables that the code of the client and the server looks rows up in by a value that another table's column or
/// the code itself gives: a level, a count, a step or a group, read as `g_hero_level_k.at(level)`,
/// `g_rewards_k.rowsOf(id)`, `g_open_pay_box_k.find(10)` or by a filter. Found in the sources, not in the schema, since
/// no column says where the code looks its value up.
std::set<std::string, std::less<>> tablesLookedUpIn(const std::filesystem::path& sources);

/// The sources of this build, in which `tablesLookedUpIn` looks.
std::filesystem::path sourceFolder();

/// For each table that the code looks up, the rows that a lookup may reach taken out: of a table of one key its last
/// row by the key and its middle one; of a table of two, the last row of the first group, and every row of the middle
/// group.
std::vector<Plant> plantsOfLookups(const PackedTables& packed, const std::set<std::string, std::less<>>& lookedUp);

}  // namespace legions::sweep
