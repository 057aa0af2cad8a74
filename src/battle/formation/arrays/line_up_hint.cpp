/*
 * Decides whether the heroes' red dot is lit and keeps a child hint for each hero in the attacking
 * line-up. The children are rebuilt whenever a line-up changes, and the hook finds them by guid
 * through HeroHints.
 */
#include "battle/formation/arrays/line_up_hint.h"

#include "battle/formation/arrays/battle_arrays.h"
#include "battle/line_up/lineup_data.h"
#include "heroes/collections/hero_roster.h"
#include "heroes/model/hero_state.h"
#include "ui/hints/hint_mgr.h"

namespace legions {
namespace {

/// Among the top-level red dots, as docs/windows.md lists them.
constexpr HintOrder lineUpPlace{60};
const TopLevelHint<HerosHint> herosHint(lineUpPlace);

const auto lineupDots = LineupHooks::heroHint.fill([](const HeroState& hero) -> std::shared_ptr<HintSystem> {
    const auto heros = HintMgr::Instance() ? HintMgr::Instance()->GetHintSystem<HerosHint>() : nullptr;
    // Without a hint manager or its HerosHint there is no dot to give, just as for a hero outside
    // the line-up.
    if (!heros) return nullptr;
    const auto found = heros->HeroHints.find(hero.hero_guid());
    return found == heros->HeroHints.end() ? nullptr : found->second;
});

}  // namespace

HerosHint::HerosHint() {
    SetFunction(E_g_function::battle_array, false);
    // Every manager sums the training experience anew, so that a new login does not inherit the last player's.
    auto sum = std::make_shared<UpdateAction>();
    sum->action = &HeroPromoteHint::CalcHeroExp;
    sum->SetFunction(E_g_function::hero_promote, true);
    RegisterUpdateAction(sum);
    BattleArrays::current().eventUpdateBattleArray.subscribe(this, [this](const cs_ba&) { OnBattleArrayUpdate(); });
    // The event tells only of later changes, so the children for the present line-up are built
    // here.
    OnBattleArrayUpdate();
}

void HerosHint::OnBattleArrayUpdate() {
    // The map shares ownership of the children, so it is emptied together with them; otherwise the
    // hook could still hand out a disposed hint.
    HeroHints.clear();
    DisposeChilds();
    for (const HeroPtr& hero : BattleArrays::current().OnLegionHeros())
        HeroHints[hero->hero_guid()] = addChild<HeroHint>(hero);
}

std::optional<bool> HerosHint::Check() {
    BattleArrays& arrays = BattleArrays::current();
    if (static_cast<int>(arrays.OnLegionHeros().size()) >= arrays.heroCnt()) return false;
    const int cost = arrays.GetCurrentBaCost(cs_ba_type::offensive);
    const int maxCost = arrays.GetCurrentMaxCost();
    if (cost >= maxCost) return false;
    for (const auto& [guid, hero] : PlayerState::current().feature<HeroRoster>().heroStates()) {
        // With 18 of 20 cost used, a spare hero of cost 2 lights the dot and one of cost 3 does
        // not.
        if (!hero->InBattleArray() && hero->cost() <= maxCost - cost) return true;
    }
    return false;
}

}  // namespace legions
