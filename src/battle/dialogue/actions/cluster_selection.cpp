/*
 * Finds a legion's shown form by guid and picks clusters from it or averages their positions,
 * answering with null, an empty list or the origin when there is nothing to work on.
 */
#include "battle/dialogue/actions/cluster_selection.h"

#include "simulation/field/battle_field.h"
#include "simulation/legion/battle_legion.h"
#include "simulation/legion/cluster_effects.h"

namespace legions {

BattleLegionShow* findLegionShow(const BattleField& field, int guid) {
    const BattleLegion* legion = field.findLegion(guid);
    return legion ? legion->showAs<BattleLegionShow>() : nullptr;
}

BattleLegionShow::Clusters getBattleLegionClusters(const BattleField& field, int guid, std::string_view type) {
    const BattleLegionShow* show = findLegionShow(field, guid);
    const std::optional<ClusterChoice> choice = parseClusterChoice(type);
    if (!show || !choice) return {};
    BattleLegionShow::Clusters chosen = show->clusters();
    // Hero keeps the clusters whose isHero() is true; the remaining choice keeps the others.
    if (choice != ClusterChoice::All) {
        std::erase_if(chosen,
                      [&](const auto& cluster) { return cluster->isHero() != (choice == ClusterChoice::Hero); });
    }
    return chosen;
}

Vec3 getBattleLegionClustersCenter(const BattleLegion& legion) {
    const auto* show = legion.showAs<BattleLegionShow>();
    // The check for no clusters also prevents a division by zero below. Hero and soldier clusters
    // weigh the same in the average.
    if (!show || show->clusters().empty()) return Vec3(0);
    Vec3 sum(0);
    for (const auto& cluster : show->clusters()) sum += cluster->pos3D();
    return sum / static_cast<float>(show->clusters().size());
}

}  // namespace legions
