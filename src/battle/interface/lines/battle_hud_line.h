#pragma once

#include <unordered_map>

#include "battle/interface/lines/ground_lines.h"
#include "battle/interface/tools/view_pool.h"
#include "simulation/simulation_fwd.h"

namespace legions {

/// Draws the line from a legion to its new target. A legion has at most one of each kind: a new one replaces it.
class BattleHUDLine final : public Component {
public:
    void describe(Fields& f) override;

    /// The legion may be null.
    void createLine(Vec3 start, Vec3 end, const BattleLegion* legion);
    void createLine(const BattleLegion* legion, Vec3 start, Vec3 corner, Vec3 end);

    /// The originals, which guides copy too.
    Ref<BattleHUDLine2> lin2;
    Ref<BattleHUDLine3> lin3;

private:
    template <class Line>
    struct Lines {
        ViewPool<Line> free;
        std::unordered_map<const BattleLegion*, Ref<Line>> ofLegion;
    };

    template <class Line>
    Line& getLine(Lines<Line>& lines, const Line& original, const BattleLegion* legion);
    template <class Line>
    Routine growAndRelease(Lines<Line>& lines, Line& line, const BattleLegion* legion);

    Lines<BattleHUDLine2> lin2s_;
    Lines<BattleHUDLine3> lin3s_;
};

}  // namespace legions
