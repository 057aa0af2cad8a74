/*
 * Owns the agents and moves them step by step, keeping removed ones alive while the grid may still
 * lead to them.
 */
#include "battle/presentation/steering/simulator.h"

#include <algorithm>

namespace legions::Steering {

Agent& Simulator::addAgent(LegionCluster* cluster, BattleLegion* legion) {
    return *agents_.emplace_back(std::make_unique<Agent>(*this, cluster, legion));
}

void Simulator::removeAgent(const Agent& agent) {
    const auto found = std::ranges::find(agents_, &agent, &std::unique_ptr<Agent>::get);
    if (found == agents_.end()) return;
    removed_.push_back(std::move(*found));
    agents_.erase(found);
}

void Simulator::doStep(float deltaTime) {
    grid_.buildAgentGrid(agents_);
    // Only after the rebuild, as the old chains still point at these agents.
    removed_.clear();
    // All forces come first, so each is worked out from positions before the move.
    for (const auto& agent : agents_) agent->calcForce();
    for (const auto& agent : agents_) agent->update(deltaTime);
}

}  // namespace legions::Steering
