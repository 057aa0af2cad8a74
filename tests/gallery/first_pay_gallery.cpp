/*
 * Shows the first-pay window with its reward ready to claim, a status set before the login so the
 * client starts with it.
 */
#include "support/game/gallery.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

void showReward(Gallery& g) {
    g.server.player().state.pay_rwd_status_first = cs_pay_rwd_status::can_get;
    g.logIn();
    UIWindowMgr::open("UI_FirstPay");
    g.waitFor("UI_FirstPay");
    g.settle();
}

const GalleryEntry windows[] = {
    {"UI_FirstPay", showReward},
};

}  // namespace
}  // namespace legions
