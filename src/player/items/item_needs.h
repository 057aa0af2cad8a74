#pragma once

#include <algorithm>

#include "player/items/items.h"

namespace legions {

/// So many of one item, as a cost. Item 0 is no cost and has no state.
struct ItemNeed {
    ItemPtr state;
    uint32_t needCount = 0;

    ItemNeed(const PlayerState& player, uint16_t id, uint32_t count)
        : state(id == 0 ? nullptr : player.feature<Items>().at(id)), needCount(id == 0 ? 0 : count) {}

    bool meet() const { return !state || state->count() >= needCount; }
};

struct ItemNeeds {
    std::vector<ItemNeed> deps;

    ItemNeeds(const PlayerState& player, std::initializer_list<std::pair<uint16_t, uint32_t>> idsAndCounts) {
        for (const auto& [id, count] : idsAndCounts) {
            if (id != 0) deps.emplace_back(player, id, count);
        }
    }

    bool meet() const { return std::ranges::all_of(deps, &ItemNeed::meet); }
};

}  // namespace legions
