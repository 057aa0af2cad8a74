// The once-pay-diamond's dot on the events' button and tab: a package's reward can be claimed.
#include "activities/hub/hub_hints.h"
#include "activities/pay_activities/once_pay_diamond.h"

namespace legions {
namespace {

class OncePayDiamondHint final : public HintSystem {
private:
    std::optional<bool> Check() override {
        return PlayerState::current().feature<ActivityOncePayDiamondState>().can_one_key_reward() ==
               ActivityOncePayDiamondState::canOneKeyReward::ok;
    }
};

const ActivitiesHint::Child<OncePayDiamondHint> hint(E_g_activity_type::activity_once_pay_diamond);

}  // namespace
}  // namespace legions
