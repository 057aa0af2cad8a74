/*
 * Raises the waiting screen before starting payment, so it covers the whole hand-over.
 */
#include "player/pay/platform_order.h"

#include "ui/dialogs/ui_dlg_mgr.h"

namespace legions {

void handToThePlatform(const PlatformOrder& order) {
    UIDlgMgr::showWaiting();
    startPlatformPayment(order);
}

}  // namespace legions
