#pragma once

#include <array>
#include <span>
#include <vector>

#include "script/fixed/vector2.h"
#include "simulation/simulation_fwd.h"

namespace legions {

/// One of the five lanes, which lie side by side along x: where legions start, and who still marches in it.
class BattleLine {
public:
    /// The geometry does not depend on the field, which need not be set up yet.
    BattleLine(BattleField& field, int id);

    int lineId() const { return id_; }
    FP::Vector2 getCenter() const { return centerPos_; }
    /// Row 0 is nearest the middle of the field.
    FP::Vector2 getSpawnPos(bool isOffensive, int row) const;
    /// The point that the side must reach to break through: the other side's last row.
    FP::Vector2 getBrokethroughPos(bool isOffensive) const;

    void addLegion(BattleLegion& legion);
    void leave(BattleLegion& legion);
    const std::vector<BattleLegion*>& getLegions(bool isOffensive) const { return side(isOffensive).legions; }
    /// Room for `legions` on each side, before the battle runs.
    void keepRoom(std::size_t legions);
    /// The side's legions of this lane, then of the lane below, then of the lane above; none of a lane that is not
    /// there. They are the lanes' own lists, for a marching legion to look through every frame.
    std::array<std::span<BattleLegion* const>, 3> getLegions_thisAndNeighbour(bool isOffensive) const;
    /// Drops the legions whose death has been carried out.
    void updateFrame();

    /// Ends the side's ambushes in this lane, and forbids new ones during the opening.
    void seeThrough(bool isOffensive);
    bool isOffensiveSawThrough() const { return offensive_.isSawThrough; }
    bool isDefensiveSawThrough() const { return defensive_.isSawThrough; }

private:
    struct Side {
        std::vector<BattleLegion*> legions;
        bool isSawThrough = false;
    };

    Side& side(bool isOffensive) { return isOffensive ? offensive_ : defensive_; }
    const Side& side(bool isOffensive) const { return isOffensive ? offensive_ : defensive_; }

    BattleField* bf_;
    int id_;
    FP::Vector2 centerPos_;
    Side offensive_;
    Side defensive_;
};

}  // namespace legions
