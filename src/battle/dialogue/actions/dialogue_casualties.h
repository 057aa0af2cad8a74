#pragma once

#include <string>
#include <vector>

#include "engine/math/vectors.h"
#include "engine/routines/routine.h"
#include "simulation/simulation_fwd.h"

namespace legions {

class BattleStage;
class LegionCluster;

/// The actions that make soldiers fall. They only stage what the simulation has decided already.
class DialogueCasualties {
public:
    DialogueCasualties(BattleField& field, BattleStage& stage) : bf_(field), stage_(stage) {}

    /// `percent` is a share of those near by, drawn with repetition. They fall from the centre outwards.
    Routine bp_radius_clusters_die(bool isOff, float x, float y, float radius, float percent,
                                   float centerToOutsideTime);
    /// `isSelf` is a truth value, or empty for false: whether it spares the legion's neighbours.
    Routine bl_radius_clusters_die(int target, float radius, float percent, std::string isSelf,
                                   float centerToOutsideTime);
    void bl_clusters_die(int src, int target, float percent, bool isPercentRandom);
    /// A sweep along a line. Those hit are thrown away from it or, with the `dir_type` "start", from where it began.
    Routine bp_move_collision_die(bool isOff, float startX, float startZ, float endX, float endZ, float timer,
                                  float radius, std::string dir_type);
    Routine move_collision_die(int self, int target, float timer, float radius, std::string dir_type);

private:
    struct ClustersDieInfo {
        std::shared_ptr<LegionCluster> cluster;
        float dieTimer;
    };

    struct Blast {
        Vec2 centre;
        float radius;
        float percent;
        float centerToOutsideTime;
        bool isOff;
        /// Null for any legion of the side.
        const BattleLegion* only = nullptr;
    };

    std::vector<ClustersDieInfo> drawVictims(const Blast& blast) const;
    Routine center_to_outside_clusters_die(Blast blast);
    void fall(LegionCluster& cluster, Vec2 attackerPos) const;

    BattleField& bf_;
    BattleStage& stage_;
};

}  // namespace legions
