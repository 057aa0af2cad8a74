// The turnplate's dot on the benefits' button and its tab: a lottery is left today.
#include "activities/events/turnplate/new_turnplate.h"
#include "activities/hub/hub_hints.h"

namespace legions {
namespace {

class NewTurnplateHint final : public HintSystem {
private:
    std::optional<bool> Check() override { return PlayerState::current().feature<NewTurnplate>().isLottery(); }
};

const BenefitHint::Child<NewTurnplateHint> hint(E_g_activity_type::new_turnplate);

}  // namespace
}  // namespace legions
