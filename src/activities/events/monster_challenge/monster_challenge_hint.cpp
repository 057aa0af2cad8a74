// The monster challenge's dot on the events' button and its tab: the run is on and the first battle's price is held.
#include "activities/events/monster_challenge/activity_battle_state.h"
#include "activities/hub/hub_hints.h"
#include "player/items/items.h"

namespace legions {
namespace {

class MonsterChallengeHint final : public HintSystem {
private:
    std::optional<bool> Check() override {
        PlayerState& player = PlayerState::current();
        const ActivityBattleState& state = player.feature<ActivityBattleState>();
        const auto first = state.battle(1);
        return state.isRunning() && first && player.feature<Items>().count(first->NeedItemId()) >= 1;
    }
};

const ActivitiesHint::Child<MonsterChallengeHint> hint(E_g_activity_type::battle);

}  // namespace
}  // namespace legions
