#pragma once

#include "engine/math/vectors.h"

namespace legions {
class BattleLegion;
class LegionCluster;
}  // namespace legions

namespace legions::Steering {

class Simulator;

/// The place of one cluster among the others: it seeks its target and keeps its distance.
class Agent {
public:
    /// Made by `Simulator::addAgent`.
    Agent(Simulator& sim, LegionCluster* cluster, BattleLegion* legion)
        : sim_(&sim), legion_(legion), cluster_(cluster) {}

    /// Leaves the simulator. Queries may still visit it until the next step, without legion and cluster.
    void destroy();
    Simulator* sim() const { return sim_; }
    BattleLegion* legion() const { return legion_; }
    LegionCluster* cluster() const { return cluster_; }

    void calcForce();
    void update(float deltaTime);

    Vec2 position{0};
    float radius = 0.5f;
    Vec2 velocity{0};
    float maxForce = 5;
    float maxSpeed = 3;
    Vec2 target{0};
    float neighbourRadius = 1;
    /// It does not move, yet pushes the others away.
    bool locked = false;
    /// The next agent of the same grid cell.
    Agent* gridNext = nullptr;

private:
    bool isSteered() const;
    Vec2 sbSeek() const;
    Vec2 sbSeparation() const;

    Simulator* sim_;
    Vec2 forceToApply_{0};
    BattleLegion* legion_;
    LegionCluster* cluster_;
};

}  // namespace legions::Steering
