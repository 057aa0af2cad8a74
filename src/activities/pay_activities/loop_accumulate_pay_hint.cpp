// The loop pay's dot on the events' button and tab: a tier of the current group can be claimed.
#include "activities/hub/hub_hints.h"
#include "activities/pay_activities/loop_accumulate_pay.h"

namespace legions {
namespace {

class CyclePayHint final : public HintSystem {
private:
    std::optional<bool> Check() override {
        const auto& pay = PlayerState::current().feature<ActivityLoopAccumulatePay>();
        return pay.IsOpen() && pay.IsCanGetAllRewards();
    }
};

const ActivitiesHint::Child<CyclePayHint> hint(E_g_activity_type::cycle_pay);

}  // namespace
}  // namespace legions
