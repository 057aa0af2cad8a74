#pragma once

#include "engine/navigation/nav_mesh.h"
#include "engine/object/listed.h"

namespace legions {

/// Makes the colliders below its node walkable: mesh colliders are the ground and box colliders stand in the way.
/// The mesh is built when it is first asked for, unless the surface enabled before had the same colliders.
class NavSurface final : public Listed<NavSurface> {
public:
    /// The mesh of the surface enabled last; null when there is none.
    static const NavMesh* current();
    /// The nearest point that can be walked on, if there is one within the distance.
    static std::optional<Vec3> samplePosition(Vec3 point, float maxDistance);

    void describe(Fields& f) override;

private:
    void build();

    NavMesh::Source source_;
    bool built_ = false;
    std::shared_ptr<const NavMesh> mesh_;
};

}  // namespace legions
