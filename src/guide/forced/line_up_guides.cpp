// The forced guides that lead through the line-up window.

#include <algorithm>

#include "base/log.h"
#include "battle/battle_targets.h"
#include "battle/formation/arrays/battle_arrays.h"
#include "guide/forced/step_info.h"
#include "heroes/collections/hero_roster.h"
#include "heroes/heroes_targets.h"
#include "heroes/model/hero_state.h"
#include "player/player_targets.h"
#include "tables/rows.h"
#include "ui/windows/target_names.h"

namespace legions::forceGuide {
namespace {

using enum ForceGuideRoot;

bool isShield(const HeroState& hero) {
    return hero.heroStat().prof == idOf(E_g_profession::infantry);
}

/// The weakest shield of the attacking line-up.
HeroPtr weakestShieldOnTheField() {
    std::vector<HeroPtr> shields = BattleArrays::current().lineUp(cs_ba_type::offensive);
    std::erase_if(shields, [](const HeroPtr& hero) { return !hero || !isShield(*hero); });
    if (shields.empty()) return nullptr;
    return *std::ranges::min_element(shields, {}, [](const HeroPtr& hero) { return hero->power(); });
}

/// The first shield of purple or better that waits in the roster.
HeroPtr idleStrongShield() {
    for (const HeroPtr& hero : PlayerState::current().feature<HeroRoster>().heroStates().Values()) {
        if (isShield(*hero) && !hero->in_ba_allKind() && hero->rarity() >= idOf(E_g_hero_rarity::purple)) return hero;
    }
    return nullptr;
}

bool fitsTheCost(const HeroState& leaving, const HeroState& coming) {
    const PlayerState& player = PlayerState::current();
    const int current = player.feature<BattleArrays>().GetCurrentBaCost(cs_ba_type::offensive);
    // The sum is taken as the byte that the line-up keeps of it.
    const auto cost = static_cast<uint8_t>(current - leaving.cost() + coming.cost());
    return cost <= g_player_level_k.at(player.level()).hero_cost_max;
}

/// Swaps the line-up's weakest shield for a stronger one from the roster.
Steps ReplaceHero() {
    const HeroPtr leaving = weakestShieldOnTheField();
    if (!leaving) {
        logWarning("阵容上没有盾兵");
        return {};
    }
    const HeroPtr coming = idleStrongShield();
    if (!coming) {
        logWarning("卡包里没有紫色以上的盾兵");
        return {};
    }
    if (!fitsTheCost(*leaving, *coming)) {
        logWarning("Cost超出");
        return {};
    }
    return {tip("fguide_dialog_Talent_DarwCard_01"),
            {MainBtn, getName_MainButton_Button(E_g_function::battle_array)},
            tip("fguide_dialog_Talent_DarwCard_02", TopWindow, getName_LineupFirstCost()),
            {TopWindow, getName_LineupReplace(leaving->hero_id())},
            {TopWindow, getName_HeroSelect_Hero(coming->hero_id())},
            tip("fguide_dialog_Talent_DarwCard_03", TopWindow, getName_LineupAllCost()),
            {TopWindow, getName_Window_CloseBtn()}};
}

const StepList replaceHero("ReplaceHero", ReplaceHero);

}  // namespace
}  // namespace legions::forceGuide
