// The once pay's dot on the events' button and tab: a day's reward can be claimed, or, through its one child, a box
// of the days counted.
#include "activities/hub/hub_hints.h"
#include "activities/pay_activities/once_pay.h"

namespace legions {
namespace {

class OncePayBoxHint final : public HintSystem {
private:
    std::optional<bool> Check() override { return PlayerState::current().feature<ActivityOncePay>().AnyBoxCanGet(); }
};

class OncePayActivityHint final : public HintSystem {
public:
    OncePayActivityHint() : BoxHint(addChild<OncePayBoxHint>()) {}

    const std::shared_ptr<OncePayBoxHint> BoxHint;

private:
    std::optional<bool> Check() override { return PlayerState::current().feature<ActivityOncePay>().AnyDayCanGet(); }
};

const ActivitiesHint::Child<OncePayActivityHint> hint(E_g_activity_type::once_pay);

}  // namespace
}  // namespace legions
