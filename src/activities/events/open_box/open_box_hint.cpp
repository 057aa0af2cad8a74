// The pay box's dot on the events' button and its tab: a free opening is due while the chests are on offer.
#include "activities/events/open_box/open_pay_box_state.h"
#include "activities/hub/hub_hints.h"

namespace legions {
namespace {

class OpenBoxHint final : public HintSystem {
private:
    std::optional<bool> Check() override {
        const OpenPayBoxState& box = PlayerState::current().feature<OpenPayBoxState>();
        return box.open_pay_box_is_open() && box.open_pay_box_is_free();
    }
};

const ActivitiesHint::Child<OpenBoxHint> hint(E_g_activity_type::open_pay_box);

}  // namespace
}  // namespace legions
