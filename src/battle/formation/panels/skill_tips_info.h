#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace legions {

/// What is told of an enemy hero before the battle.
struct SkillTipsInfo {
    struct SkillInfo {
        /// 0 for an empty slot.
        uint32_t id = 0;
        uint8_t rarity = 0;
        uint8_t lv = 0;
        std::string name;
        bool isLocalTextKey = true;
    };

    uint8_t stage = 0;
    std::string heroName;
    bool heroNameIsLocalTextKey = true;
    int64_t power = 0;
    std::optional<SkillInfo> active;
    /// In slot order.
    std::vector<SkillInfo> passivity;
};

/// By box index, with none for an empty box.
using LineUpTips = std::vector<std::optional<SkillTipsInfo>>;

}  // namespace legions
