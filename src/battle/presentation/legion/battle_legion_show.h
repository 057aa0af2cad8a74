#pragma once

#include <optional>

#include "battle/presentation/legion/attack_cycle.h"
#include "battle/presentation/legion/formation_layout.h"
#include "battle/presentation/legion/legion_cluster.h"

namespace legions {

/// The crowd that stands for one legion: its hero, and clusters of soldiers who keep ranks, fight, are thrown and
/// fall as the legion loses health. Reach it with `legion.showAs<BattleLegionShow>()`.
class BattleLegionShow final : public ILegionShow, public Owner {
public:
    using Cluster = LegionCluster;
    using Clusters = std::vector<std::shared_ptr<Cluster>>;
    enum class State { unInitialized, idle, move, attack, dance, stun };

    static constexpr float DustLifeTime = 6;
    /// The share of its soldiers that a legion has lost when it dies; the rest flee.
    static constexpr float SoldierClusterDiePercent = 0.66f;

    BattleLegionShow(BattleLegion& legion, BattleStage& stage);

    /// Null after `destroy`.
    BattleLegion* legion() const { return legion_; }
    BattleStage& stage() const { return stage_; }
    State state() const { return state_; }
    bool isOffensive() const { return isOffensive_; }
    int colorId() const { return isOffensive_ ? 0 : 1; }
    /// Those that are with the legion now, the hero's first; none after its death.
    const Clusters& clusters() const { return clusters_; }
    Cluster* heroCluster() const { return clusters_.empty() ? nullptr : clusters_.front().get(); }
    std::span<const std::shared_ptr<Cluster>> soldierClusters() const;
    Cluster* randomOneCluster() const;
    std::vector<std::shared_ptr<ILegionCluster>> clusterHandles() const override;

    void update() override;
    void destroy() override { legion_ = nullptr; }
    void startIdle() override { enter(State::idle, "idle"); }
    void startMove() override { enter(State::move, "move"); }
    void startAttack() override;
    void startDance() override;
    void startStun() override { enter(State::stun, "idle"); }
    void startDie() override;
    void ambush_enter() override { setHidden(true); }
    void ambush_end() override { setHidden(false); }
    void onDirChanged(Vec2 dir) override { dir2D_to_ = dir; }
    void onTargetPosChanged(Vec2 pos) override;
    void onMoveSpeedChanged() override;
    void clustersCreateVFXPeriodically_start(const std::string& name, float lifeTime, float interval) override;
    void clustersCreateVFXPeriodically_stop() override { periodicEffect_.reset(); }

    // Pushes, rushes and losses, in legion_losses.cpp.

    void pushed(BattleLegion& attacker) override;
    void pushed_riderRushLancer(Vec2 dir) override;
    void riderRush(Vec2 dir, BattleLegion& target) override;
    /// Throws one of its soldier clusters away from a point. Unless the field is in charge, the dialogue is, and the
    /// cluster flies although the battle is paused.
    void soldierClusterDie(Vec3 attackerPos, Cluster& cluster, bool isInChargeOfBF);
    void checkPushedSoldierClusters() override;
    void clustersJoin(std::shared_ptr<Cluster> cluster, Vec3 pos, Vec3 dir);
    /// Throws a cluster for every three clusters' worth of health that normal attacks have taken.
    void onNormalAttacked(const BattleLegion& attacker, float hpConsumedPercent);

    // For the clusters.

    float moveSpeed() const;
    int danceTimes() const { return danceTimes_; }
    /// The legion's direction, turning smoothly.
    Vec2 turningDir() const { return dir2D_lerp_; }
    /// Where a soldier who began at that offset from the hero belongs now.
    Vec2 placeInRanks(Vec2 relativePosToHero) const;
    /// Backwards when the two points are the same.
    Vec3 pushDirection(Vec3 attackerPos, Vec3 pos) const;

private:
    struct PeriodicEffect {
        std::string vfxName;
        float vfxLifeTime;
        float createInterval;
    };

    std::vector<Vec2> layOut(int formationId, std::vector<int>* flagIndexes) const;
    void enter(State state, std::string_view heroAnim);
    void startSoldiers(Cluster& cluster) const;
    void startSoldierAttack(Cluster& cluster) const;
    void setHidden(bool isHidden);
    void turn(float deltaTime);
    void raiseDust(float deltaTime);
    Cluster& randomSoldierCluster() const;

    std::vector<Cluster*> soldiersNearHero() const;
    /// Takes it off the legion's list; null when it is not there.
    std::shared_ptr<Cluster> release(Cluster& cluster);
    bool pushOneSoldierCluster(Cluster& cluster, Vec3 pushDir, bool isInTheChargeOfBF);
    void takeLosses(int wanted);

    BattleLegion* legion_;
    BattleStage& stage_;
    bool isOffensive_;
    bool isHidden_ = false;
    State state_ = State::unInitialized;
    Clusters clusters_;
    /// Thrown, and yet to die or get up.
    Clusters pushedSoldierClusters_;
    int soldierClusterNumber_init_ = 0;
    int soldierClusterDieNumber_ = 0;
    float hpConsumedPercentByNormalAttack_ = 0;
    float raisingDustTimer_;
    int danceTimes_ = 0;
    Vec2 currentTargetPos_{0};
    Vec2 dir2D_lerp_;
    Vec2 dir2D_to_;
    AttackCycle attackCycle_;
    std::optional<PeriodicEffect> periodicEffect_;
};

}  // namespace legions
