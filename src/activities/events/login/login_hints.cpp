// The login activities' dots on the events' button and tabs: a tier of the days logged in waits.
#include "activities/events/login/login_activity.h"
#include "activities/hub/hub_hints.h"

namespace legions {
namespace {

template <E_g_activity_type Type>
class LoginHint final : public HintSystem {
private:
    std::optional<bool> Check() override {
        const auto login = PlayerState::current().feature<LoginActivites>().find(Type);
        return login && login->AnyCanGet();
    }
};

const ActivitiesHint::Child<LoginHint<E_g_activity_type::continuous_login>> continuous(
    E_g_activity_type::continuous_login);
const ActivitiesHint::Child<LoginHint<E_g_activity_type::cumulative_login>> cumulative(
    E_g_activity_type::cumulative_login);

}  // namespace
}  // namespace legions
