// How a legion's soldiers are thrown, rush ahead, are lost and come back.

#include <algorithm>

#include "base/log.h"
#include "battle/presentation/battle_stage.h"
#include "battle/presentation/legion/battle_legion_show.h"
#include "simulation/field/battle_field.h"
#include "simulation/legion/battle_legion.h"
#include "simulation/view/display_math.h"

namespace legions {
namespace {

constexpr float pushRange = 20;
constexpr int immovableSoldierType = 18;
constexpr float rushHaste = 8;

}  // namespace

// Height is dropped before normalising, so the throw runs along the ground. When both points
// coincide there is no way to point, and the soldiers go backwards from their side's facing: the
// offensive side faces (0, 1) and is thrown towards (0, -1).
Vec3 BattleLegionShow::pushDirection(Vec3 attackerPos, Vec3 pos) const {
    const Vec2 away = normalised(onPlane(pos - attackerPos));
    return onGround(away == Vec2(0) ? -sideFacing(isOffensive_) : away);
}

// The matches are gathered into a list of their own, so callers can release clusters while they
// walk it. The pointers own nothing; clusters_ does.
std::vector<LegionCluster*> BattleLegionShow::soldiersNearHero() const {
    std::vector<Cluster*> found;
    if (!legion_ || !heroCluster()) return found;
    stage_.steering().queryAgent(heroCluster()->pos2D(), pushRange, [&](const Steering::Agent& agent) {
        if (agent.legion() == legion_ && !agent.cluster()->isHero()) found.push_back(agent.cluster());
        return true;
    });
    return found;
}

// Shares ownership before erasing, as clusters_ may hold the last reference. Null means that the
// cluster was not with the legion, for instance because it has already been thrown.
std::shared_ptr<LegionCluster> BattleLegionShow::release(Cluster& cluster) {
    std::shared_ptr<Cluster> held = cluster.shared_from_this();
    return std::erase(clusters_, held) > 0 ? held : nullptr;
}

bool BattleLegionShow::pushOneSoldierCluster(Cluster& cluster, Vec3 pushDir, bool isInTheChargeOfBF) {
    if (!legion_ || legion_->isDead() || legion_->info().soldier_type == immovableSoldierType) return false;
    const std::shared_ptr<Cluster> thrown = release(cluster);
    if (!thrown) return false;
    thrown->pushed(pushDir);
    // The show keeps the cluster here to count losses and start the reform, while the stage or the
    // dialogue gets it as well. A cluster given to the dialogue has its flights ignore the pause.
    pushedSoldierClusters_.push_back(thrown);
    IClusterKeeper* dialogue = dynamic_cast<IClusterKeeper*>(legion_->bf().listeners().dlgMgr.get());
    if (isInTheChargeOfBF || !dialogue) {
        stage_.clusterDie(thrown);
    } else {
        thrown->ignorePause();
        dialogue->clusterDie(thrown);
    }
    return true;
}

void BattleLegionShow::pushed(BattleLegion& attacker) {
    for (Cluster* cluster : soldiersNearHero()) {
        // The direction is measured to the legion's own position, not to each cluster, so all of
        // them fly the same way. Without a legion the list is empty, and legion_ is not touched.
        pushOneSoldierCluster(*cluster, pushDirection(toWorldPoint(attacker.pos2D()), toWorldPoint(legion_->pos2D())),
                              true);
    }
}

void BattleLegionShow::soldierClusterDie(Vec3 attackerPos, Cluster& cluster, bool isInChargeOfBF) {
    if (!cluster.isHero()) pushOneSoldierCluster(cluster, pushDirection(attackerPos, cluster.pos3D()), isInChargeOfBF);
}

void BattleLegionShow::pushed_riderRushLancer(Vec2 dir) {
    for (Cluster* cluster : soldiersNearHero()) {
        // These clusters are not entered in pushedSoldierClusters_, so checkPushedSoldierClusters
        // neither counts them as losses nor gets them up.
        stage_.clusterDie(release(*cluster));
        cluster->pushed_riderRushLancer(onGround(normalised(dir)));
    }
}

void BattleLegionShow::riderRush(Vec2 dir, BattleLegion& target) {
    // The check for an empty list matters to the resize below, which would otherwise grow the list
    // by a null entry.
    if (target.isLancer() || clusters_.empty()) return;
    for (const auto& cluster : soldierClusters()) {
        cluster->riderRush(onGround(dir), rushHaste * moveSpeed());
        stage_.clusterDie(cluster);
    }
    clusters_.resize(1);
}

void BattleLegionShow::checkPushedSoldierClusters() {
    const float lost = 1 - clamp01(legion_->getCurrentHpPercent());
    // The total is for the whole battle, not for this call. With half the hit points left and 20
    // clusters at the start it is 10 times SoldierClusterDiePercent, cut to a whole number. Losses
    // come before the reform, so a cluster that has landed can still be counted as dead instead of
    // getting up.
    takeLosses(static_cast<int>(lost * SoldierClusterDiePercent * static_cast<float>(soldierClusterNumber_init_)));
    std::erase_if(pushedSoldierClusters_, [](const auto& cluster) {
        // One that landed while the legion was dead for a moment has vanished already.
        if (!cluster->isPushed()) return true;
        if (cluster->pushed_allMCReached()) cluster->startReform();
        return cluster->pushed_allMCReached();
    });
}

void BattleLegionShow::takeLosses(int wanted) {
    // Those who lie on the ground go first.
    std::erase_if(pushedSoldierClusters_, [&](const auto& cluster) {
        if (soldierClusterDieNumber_ >= wanted || !cluster->pushed_allParabolaFinished()) return false;
        ++soldierClusterDieNumber_;
        // This is an assignment: it marks the cluster and, being true, also takes it off the list.
        return cluster->pushed_needDie = true;
    });
    // Standing soldiers make up what is still missing. With 5 wanted, 2 already dead and 1 lying
    // on the ground, the step above reaches 3 and this loop destroys two more.
    for (; soldierClusterDieNumber_ < wanted && !soldierClusters().empty(); ++soldierClusterDieNumber_) {
        release(randomSoldierCluster())->destroy();
    }
}

void BattleLegionShow::clustersJoin(std::shared_ptr<Cluster> cluster, Vec3 pos, Vec3 dir) {
    if (!cluster->isPushed() && !cluster->isRushing()) return logError("BattleLegionShow.clustersJoin error!!!");
    // This has to come first: an absent cluster has no agent, and setTarget writes straight to it.
    cluster->recover(onPlane(pos), onPlane(dir));
    cluster->setTarget(currentTargetPos_);
    cluster->setShow(!isHidden_);
    startSoldiers(*cluster);
    clusters_.push_back(std::move(cluster));
}

void BattleLegionShow::onNormalAttacked(const BattleLegion& attacker, float hpConsumedPercent) {
    if (soldierClusters().empty()) return;
    const float oneClusterHpPercent = 3.0f / static_cast<float>(soldierClusterNumber_init_);
    hpConsumedPercentByNormalAttack_ += hpConsumedPercent;
    // With 30 clusters at the start, each 0.1 of damage throws one. A sum of 0.25 throws two and
    // leaves 0.05 for the next hit. The share is spent even if the throw is refused, so the loop
    // still ends.
    while (hpConsumedPercentByNormalAttack_ >= oneClusterHpPercent && !soldierClusters().empty()) {
        hpConsumedPercentByNormalAttack_ -= oneClusterHpPercent;
        soldierClusterDie(toWorldPoint(attacker.pos2D()), randomSoldierCluster(), true);
    }
}

}  // namespace legions
