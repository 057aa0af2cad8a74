#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/world/geometry.h"

namespace legions {

/// Where figures can walk, and the ways between places.
class NavMesh {
public:
    struct Source {
        /// Three corners for each triangle of the ground, clockwise seen from above.
        std::vector<Vec3> ground;
        std::vector<Bounds> obstacles;
        /// How far paths stay from walls and edges.
        float clearance = 0.4f;
        float cellSize = 0.25f;

        bool operator==(const Source&) const = default;
    };

    /// Throws when no ground is left to walk on.
    explicit NavMesh(const Source& source);
    ~NavMesh();

    /// The nearest point that can be walked on, if there is one within the distance.
    std::optional<Vec3> nearestPoint(Vec3 point, float maxDistance) const;

    /// The corners of the shortest way, without its start. When the goal cannot be reached the way ends as near to
    /// it as it can; it is empty when the start is nowhere near the mesh.
    std::vector<Vec3> findPath(Vec3 from, Vec3 to) const;

private:
    struct Data;
    std::unique_ptr<Data> data_;
};

}  // namespace legions
