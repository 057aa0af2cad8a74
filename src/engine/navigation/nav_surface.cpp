#include "engine/navigation/nav_surface.h"

#include "base/failure.h"
#include "engine/physics/collider.h"
#include "engine/world/drawing/mesh.h"

namespace legions {

LEGIONS_COMPONENT(NavSurface);

namespace {

/// The mesh built last, and what from. The town is entered anew after every battle on the same ground, and building
/// its mesh took longer than the rest of entering it.
struct LastBuilt {
    NavMesh::Source source;
    std::shared_ptr<const NavMesh> mesh;
};

LastBuilt& lastBuilt() {
    static LastBuilt last;
    return last;
}

}  // namespace

void NavSurface::describe(Fields& f) {
    f.field("clearance", source_.clearance);
    f.field("cellSize", source_.cellSize);
}

const NavMesh* NavSurface::current() {
    if (allRunning().empty()) return nullptr;
    NavSurface& surface = *allRunning().back();
    if (!std::exchange(surface.built_, true)) guarded(surface.node().path(), [&] { surface.build(); });
    return surface.mesh_.get();
}

std::optional<Vec3> NavSurface::samplePosition(Vec3 point, float maxDistance) {
    const NavMesh* mesh = current();
    return mesh ? mesh->nearestPoint(point, maxDistance) : std::nullopt;
}

void NavSurface::build() {
    NavMesh::Source source = source_;
    for (const Ref<MeshCollider>& ground : node().findAllDown<MeshCollider>()) {
        if (!ground->mesh) continue;
        const MeshData& data = ground->mesh->data();
        for (const uint32_t index : data.indices)
            source.ground.push_back(ground->node().toWorld(data.positions[index]));
    }
    for (const Ref<BoxCollider>& box : node().findAllDown<BoxCollider>()) {
        if (!box->isTrigger) source.obstacles.push_back(box->bounds());
    }
    LastBuilt& last = lastBuilt();
    if (!last.mesh || !(last.source == source)) last = {source, std::make_shared<const NavMesh>(source)};
    mesh_ = last.mesh;
}

}  // namespace legions
