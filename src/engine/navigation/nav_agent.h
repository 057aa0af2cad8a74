#pragma once

#include "engine/object/component.h"

namespace legions {

/// Walks its node over the current `NavSurface`, facing the way it goes. Agents pass through one another.
class NavAgent final : public Component {
public:
    /// Plans the way at once, to the nearest place that can be reached. False when the node is not on the surface.
    bool setDestination(Vec3 destination);
    void resetPath() { corners_.clear(); }
    /// Along the way; exactly 0 once it has arrived.
    float remainingDistance() const;

    void describe(Fields& f) override;

    float speed = 3.5f;
    float acceleration = 8;
    /// In degrees a second.
    float angularSpeed = 120;

private:
    void update() override;
    void turnTowards(Vec3 way);

    /// The next one last.
    std::vector<Vec3> corners_;
    float pace_ = 0;
};

}  // namespace legions
