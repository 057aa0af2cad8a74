#pragma once

// Where the soldiers of a legion stand. The formation screen lays its previews out with the same functions.

#include <vector>

#include "engine/math/vectors.h"

namespace legions {

/// Of a cluster of soldiers.
inline constexpr float ClusterRadius = 2.5f;

/// The g_formation id of a legion of that profession under a hero of that rarity.
int formationIdOf(int prof, int heroRarity);

/// The centres of the soldier clusters behind a hero, rank by rank. `flagIndexes`, unless null, gets the positions in
/// that list of those who carry a flag.
std::vector<Vec2> getSoldiersClusterPos(float heroRadius, Vec2 legionSpawnPos, bool isOffensive,
                                        std::vector<int>* flagIndexes, bool isWithSoldiers, int formationId);

/// The places of one cluster's soldiers within the unit circle.
std::vector<Vec2> getSamplePointList(int prof, int soldierType, int num);

namespace Hexagon {

inline constexpr float H = 0.866f;

/// A lattice of `s` rings that fills the hexagon of radius 1.
std::vector<Vec2> sample(int s);

}  // namespace Hexagon
}  // namespace legions
