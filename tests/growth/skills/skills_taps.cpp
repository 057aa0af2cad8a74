// Passing a passive skill on in the random taps: from the line-up's first hero, with another hero as its material and
// stones that add to the chance, up to the choice of how many of them.

#include <algorithm>

#include "battle/battle_targets.h"
#include "growth/growth_targets.h"
#include "heroes/heroes_targets.h"
#include "localserver/features/heroes/possessions.h"
#include "support/game/journey.h"
#include "support/game/random_taps.h"
#include "tables/table_util.h"
#include "ui/windows/target_names.h"

namespace legions {
namespace {

constexpr uint16_t kLearner = 15002;   // Triumph, with a passive slot open at this level and stage
constexpr uint16_t kMaterial = 14001;  // Keen Edge
constexpr uint8_t kLearnerLevel = 30, kLearnerStage = 4;
constexpr uint32_t kStones = 10;

/// The learner leads the line-up of attack, a fresh material waits in the ranks, and the stones are in the bag.
void readyToPassASkillOn(Journey& game) {
    localserver::Player& veteran = game.server.player();
    cs_hero& learner = localserver::addHero(veteran, kLearner);
    learner.level = kLearnerLevel;
    learner.stage = kLearnerStage;
    localserver::addHero(veteran, kMaterial);
    const auto lineUp = std::ranges::find(veteran.state.bas, cs_ba_type::offensive, &cs_ba::type);
    if (lineUp != veteran.state.bas.end() && !lineUp->heros.empty()) lineUp->heros.front() = learner.guid;
    const auto stone = static_cast<uint16_t>(TableUtil::GetGlobalVarInt(E_g_global_var::skill_replace_stone_item_id));
    std::erase_if(veteran.state.items, [&](const cs_item& item) { return item.id == stone; });
    veteran.state.items.push_back({stone, kStones});
}

const randomTaps::Places places = {
    {"the passive skills' stones",
     randomTaps::byItsButton(E_g_function::battle_array),
     {forceGuide::getName_Lineup_Hero(kLearner), forceGuide::getName_FuncToggle(E_g_function::hero_details_tab_skill),
      forceGuide::getName_HeroSkillAttend(), forceGuide::getName_SkillAdd(),
      forceGuide::getName_HeroSelect_Hero(kMaterial), "<text>Add Stones", "<wait>UI_HeroPassivelyStone"},
     readyToPassASkillOn},
};

}  // namespace
}  // namespace legions
