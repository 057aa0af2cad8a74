// The dots of the two today-first-pay activities on the events' button and their tabs: today's reward or a tier of
// the days counted can be claimed.
#include "activities/hub/hub_hints.h"
#include "activities/pay_activities/today_first_pay.h"

namespace legions {
namespace {

template <class State>
class TodayFirstPayHint final : public HintSystem {
private:
    std::optional<bool> Check() override { return PlayerState::current().feature<State>().AnyCanGet(); }
};

const ActivitiesHint::Child<TodayFirstPayHint<ActivityTodayFirstPay>> hint(E_g_activity_type::today_first_pay);
const ActivitiesHint::Child<TodayFirstPayHint<ActivityNewTodayFirstPay>> newHint(
    E_g_activity_type::new_today_first_pay);

}  // namespace
}  // namespace legions
