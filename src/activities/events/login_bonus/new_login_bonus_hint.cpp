// The login bonus's dot on the benefits' button and its tab: today's reward can be claimed.
#include "activities/events/login_bonus/new_login_bonus_state.h"
#include "activities/hub/hub_hints.h"

namespace legions {
namespace {

class NewLoginBonusHint final : public HintSystem {
public:
    // The claim opens when the timer runs out, which no push announces.
    NewLoginBonusHint() : HintSystem(CheckMode::Anyway) {}

private:
    std::optional<bool> Check() override {
        return PlayerState::current().feature<NewLoginBonusState>().canBonus() == NewLoginBonusState::CanBonus::ok;
    }
};

const BenefitHint::Child<NewLoginBonusHint> hint(E_g_activity_type::login_bonus);

}  // namespace
}  // namespace legions
