/*
 * Builds a navigation mesh from ground triangles and obstacle boxes with Recast, and answers
 * nearest-point and path queries on it with Detour. The constructor runs its stages in a fixed
 * order, each fed by earlier ones: walkable columns, regions, outlines, polygons, heights and
 * finally the Detour tile. A stage that reports failure ends the construction through require().
 * The intermediate results are freed on the way out, and the queries work on what is kept in Data.
 */
#include "engine/navigation/nav_mesh.h"

#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/DetourNavMeshQuery.h>
#include <recastnavigation/Recast.h>

#include <numeric>

#include "base/failure.h"

namespace legions {
namespace {

// Heights are counted in steps of this size: a figure of 36 cells is 1.8 high and a step of 8
// cells is 0.4. Cells in the plane are measured by the source's cellSize instead, so at 0.25 an
// island of 16 cells covers one square unit.
constexpr float cellHeight = 0.05f;
constexpr float steepestDegrees = 45;
constexpr int figureHeightCells = 36;
constexpr int stepHeightCells = 8;
constexpr int smallestIslandCells = 16;
constexpr int mergedRegionCells = 400;
constexpr int longestEdgeCells = 48;
constexpr float outlineToleranceCells = 1.1f;
constexpr int mostPathPolygons = 512;
constexpr int searchNodes = 4096;
constexpr float startReach = 2;

// The deleter is a plain function pointer, so each owner has to be given the free function that
// matches its allocator.
template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

void require(bool succeeded, std::string_view step) {
    if (!succeeded) fail("the navigation mesh could not be built: {}", step);
}

/// The walkable columns of the ground, without obstacles and the margins around them.
Owned<rcCompactHeightfield> walkableField(rcContext& context, const NavMesh::Source& source) {
    Bounds area = Bounds::around(source.ground);
    area.max.y += figureHeightCells * cellHeight;
    int width = 0;
    int depth = 0;
    rcCalcGridSize(&area.min.x, &area.max.x, source.cellSize, &width, &depth);
    const Owned<rcHeightfield> solid(rcAllocHeightfield(), rcFreeHeightField);
    require(rcCreateHeightfield(&context, *solid, width, depth, &area.min.x, &area.max.x, source.cellSize, cellHeight),
            "height field");

    const int cornerCount = static_cast<int>(source.ground.size());
    std::vector<int> indices(cornerCount);
    // The corners are already listed triangle by triangle, so the indices simply count up.
    std::iota(indices.begin(), indices.end(), 0);
    std::vector<unsigned char> kinds(cornerCount / 3);
    // Recast reads the corners as one flat run of floats. front() needs ground that is not empty,
    // which the constructor checks beforehand.
    const float* corners = &source.ground.front().x;
    // Marks only triangles that are flat enough. Steeper ones keep the initial 0, which Recast
    // takes as not walkable.
    rcMarkWalkableTriangles(&context, steepestDegrees, corners, cornerCount, indices.data(), cornerCount / 3,
                            kinds.data());
    require(rcRasterizeTriangles(&context, corners, kinds.data(), cornerCount / 3, *solid, stepHeightCells), "ground");

    Owned<rcCompactHeightfield> field(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    require(rcBuildCompactHeightfield(&context, figureHeightCells, stepHeightCells, *solid, *field), "compact field");
    for (Bounds obstacle : source.obstacles) {
        // Reaching down by a figure's height also blocks the ground under a box that hangs too low
        // to walk beneath: one whose underside is 1 above the ground now starts 0.8 below it.
        obstacle.min.y -= figureHeightCells * cellHeight;
        rcMarkBoxArea(&context, &obstacle.min.x, &obstacle.max.x, RC_NULL_AREA, *field);
    }
    // Comes after the obstacles, so that they get margins too. The width is rounded up to whole
    // cells: 0.4 / 0.25 = 1.6 gives 2 cells, or 0.5.
    require(rcErodeWalkableArea(&context, static_cast<int>(std::ceil(source.clearance / source.cellSize)), *field),
            "margins");
    return field;
}

void initialise(dtNavMesh& mesh, const rcPolyMesh& polygons, const rcPolyMeshDetail& detail) {
    // The default query filter accepts only polygons with at least one flag set, so each gets the
    // flag 1.
    const std::vector<unsigned short> flags(polygons.npolys, 1);
    dtNavMeshCreateParams parameters{.verts = polygons.verts,
                                     .vertCount = polygons.nverts,
                                     .polys = polygons.polys,
                                     .polyFlags = flags.data(),
                                     .polyAreas = polygons.areas,
                                     .polyCount = polygons.npolys,
                                     .nvp = polygons.nvp,
                                     .detailMeshes = detail.meshes,
                                     .detailVerts = detail.verts,
                                     .detailVertsCount = detail.nverts,
                                     .detailTris = detail.tris,
                                     .detailTriCount = detail.ntris,
                                     .walkableHeight = figureHeightCells * cellHeight,
                                     .walkableClimb = stepHeightCells * cellHeight,
                                     .cs = polygons.cs,
                                     .ch = polygons.ch,
                                     .buildBvTree = true};
    rcVcopy(parameters.bmin, polygons.bmin);
    rcVcopy(parameters.bmax, polygons.bmax);
    unsigned char* bytes = nullptr;
    int size = 0;
    require(dtCreateNavMeshData(&parameters, &bytes, &size), "no ground is left to walk on");
    // The flag hands the bytes over to the mesh, which frees them itself, so they must not be
    // freed here as well.
    require(dtStatusSucceed(mesh.init(bytes, size, DT_TILE_FREE_DATA)), "tile");
}

}  // namespace

// Keeps the Detour types out of the header. The query points into the mesh, so it is declared
// after it and thus destroyed before it.
struct NavMesh::Data {
    struct Place {
        // 0 means that no polygon was found.
        dtPolyRef polygon = 0;
        Vec3 point{0};
    };

    Owned<dtNavMesh> mesh{dtAllocNavMesh(), dtFreeNavMesh};
    Owned<dtNavMeshQuery> query{dtAllocNavMeshQuery(), dtFreeNavMeshQuery};
    dtQueryFilter filter;
    Bounds bounds;

    Place nearest(Vec3 point, float reach) const {
        // The extent is half the side of a box, so a point found near a corner can be farther away
        // than `reach`.
        const Vec3 extent(reach);
        Place place;
        query->findNearestPoly(&point.x, &extent.x, &filter, &place.polygon, &place.point.x);
        return place;
    }

    /// Widens the search step by step, so that the usual goal, one on the mesh, is found cheaply.
    Place nearestAnywhere(Vec3 point) const {
        // Pulling the point inside the bounds of the ground makes the doubling end: once the reach
        // exceeds their diagonal, the box covers them all. For a diagonal of 50 the last try is
        // 64.
        point = glm::clamp(point, bounds.min, bounds.max);
        for (float reach = 1;; reach *= 2) {
            const Place place = nearest(point, reach);
            if (place.polygon != 0 || reach > glm::length(bounds.size())) return place;
        }
    }
};

NavMesh::NavMesh(const Source& source) : data_(std::make_unique<Data>()) {
    // The later steps take the first corner and divide by the cell size, so both are checked
    // before anything else.
    require(source.ground.size() >= 3 && source.cellSize > 0, "there is no ground");
    rcContext context(false);
    const Owned<rcCompactHeightfield> field = walkableField(context, source);
    // The regions are grown from these distances, so this has to come first.
    require(rcBuildDistanceField(&context, *field), "distances");
    require(rcBuildRegions(&context, *field, 0, smallestIslandCells, mergedRegionCells), "regions");
    const Owned<rcContourSet> outlines(rcAllocContourSet(), rcFreeContourSet);
    require(rcBuildContours(&context, *field, outlineToleranceCells, longestEdgeCells, *outlines), "outlines");
    const Owned<rcPolyMesh> polygons(rcAllocPolyMesh(), rcFreePolyMesh);
    require(rcBuildPolyMesh(&context, *outlines, DT_VERTS_PER_POLYGON, *polygons), "polygons");
    const Owned<rcPolyMeshDetail> detail(rcAllocPolyMeshDetail(), rcFreePolyMeshDetail);
    // Heights are sampled every 6 cells, 1.5 apart at the default cell size, and may be off by
    // about one cellHeight.
    require(rcBuildPolyMeshDetail(&context, *polygons, *field, source.cellSize * 6, cellHeight, *detail), "heights");
    initialise(*data_->mesh, *polygons, *detail);
    require(dtStatusSucceed(data_->query->init(data_->mesh.get(), searchNodes)), "query");
    data_->bounds = Bounds::around(source.ground);
}

// Defined here because the unique_ptr can only delete Data where its definition is known.
NavMesh::~NavMesh() = default;

std::optional<Vec3> NavMesh::nearestPoint(Vec3 point, float maxDistance) const {
    const Data::Place place = data_->nearest(point, maxDistance);
    // The box search can return a point beyond the distance, so the true distance is tested as
    // well.
    if (place.polygon == 0 || glm::distance(place.point, point) > maxDistance) return std::nullopt;
    return place.point;
}

std::vector<Vec3> NavMesh::findPath(Vec3 from, Vec3 to) const {
    const Data::Place start = data_->nearest(from, startReach);
    Data::Place goal = data_->nearestAnywhere(to);
    if (start.polygon == 0 || goal.polygon == 0) return {};

    std::array<dtPolyRef, mostPathPolygons> corridor{};
    int length = 0;
    data_->query->findPath(start.polygon, goal.polygon, &start.point.x, &goal.point.x, &data_->filter, corridor.data(),
                           &length, mostPathPolygons);
    if (length == 0) return {};
    // Detour ends the corridor at the polygon nearest to a goal that it cannot reach. The goal
    // then moves to the point of that polygon closest to `to`, so that the path ends inside the
    // corridor.
    if (corridor[length - 1] != goal.polygon) {
        data_->query->closestPointOnPoly(corridor[length - 1], &to.x, &goal.point.x, nullptr);
    }

    // Leaves room for the start, the end and a bend at each crossing between polygons.
    std::vector<Vec3> corners(length + 2);
    int count = 0;
    data_->query->findStraightPath(&start.point.x, &goal.point.x, corridor.data(), length, &corners.front().x, nullptr,
                                   nullptr, &count, static_cast<int>(corners.size()));
    // The first corner is the start and is left out: start, bend and goal come back as bend and
    // goal.
    return count > 0 ? std::vector(corners.begin() + 1, corners.begin() + count) : std::vector<Vec3>{};
}

}  // namespace legions
