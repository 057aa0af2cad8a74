#pragma once

#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "simulation/simulation_fwd.h"

namespace legions {

/// Legions that are locked in one melee, and whose bars are therefore stacked together.
struct HUDJoin {
    /// In the order in which they joined, which is that of their bars.
    std::vector<BattleLegion*> legionList;
};

/// Keeps the joins equal to the connected groups of "attacks". It uses a legion only as a key.
/// A call that contradicts what it knows is logged, and leaves the joins consistent.
class HUDJoins {
public:
    using Joins = std::vector<std::unique_ptr<HUDJoin>>;

    /// Called for every member of a join that gains or loses one.
    std::function<void(BattleLegion*)> onSlotChanged;

    /// Only a legion that is provoked by its target may attack out of its own join.
    void attack(BattleLegion* attacker, BattleLegion* attackee, bool isProvokedByIt);
    void cancelAttack(BattleLegion* attacker, BattleLegion* attackee);
    void legionDie(BattleLegion* legion);

    const Joins& joins() const { return joins_; }
    /// Null for a legion that is in none.
    HUDJoin* getLegionJoin(const BattleLegion* legion) const;

private:
    using Chain = std::vector<BattleLegion*>;

    struct Member {
        HUDJoin* join = nullptr;
        BattleLegion* target = nullptr;
        std::vector<BattleLegion*> attackers;
    };

    HUDJoin& newJoin();
    void dropJoin(const HUDJoin& join);
    void addNode(HUDJoin& join, BattleLegion* legion);
    void removeNodeFromJoin(BattleLegion* legion);
    void destroyNode(BattleLegion* legion);
    void announce(const HUDJoin& join) const;
    void setTarget(BattleLegion* attacker, BattleLegion* target);
    void attackInterceptor(BattleLegion* attacker, BattleLegion* attackee, bool isProvokedByIt);
    void linkJoin(HUDJoin& join, HUDJoin& other);
    void getChain(BattleLegion* legion, Chain& chain) const;
    void generateJoins(HUDJoin& join, const Chain& looseEnds);

    Joins joins_;
    std::unordered_map<const BattleLegion*, Member> legionAndJoin_;
};

}  // namespace legions
