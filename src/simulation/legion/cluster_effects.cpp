/*
 * Works out at what height an effect sits on a legion's clusters, and adds or removes it there.
 * Each change is handed to the show cache with its own copies and a weak handle, so that it can
 * run after the caller has returned.
 */
#include "simulation/legion/cluster_effects.h"

#include "simulation/field/battle_field.h"
#include "simulation/legion/battle_legion.h"

namespace legions {
namespace {

template <class Change>
void changeClusters(const BattleLegion& legion, ClusterChoice choice, const Change& change) {
    if (!legion.show()) return;
    for (const auto& cluster : legion.show()->clusterHandles()) {
        // For `Soldiers` the right side is false, so a hero cluster differs from it and is
        // skipped; `Hero` does the reverse.
        if (choice != ClusterChoice::All && cluster->isHero() != (choice == ClusterChoice::Hero)) continue;
        legion.bf().showCache().present(CacheKind::clusterVfxes, [handle = std::weak_ptr(cluster), change] {
            if (const auto alive = handle.lock(); alive && !alive->isDestroy()) change(*alive);
        });
    }
}

}  // namespace

// A height of 2 gives 2.2 for "t", 1.0 for "c" and 0 for "b". Any other mode also sets both
// offsets to 0, but returns false.
bool ClusterEffect::placeAt(const BattleLegion& legion, std::string_view heightMode) {
    const float factor = heightMode == "t" ? 1.1f : heightMode == "c" ? 0.5f : 0.0f;
    heroOffset = legion.height().toFloat() * factor;
    soldierOffset = FP::Number::fromRaw(legion.info().soldier_info.fp_height).toFloat() * factor;
    return factor > 0.0f || heightMode == "b";
}

std::optional<ClusterChoice> parseClusterChoice(std::string_view text) {
    if (text == "hero") return ClusterChoice::Hero;
    if (text == "soldier") return ClusterChoice::Soldiers;
    if (text == "all") return ClusterChoice::All;
    return std::nullopt;
}

void addClusterEffect(const BattleLegion& legion, ClusterChoice choice, const ClusterEffect& effect) {
    if (effect.name.empty()) return;
    // The effect is captured by value, as the caller's may be gone when the change runs.
    changeClusters(legion, choice, [effect](ILegionCluster& cluster) {
        const float offset = cluster.isHero() ? effect.heroOffset : effect.soldierOffset;
        cluster.addVFX(effect.name, effect.lifeTime, offset, effect.fixDir);
    });
}

void removeClusterEffect(const BattleLegion& legion, ClusterChoice choice, const std::string& name) {
    changeClusters(legion, choice, [name](ILegionCluster& cluster) { cluster.removeVfx(name); });
}

}  // namespace legions
