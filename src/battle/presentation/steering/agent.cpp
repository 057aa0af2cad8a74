/*
 * Steers one agent per step in two phases: `calcForce` adds the pull of the target to the push of
 * the neighbours, and `update` turns that force into velocity and then position. Agents that are
 * locked or keep formation skip both, yet neighbours still see them.
 */
#include "battle/presentation/steering/agent.h"

#include "battle/presentation/plane.h"
#include "battle/presentation/steering/simulator.h"
#include "simulation/legion/battle_legion.h"

namespace legions::Steering {
namespace {

constexpr float arrivalDistance = 0.001f;
constexpr float separationWeight = 50;

Vec2 limited(Vec2 vector, float longest) {
    const float length = glm::length(vector);
    return length > longest && length > 0 ? vector * (longest / length) : vector;
}

}  // namespace

void Agent::destroy() {
    legion_ = nullptr;
    cluster_ = nullptr;
    // `sim_` is cleared before the call, so a second `destroy` does nothing.
    if (sim_) std::exchange(sim_, nullptr)->removeAgent(*this);
}

bool Agent::isSteered() const {
    return !locked && !(legion_ && legion_->keepFormation());
}

void Agent::calcForce() {
    if (!isSteered()) return;
    Vec2 force = sbSeek();
    if (neighbourRadius > 0) force += sbSeparation() * separationWeight;
    forceToApply_ = limited(force, maxForce);
}

Vec2 Agent::sbSeek() const {
    const Vec2 way = target - position;
    const float distance = glm::length(way);
    if (distance < arrivalDistance || maxSpeed <= 0) return Vec2(0);
    // The wanted velocity less the present one, scaled to a force. At rest, 6 from the target,
    // with speed 3 and force 5: 6 * 3/6 = 3, then 3 * 5/3 = 5.
    return (way * (maxSpeed / distance) - velocity) * (maxForce / maxSpeed);
}

Vec2 Agent::sbSeparation() const {
    Vec2 separationForce(0);
    int separationCnt = 0;
    sim_->queryAgent(position, neighbourRadius, [&](const Agent& other) {
        const Vec2 way = other.position - position;
        const float reach = neighbourRadius + other.radius;
        const float squared = squaredLength(way);
        if (&other == this || squared >= reach * reach) return true;
        const float distance = std::sqrt(squared);
        // The factor is negative within reach, so the push points away: reach 1.5 and distance 0.5
        // give 0.67 - 2 = -1.33.
        separationForce += distance > 0 ? way * (1 / reach - 1 / distance) : Vec2(0, 1);
        ++separationCnt;
        return true;
    });
    // Multiplied, so that a crowded agent pushes all the harder.
    return separationForce * static_cast<float>(separationCnt);
}

void Agent::update(float deltaTime) {
    if (!isSteered()) return;
    velocity = limited(velocity + forceToApply_ * deltaTime, maxSpeed);
    position += velocity * deltaTime;
}

}  // namespace legions::Steering
