// The forced guides that lead through a hero's growth: training, and the breakthrough.

#include "battle/battle_targets.h"
#include "battle/formation/arrays/battle_arrays.h"
#include "growth/growth_targets.h"
#include "guide/forced/step_info.h"
#include "heroes/growth/hero_breakthrough.h"
#include "heroes/heroes_targets.h"
#include "heroes/model/hero_state.h"
#include "player/player_targets.h"
#include "ui/windows/target_names.h"

namespace legions::forceGuide {
namespace {

using enum ForceGuideRoot;

/// The experience card that the training guide takes out of the card book.
constexpr uint16_t kTrainingCard = 65530;

/// The first hero of the attacking line-up; null for an empty one.
HeroPtr firstLegionHero() {
    const auto& heroes = BattleArrays::current().OnLegionHeros();
    return heroes.empty() ? nullptr : heroes.front();
}

/// From the main screen to the stat tab of the hero, and on to its education window.
Steps toEducation(uint16_t heroId) {
    return {{MainBtn, getName_MainButton_Button(E_g_function::battle_array)},
            {TopWindow, getName_Lineup_Hero(heroId)},
            {TopWindow, getName_HeroInfo_Cultivate()}};
}

Steps closeThreeWindows() {
    return {{TopWindow, getName_Window_CloseBtn()},
            {TopWindow, getName_Window_CloseBtn()},
            {TopWindow, getName_Window_CloseBtn()}};
}

Steps joined(std::initializer_list<Steps> parts) {
    Steps all;
    for (const Steps& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

/// Feeds the experience card of the card book to the first hero, while it is new: the card taken out shows among the
/// heroes, and Auto Choose chooses it for Train.
Steps HeroTrain() {
    const HeroPtr hero = firstLegionHero();
    if (!hero || hero->level() >= 2) return {};
    return joined({{tipNaming("fguide_dialog_0108f_01", hero->name())},
                   toEducation(hero->hero_id()),
                   {{TopWindow, getName_HeroInfo_Scroller()},
                    {TopWindow, getName_HeroSelect_CardBook()},
                    {TopWindow, getName_HeroSelect_Hero(kTrainingCard)},
                    {TopWindow, getName_HeroInfo_CardBookTabeoutBtn()},
                    {TopWindow, getName_HeroSelect_Close()},
                    {TopWindow, getName_HeroLevelup_AutoSelectBtn()},
                    {TopWindow, getName_HeroLevelup_LevelupBtn()},
                    {TopWindow, getName_Loot_OKBtn()},
                    tip("fguide_dialog_0108f_02")},
                   closeThreeWindows()});
}

/// The first hero of the line-up whom the guide's taps break through: with no heroes to feed, and with the level and
/// the items that the stage asks for. A gift placed first at the first level would only be refused.
HeroPtr firstHeroWhoCanBreakThrough() {
    for (const HeroPtr& hero : BattleArrays::current().OnLegionHeros()) {
        const auto breakthrough = hero->growth<HeroBreakthrough>();
        if (!breakthrough.UpgradeNeedCards() &&
            breakthrough.canStageUpgrade({}) == HeroBreakthrough::E_CanUpgradeStage::OK) {
            return hero;
        }
    }
    return nullptr;
}

/// Breaks a hero of the line-up through to its next stage: the first one, unless it cannot yet.
Steps HeroBreach() {
    const HeroPtr hero = firstHeroWhoCanBreakThrough();
    if (!hero) return {};
    return joined({{tipNaming("fguide_dialog_0110f_01", hero->name())},
                   toEducation(hero->hero_id()),
                   {{TopWindow, getName_FuncToggle(E_g_function::hero_break)},
                    {TopWindow, getName_HeroUpgrade_UpgradeBtn()},
                    {TopWindow, getName_Loot_OKBtn()},
                    tip("fguide_dialog_0110f_02")},
                   closeThreeWindows()});
}

const StepList lists[] = {{"HeroTrain", HeroTrain}, {"HeroBreach", HeroBreach}};

}  // namespace
}  // namespace legions::forceGuide
