/*
 * Computes where soldiers stand: cluster centres behind a hero, and the points of single soldiers
 * inside one cluster. getSoldiersClusterPos reads a formation's rows as ranks of 25 cells and
 * turns each filled cell into a ground position; getSamplePointList picks a pattern of points that
 * the caller scales to the cluster. No state is kept, but a random shift makes two layouts of the
 * same formation differ.
 */
#include "battle/presentation/legion/formation_layout.h"

#include <array>

#include "base/log.h"
#include "battle/presentation/plane.h"
#include "simulation/legion/battle_legion.h"
#include "tables/rows.h"

namespace legions {
namespace {

constexpr float ClusterSpace = 0;
constexpr float columnSpacing = 4.33f;
constexpr int centreColumn = 12;
constexpr int flagCell = 2;

std::array<int, 25> cellsOf(const g_formation& r) {
    return {r.column1,  r.column2,  r.column3,  r.column4,  r.column5,  r.column6,  r.column7,  r.column8,  r.column9,
            r.column10, r.column11, r.column12, r.column13, r.column14, r.column15, r.column16, r.column17, r.column18,
            r.column19, r.column20, r.column21, r.column22, r.column23, r.column24, r.column25};
}

std::vector<Vec2> triangle() {
    return {{0, Hexagon::H}, {-Hexagon::H, -0.5f}, {Hexagon::H, -0.5f}};
}

}  // namespace

int formationIdOf(int prof, int heroRarity) {
    return g_profession_formation_k.at(prof, heroRarity).formation_id;
}

std::vector<Vec2> getSoldiersClusterPos(float heroRadius, Vec2 legionSpawnPos, bool isOffensive,
                                        std::vector<int>* flagIndexes, bool isWithSoldiers, int formationId) {
    std::vector<Vec2> positions;
    if (!isWithSoldiers) return positions;
    const Vec2 back = -sideFacing(isOffensive);
    const Vec2 side(isOffensive ? 1 : -1, 0);
    for (const g_formation* rank : g_formation_k.rowsOf(formationId)) {
        // With a hero radius of 3, row 1 lies 3 + 0 + 2.5 = 5.5 behind the spawn point and row 2
        // at 10.5.
        const float depth = heroRadius + ClusterSpace + ClusterRadius + (rank->row - 1) * 2 * ClusterRadius;
        const auto cells = cellsOf(*rank);
        for (int column = 0; column < std::ssize(cells); ++column) {
            if (cells[column] == 0) continue;
            // Taken before the push_back below, so the size is the index this cluster is about to
            // get.
            if (cells[column] == flagCell && flagIndexes) flagIndexes->push_back(static_cast<int>(positions.size()));
            // Every other column stands half a rank forward.
            positions.push_back(legionSpawnPos + back * (depth - column % 2 * ClusterRadius) +
                                side * ((column - centreColumn) * columnSpacing) + randomInUnitCircle());
        }
    }
    return positions;
}

std::vector<Vec2> getSamplePointList(int prof, int soldierType, int num) {
    const int models = g_soldiers_type_k.at(soldierType).custom_modelNumPerCluster;
    // The counts of kClusterModelCounts, to which the tables hold the column.
    switch (models) {
        // A 0 in the table leaves the choice to the profession: three for riders, else a lattice
        // of num rings.
        case 0: return BattleLegion::IsRider(prof) ? triangle() : Hexagon::sample(num);
        case 1: return {Vec2(0)};
        case 3: return triangle();
        case 6: return Hexagon::sample(1);
        default: logError("Invalid custom_modelNumPerCluster: {}", models); return {};
    }
}

std::vector<Vec2> Hexagon::sample(int s) {
    if (s < 1) return {Vec2(0)};
    const float spacing = 1.0f / s;
    std::vector<Vec2> points;
    const auto addRow = [&](int ring, float y) {
        // Each ring away from the middle row has one point fewer and starts half a spacing further
        // in. For s = 1 the middle row has x = -1, 0, 1 and the rows at y = 0.866 and -0.866 have
        // x = -0.5, 0.5, seven points in all.
        for (int i = 0; i <= 2 * s - ring; ++i) points.emplace_back(-1 + ring * spacing / 2 + i * spacing, y);
    };
    addRow(0, 0);
    for (int ring = 1; ring <= s; ++ring) {
        addRow(ring, ring * spacing * H);
        addRow(ring, -ring * spacing * H);
    }
    return points;
}

}  // namespace legions
