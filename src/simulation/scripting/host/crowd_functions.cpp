// These reach only the show. What they tell a script differs from machine to machine and must not decide a battle.

#include <glm/geometric.hpp>

#include "simulation/legion/cluster_effects.h"
#include "simulation/scripting/host/host_binder.h"
#include "simulation/scripting/host/host_functions.h"
#include "simulation/view/display_math.h"

namespace legions {
namespace {

using Text = const std::string&;

// The effect is taken by value so that it can be placed for this legion without touching the
// caller's copy. A legion without a show is passed over without a log line.
void clustersAddVFX(const BattleLegion& bl, ClusterEffect effect, Text heightMode, Text target) {
    if (!bl.show()) return;
    const auto complain = [&](std::string_view what, Text value) {
        BattleDebug::error(fmt::format("BattleError bl_clustersaddVFX {}  {} error:{}", bl.guid(), what, value));
    };
    // A height mode that cannot be placed is only reported and the effect is still added, whereas
    // an unknown target ends the call.
    if (!effect.placeAt(bl, heightMode)) complain("offect_y", heightMode);
    // A nil target has already become the empty text and so means all clusters; only a text that
    // is given has to parse.
    const auto choice = target.empty() ? ClusterChoice::All : parseClusterChoice(target);
    if (!choice) return complain("type", target);
    addClusterEffect(bl, *choice, effect);
}

/// The source's clusters pair with the target's from its last backwards, round and round.
void clustersVFXMoveToBl(BattleLegion& source, Text name, BattleLegion& target, float time, float gravity, bool turns) {
    if (!source.show() || !target.show()) return;
    const auto from = source.show()->clusterHandles();
    const auto to = target.show()->clusterHandles();
    for (std::size_t i = 0; i < from.size() && !to.empty(); ++i) {
        // With three target clusters, i = 0, 1, 2, 3 picks indexes 2, 1, 0, 2. The loop's test for
        // an empty target keeps the remainder from dividing by zero.
        const glm::vec3 destination = to[to.size() - 1 - i % to.size()]->pos3D();
        // The script gives a travel time, and the distance turns it into a speed: 10 units in a
        // time of 2 make 5. Clusters with farther to go therefore move faster.
        from[i]->vfxMoveTo(name, destination, glm::distance(from[i]->pos3D(), destination) / time, gravity, turns);
    }
}

// Calls the script once for each cluster that is not destroyed, and not at all when the legion has
// no show.
void clustersForeach(const BattleLegion& bl, const ScriptFunc& visit) {
    if (!bl.show()) return;
    const auto number = FP::Number::fromFloat;
    for (const auto& cluster : bl.show()->clusterHandles()) {
        if (cluster->isDestroy()) continue;
        const glm::vec3 pos = cluster->pos3D();
        const float length = glm::length(cluster->dir());
        // A cluster without a direction reports 0, 0 instead of dividing by zero. A direction of
        // (3, 0, 4) has length 5 and becomes (0.6, 0, 0.8).
        const glm::vec3 dir = length > 0.0f ? cluster->dir() / length : glm::vec3(0.0f);
        // The script receives four numbers, all on the ground plane; the height y is left out.
        visit.call({number(pos.x), number(pos.z), number(dir.x), number(dir.z)});
    }
}

void registerEffects(const HostBinder& api) {
    api.add(
        "bl_clustersAddVFX", "BattleError bl_clustersaddVFX",
        [](BattleLegion& bl, ScriptName name, float lifeTime, ScriptName heightMode, bool fixDir, ScriptName target) {
            clustersAddVFX(bl, {.name = name, .lifeTime = lifeTime, .fixDir = fixDir}, heightMode, target);
        });
    api.add("bl_clustersVFXMoveToBl",
            [](BattleLegion& bl, ScriptName name, BattleLegion& target, float time, float gravity, bool turns) {
                clustersVFXMoveToBl(bl, name, target, time, gravity, turns);
            });
    // Removal goes by name over all clusters, even if the effect was added to a narrower choice.
    api.add("bl_clustersRemoveVFX",
            [](BattleLegion& bl, Text name) { removeClusterEffect(bl, ClusterChoice::All, name); });
    api.add("bl_clustersForeach", [](BattleLegion& bl, const ScriptFunc& visit) { clustersForeach(bl, visit); });
    api.add("bl_clustersCreateVFXPeriodically_start", [](BattleLegion& bl, Text name, float lifeTime, float interval) {
        if (bl.show()) bl.show()->clustersCreateVFXPeriodically_start(name, lifeTime, interval);
    });
    api.add("bl_clustersCreateVFXPeriodically_stop", [](BattleLegion& bl) {
        if (bl.show()) bl.show()->clustersCreateVFXPeriodically_stop();
    });
}

void registerPushes(const HostBinder& api) {
    api.add("bl_push", [](BattleLegion& source, BattleLegion& target) {
        if (source.show() && target.show()) target.show()->pushed(source);
    });
    // The rider's own show carries this out, along the rider's direction. The lancer only has to
    // exist and have a show.
    api.add("bl_push_riderRushLancer", "bl_push_riderRushLancer", [](BattleLegion& rider, BattleLegion& lancer) {
        if (rider.show() && lancer.show()) rider.show()->pushed_riderRushLancer(toPlanePoint(rider.dir2D()));
    });
    api.add("bl_riderRush", "bl_riderRush", [](BattleLegion& rider, BattleLegion& target) {
        if (rider.show() && target.show()) rider.show()->riderRush(toPlanePoint(rider.dir2D()), target);
    });
}

}  // namespace

// The binder is needed only during registration: each stored call keeps its own copy of the lambda
// and the refusal text.
void registerCrowdFunctions(ScriptEnvironment& environment) {
    const HostBinder api(environment);
    registerEffects(api);
    registerPushes(api);
}

}  // namespace legions
