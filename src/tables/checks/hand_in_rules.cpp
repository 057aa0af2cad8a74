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

/// A row of g_trace that a hand-in lists: its id and where it leads.
struct SourceListed {
    std::int64_t id;
    E_g_trace_target target;
};

/// The sources that a hand-in of the trace lists, which name no thing.
std::vector<SourceListed> sourcesListed(const std::vector<Json>& traces, E_g_trace_type trace) {
    std::vector<SourceListed> sources;
    for (const Json& row : traces) {
        if (row.at("trace_type") != static_cast<std::int64_t>(trace) || row.at("argument") != 0) continue;
        sources.push_back(
            {row.at("id").get<std::int64_t>(), static_cast<E_g_trace_target>(row.at("target").get<std::int64_t>())});
    }
    return sources;
}

std::optional<std::string> problemOfSources(std::int64_t id, E_g_item_type kind, const std::vector<Json>& traces) {
    const E_g_trace_type trace = *gearTraceOf(kind);
    const std::vector<SourceListed> sources = sourcesListed(traces, trace);
    if (sources.empty()) {
        return fmt::format(
            "item {} is of the kind {}, and g_trace has no source of {} that names no thing, a row of that "
            "trace_type and argument 0, which its hand-in would list",
            id, enumName(kind), enumName(trace));
    }
    if (std::ranges::any_of(sources, [](const SourceListed& source) { return showsAPieceNotHeld(source.target); }))
        return std::nullopt;
    std::vector<std::string> names, rows;
    for (const SourceListed& source : sources) {
        names.push_back(enumName(source.target));
        rows.push_back(std::to_string(source.id));
    }
    return fmt::format(
        "item {} is of the kind {}, whose hand-in lists no source that shows it to a player who has "
        "none, but {}: the targets of g_trace, rows {}, of trace_type {} and argument 0",
        id, enumName(kind), join(names, ", "), join(rows, ", "), enumName(trace));
}

}  // namespace

std::vector<HandInProblem> problemsOfGearHandIns(const std::vector<Json>& handIns, const std::vector<Json>& items,
                                                 const std::vector<Json>& traces) {
    std::map<std::int64_t, std::int64_t> kindOf;
    for (const auto& item : items) kindOf.try_emplace(item.at("id").get<std::int64_t>(), item.at("type"));
    std::vector<HandInProblem> problems;
    for (std::size_t n = 0; n < handIns.size(); ++n) {
        const auto id = handIns[n].at("item_id").get<std::int64_t>();
        const auto kind = kindOf.find(id);
        if (kind == kindOf.end()) continue;
        const auto type = static_cast<E_g_item_type>(kind->second);
        if (!gearTraceOf(type)) {
            problems.push_back({n, fmt::format("item {} is of the kind {}, where a gear task asks for a hero's, "
                                               "gear's or a treasure's pieces, whose sources its hand-in traces",
                                               id, enumName(type))});
        } else if (std::optional<std::string> problem = problemOfSources(id, type, traces)) {
            problems.push_back({n, std::move(*problem)});
        }
    }
    return problems;
}

}  // namespace legions
