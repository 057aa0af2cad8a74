// The loop consume's dot on the events' button and tab: a tier of the current group can be claimed.
#include "activities/events/loop_consume/loop_consume.h"
#include "activities/hub/hub_hints.h"

namespace legions {
namespace {

class CycleConsumeHint final : public HintSystem {
private:
    std::optional<bool> Check() override {
        const auto& loop = PlayerState::current().feature<ActivityLoopAccumulateConsume>();
        return loop.IsOpen() && loop.IsCanGetAllRewards();
    }
};

const ActivitiesHint::Child<CycleConsumeHint> hint(E_g_activity_type::cycle_consume);

}  // namespace
}  // namespace legions
