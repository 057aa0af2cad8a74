// The lucky draw's dot on the events' button and its tab: a draw can be made now.
#include "activities/events/lucky_draw/activity_lucky_draw_state.h"
#include "activities/hub/hub_hints.h"

namespace legions {
namespace {

class LuckyDrawHint final : public HintSystem {
private:
    std::optional<bool> Check() override {
        return PlayerState::current().feature<ActivityLuckyDrawState>().CanDarw() ==
               ActivityLuckyDrawState::LuckyDrawError::None;
    }
};

const ActivitiesHint::Child<LuckyDrawHint> hint(E_g_activity_type::luckyDraw);

}  // namespace
}  // namespace legions
