#include "activities/hub/hub_records.h"
#include "localserver/features/activities.h"
#include "support/game/gallery.h"

namespace legions {
namespace {

using Type = E_g_activity_type;

/// The accumulated pay with 7 paid: the first tier claimed, the second claimable, the others out of reach.
void showTotalPay(Gallery& g) {
    localserver::openActivity(g.server.world(), Type::total_pay, {.seconds = 3 * 86400});
    localserver::Player& held = g.server.player();
    held.state.activity_accumulate_pay = {g.server.world().now() + 1, 7};
    held.state.activity_accumulate_pay_reward = {{1, true}};
    g.logIn();
    g.open("UI_Activity", ActivityData(Type::total_pay));
    g.picture();
}

const GalleryEntry windows[] = {
    {"UI_TotalPayActivite", showTotalPay},
};

}  // namespace
}  // namespace legions
