#pragma once

#include <optional>

#include "player/rewards/listing_rwd.h"

namespace legions {

/// What an item cell is to show.
struct ItemInitData {
    E_g_reward_type Type{};
    uint16_t Id = 0;
    uint32_t Count = 0;
    uint32_t NeedCount = 0;
    bool HideCount = false;
    std::optional<ListingRwd> Rwd;

    static ItemInitData of(const ListingRwd& rwd) {
        return {
            .Type = rwd.RwdType, .Id = rwd.TemplateId, .Count = rwd.RwdCount, .HideCount = rwd.HideCount, .Rwd = rwd};
    }

    /// From the three columns of a table row.
    static ItemInitData of(uint8_t type, uint32_t id, uint32_t count, bool hideCount = false) {
        return {.Type = E_g_reward_type{type}, .Id = static_cast<uint16_t>(id), .Count = count, .HideCount = hideCount};
    }
};

}  // namespace legions
