#include "tables/checks/hand_in_rules.h"

#include <fmt/format.h>

#include <map>

#include "base/text/enum_names.h"
#include "tables/rules/gear_hand_in.h"

namespace legions {

std::vector<HandInProblem> problemsOfGearHandIns(const std::vector<nlohmann::ordered_json>& handIns,
                                                 const std::vector<nlohmann::ordered_json>& items) {
    std::map<std::int64_t, std::int64_t> kindOf;
    for (const auto& item : items) kindOf.try_emplace(item.at("id").get<std::int64_t>(), item.at("type"));
    std::vector<HandInProblem> problems;
    for (std::size_t n = 0; n < handIns.size(); ++n) {
        const auto id = handIns[n].at("item_id").get<std::int64_t>();
        const auto kind = kindOf.find(id);
        if (kind == kindOf.end()) continue;
        const auto type = static_cast<E_g_item_type>(kind->second);
        if (gearTraceOf(type)) continue;
        problems.push_back({n, fmt::format("item {} is of the kind {}, where a gear task asks for a hero's, gear's "
                                           "or a treasure's pieces, whose sources its hand-in traces",
                                           id, enumName(type))});
    }
    return problems;
}

}  // namespace legions
