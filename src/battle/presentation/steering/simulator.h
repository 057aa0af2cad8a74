#pragma once

#include "battle/presentation/steering/grid.h"

namespace legions::Steering {

/// Spreads the clusters of all legions over the battlefield. Nothing of it reaches the simulation.
class Simulator {
public:
    Simulator(int numX, int numY, Vec2 origin, float cellSize) : grid_(numX, numY, origin, cellSize) {}

    /// The simulator owns the agent; queries find it from the next step.
    Agent& addAgent(LegionCluster* cluster, BattleLegion* legion);
    /// For `Agent::destroy`.
    void removeAgent(const Agent& agent);

    /// `visit` makes its own distance test, and gives false to stop. It may destroy agents.
    template <class Visit>
    void queryAgent(Vec2 pos, float range, Visit&& visit) const {
        grid_.queryAgent(pos, range, visit);
    }

    void doStep(float deltaTime);

private:
    Grid grid_;
    std::vector<std::unique_ptr<Agent>> agents_;
    /// Removed since the last step, and so still in the grid's chains.
    std::vector<std::unique_ptr<Agent>> removed_;
};

}  // namespace legions::Steering
