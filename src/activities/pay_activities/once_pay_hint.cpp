// The once pay's dot on the events' button and tab: a day's reward or a box can be claimed.
#include "activities/hub/hub_hints.h"
#include "activities/pay_activities/once_pay.h"

namespace legions {
namespace {

class OncePayHint final : public HintSystem {
private:
    std::optional<bool> Check() override {
        const auto& pay = PlayerState::current().feature<ActivityOncePay>();
        return pay.AnyDayCanGet() || pay.AnyBoxCanGet();
    }
};

const ActivitiesHint::Child<OncePayHint> hint(E_g_activity_type::once_pay);

}  // namespace
}  // namespace legions
