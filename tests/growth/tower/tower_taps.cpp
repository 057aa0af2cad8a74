// The skill tower's transfer in the random taps, to a hero holding another grade of the skill passed on.

#include "heroes/heroes_targets.h"
#include "protocol/messages/snapshot.h"
#include "support/game/journey.h"
#include "support/game/random_taps.h"
#include "tables/rules/hero_property_sum.h"

namespace legions {
namespace {

/// The tower has learned a grade of a kind of skill (its cell at 5, 4) of which a hero holds another grade, first on
/// its first page, whose second slot is open too.
constexpr uint32_t kTowerGrade = 3011, kHeldGrade = 3001;
constexpr uint16_t kHolderOfTheGrade = 15001;

void holdAnotherGradeOfATowerSkill(Journey& game) {
    cs_player_state& state = game.server.player().state;
    const auto learned = std::ranges::find(state.skill_tower.list, kTowerGrade, &cs_skill_tower::skill_id);
    if (learned != state.skill_tower.list.end()) learned->level = std::max<uint8_t>(learned->level, 1);
    const auto holder = std::ranges::find(state.heros, kHolderOfTheGrade, &cs_hero::id);
    if (holder == state.heros.end() || holder->passively_skill_l.empty()) return;
    holder->passively_skill_l.front() = {kHeldGrade, 1};
    holder->stage = std::max(holder->stage, passiveSlotUnlockStage(passiveSlotAt(2)));
    holder->is_protect = 0;
}

const randomTaps::Places places = {
    {"the skill tower's transfer",
     randomTaps::byItsButton(E_g_function::skill_tower),
     {"Skill_CEll-5-4", "skillTowerExportBtn", "targetPne", forceGuide::getName_HeroSelect_Hero(kHolderOfTheGrade),
      "m_skillCell(Clone)#1"},
     holdAnotherGradeOfATowerSkill},
};

}  // namespace
}  // namespace legions
