#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "simulation/legion/legion_enums.h"
#include "simulation/scripting/script_func.h"

namespace legions {

/// A timed buff or debuff on a legion. Its key and name are texts that the battle keeps (see ScriptNames): a state is
/// added at almost every cast, and would otherwise copy both.
struct BattleState {
    BattleStateID battleStateId = BattleStateID::zhi;
    std::string_view textKey;
    /// Within one class, a buff gives way only to a buff that is at least as rare; so does a debuff to a debuff.
    std::uint8_t rarity = 0;
    /// The key by which scripts address the state.
    std::string_view name;
    FP::Number lifeTime;
    FP::Number lifeTimer;
    /// `Max` when it changes no stat.
    StatID statId = StatID::Max;
    FP::Number statMod;
    std::string tag;
    ScriptFunc onRemoved;
    std::string vfx_name;
    bool vfx_fixDir = false;
    /// "hero", "soldier" or "all".
    std::string vfx_target;
    /// "t" (top), "c" (centre) or "b" (bottom).
    std::string vfx_height;
    bool isBenefic = false;
};

}  // namespace legions
