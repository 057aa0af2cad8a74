// The good-gift exchanges' dots on the events' button and tabs: the run is on and some exchange can be made now.
#include <algorithm>

#include "activities/events/good_gift/exchange_state.h"
#include "activities/hub/hub_hints.h"

namespace legions {
namespace {

// The run is asked about first, so a closed one answers false without walking its exchanges. After
// that a single exchange whose state says `ok` is enough, and the search stops there.
bool anyToMake(const GoodGiftExchanges& exchanges, E_g_activity_type type) {
    if (!exchanges.IsOpen(type)) return false;
    return std::ranges::any_of(exchanges.ActivityL(type),
                               [](const auto& entry) { return entry.second->canGetReward() == can_get_reward::ok; });
}

class GoodGiftExchangeHint final : public HintSystem {
private:
    std::optional<bool> Check() override {
        return anyToMake(PlayerState::current().feature<Exchange_activity_state>(),
                         E_g_activity_type::exchange_activity);
    }
};

// One template serves both new exchanges because a single `NewExchangeActivityState` holds them;
// `Type` only picks which of its lists is searched.
template <E_g_activity_type Type>
class NewGoodGiftExchangeHint final : public HintSystem {
private:
    std::optional<bool> Check() override {
        return anyToMake(PlayerState::current().feature<NewExchangeActivityState>(), Type);
    }
};

// The type given to each child must match the type its hint checks, or a dot would speak for
// another exchange.
const ActivitiesHint::Child<GoodGiftExchangeHint> goodGift(E_g_activity_type::exchange_activity);
const ActivitiesHint::Child<NewGoodGiftExchangeHint<E_g_activity_type::new_exchange_activity_1>> newOne(
    E_g_activity_type::new_exchange_activity_1);
const ActivitiesHint::Child<NewGoodGiftExchangeHint<E_g_activity_type::new_exchange_activity_2>> newTwo(
    E_g_activity_type::new_exchange_activity_2);

}  // namespace
}  // namespace legions
