// The level-up activity's dot on the events' button and tab: a tier that the level has reached waits.
#include "activities/events/level_up/levelup_activity.h"
#include "activities/hub/hub_hints.h"

namespace legions {
namespace {

class LevelupHint final : public HintSystem {
private:
    std::optional<bool> Check() override { return PlayerState::current().feature<ActivityLevelupState>().AnyCanGet(); }
};

const ActivitiesHint::Child<LevelupHint> hint(E_g_activity_type::levelup);

}  // namespace
}  // namespace legions
