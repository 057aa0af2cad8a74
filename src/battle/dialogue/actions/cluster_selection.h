#pragma once

#include <string_view>

#include "battle/presentation/legion/battle_legion_show.h"

namespace legions {

/// Null when there is no such legion, or it is no longer shown.
BattleLegionShow* findLegionShow(const BattleField& field, int guid);

/// The legion's "hero", its "soldier" clusters or "all"; none for any other text.
BattleLegionShow::Clusters getBattleLegionClusters(const BattleField& field, int guid, std::string_view type);

/// The origin for a legion that is not shown.
Vec3 getBattleLegionClustersCenter(const BattleLegion& legion);

}  // namespace legions
