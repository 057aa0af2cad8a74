// The forced guides of passive skills: a first inherited skill, and the way to raising one.

#include "battle/battle_targets.h"
#include "battle/formation/arrays/battle_arrays.h"
#include "growth/growth_targets.h"
#include "guide/forced/step_info.h"
#include "heroes/model/hero_state.h"
#include "player/player_targets.h"
#include "tables/rows.h"
#include "ui/windows/target_names.h"

namespace legions::forceGuide {
namespace {

using enum ForceGuideRoot;

std::vector<HeroPtr> legionHeroes() {
    std::vector<HeroPtr> heroes = BattleArrays::current().lineUp(cs_ba_type::offensive);
    std::erase(heroes, nullptr);
    return heroes;
}

/// To the skill tab of a hero of the line-up.
Steps toSkillTab(const std::string& openingTip, const HeroState& hero) {
    return {tip(openingTip),
            {MainBtn, getName_MainButton_Button(E_g_function::battle_array)},
            {TopWindow, getName_Lineup_Hero(hero.hero_id())},
            {TopWindow, getName_FuncToggle(E_g_function::hero_details_tab_skill)}};
}

StepInfo tipAt(const std::string& target, const std::string& textKey) {
    return tip(textKey, TopWindow, target);
}

/// Inherits a first skill, with a practice hero that the replace window lends as the material.
Steps Skill() {
    const auto heroes = legionHeroes();
    const auto learner =
        std::ranges::find_if(heroes, [](const HeroPtr& hero) { return hero->rarityStat().passively_skill_cnt != 0; });
    if (learner == heroes.end()) return {};
    SkillMethodsPractice = true;
    Steps steps = toSkillTab("fguide_dialog_0500f_01", **learner);
    if (!(*learner)->isUnlockPassivelySlot(1)) {
        steps.push_back(tipAt(getName_HeroPassivelyCell1(), "fguide_dialog_0500f_09"));
        return steps;
    }
    steps.push_back(tipAt(getName_HeroPassivelyCell1(), "fguide_dialog_0500f_02"));
    steps.push_back({TopWindow, getName_HeroSkillAttend()});
    steps.push_back(tip("fguide_dialog_0500f_03"));
    steps.push_back({TopWindow, getName_SkillAdd()});
    // The key of this one is written with a letter O.
    steps.push_back(tipAt(getName_HeroPassivelyCell1(), "fguide_dialog_O500f_04"));
    steps.push_back(tipAt(getName_InheritHeroPassivelyCell(), "fguide_dialog_0500f_05"));
    steps.push_back(tipAt(getName_SkillInheritDesc(), "fguide_dialog_0500f_06"));
    steps.push_back(tipAt(getName_SkillInsight(), "fguide_dialog_0500f_07"));
    for (int close = 0; close < 3; ++close) steps.push_back({TopWindow, getName_Window_CloseBtn()});
    return steps;
}

/// Shows where a skill is raised.
Steps SkillUpgradeOne() {
    const auto heroes = legionHeroes();
    if (heroes.empty()) return {};
    Steps steps = toSkillTab("fguide_dialog_0600f_01", *heroes.front());
    steps.push_back(tipAt(getName_HeroPassivelyCell1(), "fguide_dialog_0600f_02"));
    return steps;
}

/// Explains the level-up window, on its first opening.
Steps SkillUpgradeTwo() {
    return {tip("fguide_dialog_0600f_03"), tipAt(getName_SkillArchive(), "fguide_dialog_0600f_04"),
            tipAt(getName_SkillAdd(), "fguide_dialog_0600f_05"),
            tipAt(getName_SkillInheritDesc(), "fguide_dialog_0600f_06"),
            tipAt(getName_SkillInsight(), "fguide_dialog_0600f_07")};
}

const StepList lists[] = {{"Skill", Skill}, {"SkillUpgradeOne", SkillUpgradeOne}, {"SkillUpgradeTwo", SkillUpgradeTwo}};

}  // namespace
}  // namespace legions::forceGuide
