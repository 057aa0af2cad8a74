#pragma once

#include <cstdint>

#include "tables/enums.h"

namespace legions {

/// One cell of a grid of rewards.
struct ListingRwd {
    E_g_reward_type RwdType{};
    /// The id in the type's table; the type of a resource; 10 for all energy; 0 for experience.
    uint16_t TemplateId = 0;
    /// 0 for a thing that is listed on its own, such as a piece of equipment.
    uint32_t RwdCount = 0;
    bool HideCount = false;
    bool IsHegemonyCaptive = false;

    uint8_t GetRarity() const;

    /// Whether both show the same thing, in whatever number.
    bool Equals(const ListingRwd& other) const { return RwdType == other.RwdType && TemplateId == other.TemplateId; }
};

}  // namespace legions
