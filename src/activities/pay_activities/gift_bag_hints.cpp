// The dots of the two gift-bag activities: lit while the run is on from the time it opened with a bag to buy until
// the player has opened its page, which clears the seen mark.
#include "activities/hub/hub_hints.h"
#include "activities/pay_activities/micropayments.h"
#include "activities/pay_activities/new_micropayments.h"
#include "engine/services/preferences.h"

namespace legions {
namespace {

using Old = MicropaymentsActivityState;
using New = NewMicropaymentsActivityState;

bool anyToBuy(const Old& state) {
    for (const E_g_micropayments_type kind :
         {E_g_micropayments_type::micropayments1, E_g_micropayments_type::micropayments2,
          E_g_micropayments_type::micropayments3})
        if (state.can_buy_reward(idOf(kind)) == Old::can_buy_reward_type::ok) return true;
    return false;
}

bool anyToBuy(const New& state) {
    for (const auto& item : state.NewMicropaymentsActivityStateItemL())
        if (item->can_buy_reward() == NewMicropaymentsActivityStateItem::can_buy_reward_type::ok) return true;
    return false;
}

template <class State>
class GiftBagHint final : public HintSystem {
public:
    GiftBagHint() {
        PlayerState& player = PlayerState::current();
        mark();
        player.feature<Activities>().eventActivityNew.subscribe(this, [this](E_g_activity_type type) {
            if (type == state().Run().type()) mark();
        });
    }

private:
    static const State& state() { return PlayerState::current().feature<State>(); }
    static std::string key() {
        return giftBagMark(std::is_same_v<State, Old> ? "MicropaymentsActivityHint" : "NewMicropaymentsActivityHint");
    }

    void mark() {
        if (state().MicropaymentsIsOpen() && anyToBuy(state()) && !Preferences::has(key()))
            Preferences::setInt(key(), 1);
    }

    std::optional<bool> Check() override { return state().MicropaymentsIsOpen() && Preferences::has(key()); }
};

const ActivitiesHint::Child<GiftBagHint<Old>> hint(E_g_activity_type::micropayments);
const ActivitiesHint::Child<GiftBagHint<New>> newHint(E_g_activity_type::new_micropayments);

}  // namespace
}  // namespace legions
