// The accumulated pay's dot on the events' button and tab: a tier of the run's set can be claimed.
#include "activities/hub/hub_hints.h"
#include "activities/pay_activities/accumulate_pay.h"

namespace legions {
namespace {

class TotalPayHint final : public HintSystem {
private:
    std::optional<bool> Check() override { return PlayerState::current().feature<ActivityAccumulatePay>().AnyCanGet(); }
};

const ActivitiesHint::Child<TotalPayHint> hint(E_g_activity_type::total_pay);

}  // namespace
}  // namespace legions
