// The luck round's dot on the events' button and its tab: a free draw is due.
#include "activities/events/luck_round/activity_luck_round.h"
#include "activities/hub/hub_hints.h"

namespace legions {
namespace {

class LuckRoundHint final : public HintSystem {
private:
    std::optional<bool> Check() override { return PlayerState::current().feature<ActivityLuckRound>().IsFree(); }
};

const ActivitiesHint::Child<LuckRoundHint> hint(E_g_activity_type::lucky_round);

}  // namespace
}  // namespace legions
