// The consume activities' dots on the events' button and tabs: a tier of the run can be claimed.
#include "activities/events/consume/consume_activity.h"
#include "activities/events/consume/consume_daily.h"
#include "activities/hub/hub_hints.h"

namespace legions {
namespace {

class ConsumeHint final : public HintSystem {
private:
    std::optional<bool> Check() override { return PlayerState::current().feature<ActivityConsumeState>().AnyCanGet(); }
};

class ConsumeDailyHint final : public HintSystem {
private:
    std::optional<bool> Check() override {
        return PlayerState::current().feature<ActivityConsumeDailyState>().AnyCanGet();
    }
};

const ActivitiesHint::Child<ConsumeHint> consumeHint(E_g_activity_type::consume);
const ActivitiesHint::Child<ConsumeDailyHint> consumeDailyHint(E_g_activity_type::consumeDaily);

}  // namespace
}  // namespace legions
