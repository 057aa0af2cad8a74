#pragma once

#include <vector>

#include "engine/object/component.h"
#include "engine/templates/fields.h"
#include "engine/tween/tween.h"
#include "wars/siege/windows/fighting_hero_cell.h"

namespace legions {

/// The effect over a fighter's cell when he has been cheered: shown, played from its start, and hidden half a second
/// later; a new cheer starts it again.
class CheerEffect {
public:
    void describe(Fields& f) { f.field("CheerAnim", anim_); }
    /// Plays the effect on a cheer that the server took.
    void play(Component& owner);

private:
    Ref<Node> anim_;
    Tween wait_;
};

/// The fifteen hero cells of a fighter in a fight, three rows of five places, made once from the template.
class FightingHeroGrid {
public:
    using HeroCell = UI_AllianceWar_Fighting_MemberCell_LegionInfo_HeroCell;
    static constexpr int ROWCOUNT = 3;
    static constexpr int LINECOUNT = 5;

    /// Makes the cells the first time; afterwards they are only emptied.
    void reset(Node& container, HeroCell& cell);
    /// Null for a place beyond the grid.
    HeroCell* at(int index) const;

private:
    std::vector<Ref<HeroCell>> cells_;
};

}  // namespace legions
