#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/math/vectors.h"
#include "heroes/heroes_fwd.h"

namespace legions {

namespace MassiveRender {
class MeshInstance;
}

/// A hero and the models that show his legion on the formation screen. It moves from box to box as a whole.
struct LegionPreview {
    using Models = std::vector<std::shared_ptr<MassiveRender::MeshInstance>>;

    /// Lays the legion out behind `spawn`; its offsets are taken from `origin`.
    static LegionPreview create(HeroPtr hero, bool isOffensive, Vec2 spawn, Vec3 origin);
    void placeAt(Vec3 origin) const;
    /// The middle of the ground that the models cover; there must be some.
    Vec3 centre() const;
    void destroy();
    /// Leaves the models to the battle, which takes them over by name.
    void handOver();

    HeroPtr hero;
    std::string heroModelName;
    std::string soldierModelName;
    std::string flagName;
    /// The hero first, then the soldiers; `offset` has an entry for each.
    Models models;
    Models flags;
    std::vector<Vec3> offset;
    std::vector<Vec3> clusterOffsetPos;
    /// The cluster of each flag.
    std::vector<int> flagIndexes;
};

}  // namespace legions
