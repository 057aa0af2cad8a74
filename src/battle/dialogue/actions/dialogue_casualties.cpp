/*
 * Picks soldier clusters near a point, in a legion or along a moving front, and has their legion's
 * show play their fall. The radius actions share one path: victims are drawn once at the start,
 * each with a delay that grows with its distance, and a routine fells them as their time comes.
 * The sweeps share another, which queries the surroundings of the front anew in each frame. All of
 * them end in `fall`, which needs the position the blow comes from.
 */
#include "battle/dialogue/actions/dialogue_casualties.h"

#include <set>

#include "base/math/random.h"
#include "battle/dialogue/actions/action_table.h"
#include "battle/dialogue/actions/cluster_selection.h"
#include "battle/presentation/battle_stage.h"
#include "engine/runtime/time.h"
#include "simulation/field/battle_field.h"
#include "simulation/field/battle_player.h"
#include "simulation/legion/battle_legion.h"
#include "simulation/view/display_math.h"

namespace legions {
namespace {

// Agents without a legion are passed over before anything is read from them, and heroes never
// match.
bool isSoldierOf(const Steering::Agent& agent, bool isOff) {
    return agent.legion() && agent.legion()->player().isOffensive() == isOff && !agent.cluster()->isHero();
}

size_t randomIndex(size_t count) {
    return static_cast<size_t>(Random::shared().range(0, static_cast<int>(count)));
}

}  // namespace

void DialogueCasualties::fall(LegionCluster& cluster, Vec2 attackerPos) const {
    // A cluster whose legion has no show is left alone. The last argument below is true when no
    // dialogue is being carried out.
    const Ref<BattleLegionShow> show = cluster.bls();
    if (show) show->soldierClusterDie(onGround(attackerPos), cluster, !bf_.listeners().dlgMgr->isExec());
}

std::vector<DialogueCasualties::ClustersDieInfo> DialogueCasualties::drawVictims(const Blast& blast) const {
    std::vector<LegionCluster*> candidates;
    stage_.steering().queryAgent(blast.centre, blast.radius, [&](const Steering::Agent& agent) {
        const bool isChosen = isSoldierOf(agent, blast.isOff) && (!blast.only || agent.legion() == blast.only);
        if (isChosen) candidates.push_back(agent.cluster());
        return true;
    });
    // The share is clamped to 0..1 and rounded down: 7 candidates at 0.5 give 3 victims, and a
    // single one at 0.9 gives none. Without candidates the loop is not entered, so no index is
    // drawn from an empty list.
    std::vector<ClustersDieInfo> victims(
        static_cast<size_t>(static_cast<float>(candidates.size()) * clamp01(blast.percent)));
    for (ClustersDieInfo& victim : victims) {
        LegionCluster& cluster = *candidates[randomIndex(candidates.size())];
        // With a radius of 6 and a time of 2, a cluster at distance 3 falls after 1 second. The
        // clamp keeps one whose position lies outside the radius from falling later than
        // centerToOutsideTime.
        const float remoteness = clamp01(glm::distance(blast.centre, cluster.pos2D()) / blast.radius);
        // The shared pointer keeps the cluster alive until its turn comes.
        victim = {cluster.shared_from_this(), remoteness * blast.centerToOutsideTime};
    }
    return victims;
}

// The blast is taken by value because the routine outlives its caller's temporary.
Routine DialogueCasualties::center_to_outside_clusters_die(Blast blast) {
    std::vector<ClustersDieInfo> standing = drawVictims(blast);
    for (float timer = 0; !standing.empty(); co_await nextFrame()) {
        timer += Time::delta();
        // The predicate both fells and removes. The timer is advanced before the first check, so
        // with a centerToOutsideTime of 0 everyone falls in the first pass.
        std::erase_if(standing, [&](const ClustersDieInfo& victim) {
            if (victim.dieTimer <= timer) fall(*victim.cluster, blast.centre);
            return victim.dieTimer <= timer;
        });
    }
}

Routine DialogueCasualties::bp_radius_clusters_die(bool isOff, float x, float y, float radius, float percent,
                                                   float centerToOutsideTime) {
    return center_to_outside_clusters_die({{x, y}, radius, percent, centerToOutsideTime, isOff});
}

Routine DialogueCasualties::bl_radius_clusters_die(int target, float radius, float percent, std::string isSelf,
                                                   float centerToOutsideTime) {
    const BattleLegion* legion = bf_.findLegion(target);
    if (!legion) co_return;
    // The test for empty text comes first, since parseTruth throws on it. The side struck is the
    // target legion's own.
    const BattleLegion* only = !isSelf.empty() && parseTruth(isSelf) ? legion : nullptr;
    co_await center_to_outside_clusters_die(
        {toPlanePoint(legion->pos2D()), radius, percent, centerToOutsideTime, legion->player().isOffensive(), only});
}

void DialogueCasualties::bl_clusters_die(int src, int target, float percent, bool isPercentRandom) {
    const BattleLegion* attacker = bf_.findLegion(src);
    const BattleLegionShow* struck = findLegionShow(bf_, target);
    if (percent <= 0 || !attacker || !struck) return;
    if (isPercentRandom) percent = Random::shared().range(0.01f, percent);
    // Rounded up, unlike in drawVictims: a quarter of 10 soldiers is 3, and any positive share of
    // a legion with soldiers takes at least one.
    const int count =
        static_cast<int>(std::ceil(clamp01(percent) * static_cast<float>(struck->soldierClusters().size())));
    for (int fallen = 0; fallen < count; ++fallen) {
        // Fetched anew in each round, since the fall before may have changed the list.
        const auto standing = struck->soldierClusters();
        fall(*standing[randomIndex(standing.size())], onPlane(attacker->lerpPos()));
    }
}

Routine DialogueCasualties::bp_move_collision_die(bool isOff, float startX, float startZ, float endX, float endZ,
                                                  float timer, float radius, std::string dir_type) {
    const Vec2 start(startX, startZ);
    const Vec2 end(endX, endZ);
    // A motion of its own, which no pause holds up.
    const float speed = timer > 0 ? glm::distance(start, end) / timer : 0;
    // The speed makes the sweep last `timer` seconds: 30 units in 2 seconds are 15 per second. A
    // timer of 0 or less gives speed 0 instead of a division by zero.
    Motion sweep = Motion::parabola(onGround(start), onGround(end), speed, 0, false);
    std::set<std::shared_ptr<LegionCluster>> hit;
    while (!sweep.isReached()) {
        co_await nextFrame();
        sweep.update(Time::delta());
        const Vec2 front = onPlane(sweep.pos());
        stage_.steering().queryAgent(front, radius, [&](const Steering::Agent& agent) {
            // The insertion stands last, so a cluster is recorded only once the other tests have
            // passed, and falls once although the front may touch it in many frames.
            if (isSoldierOf(agent, isOff) && squaredLength(agent.position - front) < radius * radius + agent.radius &&
                hit.insert(agent.cluster()->shared_from_this()).second) {
                fall(*agent.cluster(), dir_type == "start" ? start : front);
            }
            return true;
        });
    }
}

Routine DialogueCasualties::move_collision_die(int self, int target, float timer, float radius, std::string dir_type) {
    const BattleLegion* from = bf_.findLegion(self);
    const BattleLegion* to = bf_.findLegion(target);
    if (!from || !to) co_return;
    // Both positions are read before the sweep starts, so later movement of the legions does not
    // bend the line. Those hit belong to the side of `self`.
    const Vec2 start = toPlanePoint(from->pos2D());
    const Vec2 end = toPlanePoint(to->pos2D());
    co_await bp_move_collision_die(from->player().isOffensive(), start.x, start.y, end.x, end.y, timer, radius,
                                   dir_type);
}

}  // namespace legions
