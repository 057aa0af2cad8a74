#pragma once

// What the player is shown of a skill before casting it. Nothing here changes the battle.

#include <optional>
#include <vector>

#include "engine/math/vectors.h"
#include "simulation/simulation_fwd.h"

namespace legions {

/// Whom the legion's active skill would hit now; for a skill that draws its targets, all whom it might hit.
std::vector<BattleLegion*> previewTargets(BattleLegion& caster);

/// The piece of ground that a skill covers.
struct SkillArea {
    enum class showCanvas { None, Round, Rect, Crossroad };

    showCanvas shape = showCanvas::None;
    Vec3 canvasPos{0};
};

/// None when the area is laid out from a target and the legion has none; a round area then stays at `lastPos`.
std::optional<SkillArea> previewArea(const BattleLegion& caster, Vec3 lastPos);

}  // namespace legions
