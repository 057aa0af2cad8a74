#pragma once

// Effects on the clusters of a legion's show. A skill show holds them back like all other feedback.

#include <optional>
#include <string>
#include <string_view>

#include "simulation/simulation_fwd.h"

namespace legions {

enum class ClusterChoice { Hero, Soldiers, All };

struct ClusterEffect {
    std::string name;
    float lifeTime = 0.0f;
    float heroOffset = 0.0f;
    float soldierOffset = 0.0f;
    bool fixDir = false;

    /// Sets the offsets to the top ("t"), centre ("c") or bottom ("b") of the legion's models; false for another mode.
    bool placeAt(const BattleLegion& legion, std::string_view heightMode);
};

/// From a script's "hero", "soldier" or "all"; none for any other text.
std::optional<ClusterChoice> parseClusterChoice(std::string_view text);

/// Both do nothing for a legion that has no show.
void addClusterEffect(const BattleLegion& legion, ClusterChoice choice, const ClusterEffect& effect);
void removeClusterEffect(const BattleLegion& legion, ClusterChoice choice, const std::string& name);

}  // namespace legions
