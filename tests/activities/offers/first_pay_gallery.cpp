#include "activities/offers/first_pay_data.h"
#include "support/game/gallery.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

void showReward(Gallery& g) {
    g.logIn();
    // Before the first payment the button leads to the store.
    UIWindowMgr::open("UI_FirstPay");
    g.waitFor("UI_FirstPay");
    g.settle();
    g.picture("reward_unpaid");
    UIWindowMgr::close();
    g.server.player().state.pay_rwd_status_first = cs_pay_rwd_status::can_get;
    g.reconnect();
    UIWindowMgr::open("UI_FirstPay");
    g.waitFor("UI_FirstPay");
    g.settle();
    g.picture("reward");
    // The offer that follows the reward.
    UIWindowMgr::close();
    UIWindowMgr::open("UI_FirstPay", FirstPayData::secondOpenData());
    g.waitFor("UI_FirstPay");
    g.settle();
    g.picture("offer");
}

const GalleryEntry windows[] = {
    {"UI_FirstPay", showReward},
};

}  // namespace
}  // namespace legions
