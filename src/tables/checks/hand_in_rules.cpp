/*
 * Joins the rows in memory to find hand-ins that would lead a player nowhere. The item of each
 * hand-in gives its type, the type gives a trace type, and the sources of that trace are tried
 * until one shows the piece to a player without it. Problems come back in the order of the
 * hand-ins, each with the position of its row, and nothing is kept between calls.
 */
#include "tables/checks/hand_in_rules.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

#include "base/text/enum_names.h"
#include "base/text/strings.h"
#include "tables/rules/gear_hand_in.h"

namespace legions {
namespace {

using Json = nlohmann::ordered_json;

// Throws when the column is absent or holds a text, so the rows must have their columns in shape
// before they come here.
std::int64_t numberOf(const Json& row, const char* column) {
    return row.at(column).get<std::int64_t>();
}

/// A row of g_trace that a hand-in lists: its id and where it leads.
struct SourceListed {
    std::int64_t id;
    E_g_trace_target target;
};

/// The sources that a hand-in of the trace lists, which name no thing.
std::vector<SourceListed> sourcesListed(const std::vector<Json>& traces, E_g_trace_type trace) {
    std::vector<SourceListed> sources;
    for (const Json& row : traces) {
        // A row of the right trace_type with argument 5 is passed over as well: only argument 0
        // stands for a source that names no thing.
        if (row.at("trace_type") != static_cast<std::int64_t>(trace) || row.at("argument") != 0) continue;
        sources.push_back({numberOf(row, "id"), static_cast<E_g_trace_target>(numberOf(row, "target"))});
    }
    return sources;
}

/// The treasure whose fragment the item is, if it is one and the treasure is a row.
std::optional<TreasureOfAPiece> treasureOf(std::int64_t item, const GearHandInRows& rows) {
    // The first match wins, so an item listed for two treasures is judged by the earlier row
    // alone.
    const auto piece = std::ranges::find_if(rows.treasurePieces,
                                            [&](const Json& row) { return numberOf(row, "piece_item_id") == item; });
    if (piece == rows.treasurePieces.end()) return std::nullopt;
    const auto treasure = std::ranges::find_if(
        rows.treasures, [&](const Json& row) { return numberOf(row, "id") == numberOf(*piece, "weapon_id"); });
    // Either missing row gives the same empty result, which is why the caller's message has to
    // name both tables.
    if (treasure == rows.treasures.end()) return std::nullopt;
    return TreasureOfAPiece{static_cast<uint8_t>(numberOf(*treasure, "rarity")),
                            static_cast<E_g_hero_magic_weapon_type>(numberOf(*treasure, "type"))};
}

std::optional<std::string> problemOfSources(std::int64_t id, E_g_item_type kind, const GearHandInRows& rows) {
    // Dereferenced without a test: the caller must have seen gearTraceOf give a value for this
    // kind.
    const E_g_trace_type trace = *gearTraceOf(kind);
    const std::vector<SourceListed> sources = sourcesListed(rows.traces, trace);
    // Tested before the search below, which finds nothing in an empty list too and would end in a
    // message with no targets or rows to name.
    if (sources.empty()) {
        return fmt::format(
            "item {} is of the kind {}, and g_trace has no source of {} that names no thing, a row of that "
            "trace_type and argument 0, which its hand-in would list",
            id, enumName(kind), enumName(trace));
    }
    const std::optional<TreasureOfAPiece> treasure = treasureOf(id, rows);
    const auto shows = [&](const SourceListed& source) { return showsAPieceNotHeld(source.target, treasure); };
    // One source that shows the piece is enough, whatever the others do.
    if (std::ranges::any_of(sources, shows)) return std::nullopt;
    // Comes after the search on purpose: a treasure that can't be found matters only when no
    // source shows the piece without it.
    if (kind == E_g_item_type::hero_magic_weapon_piece && !treasure) {
        return fmt::format(
            "item {} is of the kind {}, and g_hero_magic_weapon_piece has no row of it, or g_hero_magic_weapon "
            "none of its treasure, which tell whether the treasure raid shows it",
            id, enumName(kind));
    }
    // Filled in step, so the nth name belongs to the nth id: sources of rows 4 and 9 read as "rows
    // 4, 9", with their targets in the same order.
    std::vector<std::string> names, ids;
    for (const SourceListed& source : sources) {
        names.push_back(enumName(source.target));
        ids.push_back(std::to_string(source.id));
    }
    return fmt::format(
        "item {} is of the kind {}, whose hand-in lists no source that shows it to a player who has "
        "none, but {}: the targets of g_trace, rows {}, of trace_type {} and argument 0",
        id, enumName(kind), join(names, ", "), join(ids, ", "), enumName(trace));
}

}  // namespace

std::vector<HandInProblem> problemsOfGearHandIns(const GearHandInRows& rows) {
    std::map<std::int64_t, std::int64_t> kindOf;
    // Of two items with the same id, try_emplace keeps the type of the first.
    for (const auto& item : rows.items) kindOf.try_emplace(numberOf(item, "id"), numberOf(item, "type"));
    std::vector<HandInProblem> problems;
    for (std::size_t n = 0; n < rows.handIns.size(); ++n) {
        const std::int64_t id = numberOf(rows.handIns[n], "item_id");
        const auto kind = kindOf.find(id);
        if (kind == kindOf.end()) continue;
        const auto type = static_cast<E_g_item_type>(kind->second);
        // Guards the call in the next branch, which relies on the type having a trace.
        if (!gearTraceOf(type)) {
            problems.push_back({n, fmt::format("item {} is of the kind {}, where a gear task asks for a hero's, "
                                               "gear's or a treasure's pieces, whose sources its hand-in traces",
                                               id, enumName(type))});
        } else if (std::optional<std::string> problem = problemOfSources(id, type, rows)) {
            problems.push_back({n, std::move(*problem)});
        }
    }
    return problems;
}

}  // namespace legions
