/*
 * Fills a grid with one cell for each battle property of a hero. A constant table pairs every
 * property with the `HeroState` getter that yields its value, and the window walks that table once
 * when it opens, copying the cell template for each row. It subscribes to nothing, so the figures
 * are those of the moment of opening.
 */
#include "growth/details/hero_details_data.h"
#include "heroes/attrs/ui_battle_attr_cell.h"
#include "heroes/model/hero_state.h"
#include "ui/util/object_util.h"

namespace legions {
namespace {

using Prop = E_g_battle_prop;

struct Row {
    Prop property;
    float (HeroState::*value)() const;
    /// Attack takes the hero's kind of attack in its name.
    bool byAttackType = false;
};

// Cells are made in this order, so moving a row moves its cell. Adding a property takes only a row
// here.
const Row rows[]{
    {Prop::hp_max, &HeroState::heroHPMax},
    {Prop::hp_max_percent, &HeroState::heroHPPercent},
    {Prop::atk, &HeroState::heroAtk, true},
    {Prop::atk_percent, &HeroState::heroAtkPercent, true},
    {Prop::dfn, &HeroState::heroDfn},
    {Prop::dfn_percent, &HeroState::heroDfnPercent},
    {Prop::s_dfn, &HeroState::heroSDfn},
    {Prop::s_dfn_percent, &HeroState::heroSDfnPercent},
    {Prop::critical, &HeroState::critical},
    {Prop::critical_resist, &HeroState::criticalResist},
    {Prop::evade, &HeroState::evade},
    {Prop::evade_resist, &HeroState::evadeResist},
    {Prop::damage, &HeroState::heroDamage},
    {Prop::damage_reduce, &HeroState::heroDamageReduce},
    {Prop::cure_promote, &HeroState::heroCurePromote},
    {Prop::recover, &HeroState::heroRecover},
};

/// Every battle property of a hero, one row each.
class UI_HeroAllStatWindow final : public Component {
public:
    void describe(Fields& f) override {
        f.field("Cell", Cell);
        f.field("Grid", Grid);
        f.method("OnOpen", &UI_HeroAllStatWindow::OnOpen);
    }

private:
    void OnOpen(const UI_HeroAllStat::Data& data) {
        const HeroState& hero = *data.HeroState;
        for (const Row& row : rows) {
            // Rows without the flag pass a value-initialised kind: `atk` hands over
            // `hero.atkType()`, while `hp_max` hands over `E_g_hero_atk_type{}`.
            const auto attackType = row.byAttackType ? hero.atkType() : E_g_hero_atk_type{};
            ObjectUtil::CopyToCurrent(*Grid, *Cell).Initialize(row.property, (hero.*row.value)(), attackType);
        }
    }

    Ref<UI_BattleAttrCell> Cell;
    Ref<Node> Grid;
};
const ComponentName windowName("UI_HeroAllStat", &componentTypeOf<UI_HeroAllStatWindow>);

}  // namespace
}  // namespace legions
