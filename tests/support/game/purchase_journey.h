#pragma once

#include <string>

#include "platform/sdk/desktop_platform.h"
#include "support/game/journey.h"
#include "ui/dialogs/ui_dlg_mgr.h"

namespace legions {

/// A journey through a paid offer's window, with the two ways its requests go astray that every offer must survive.
class PurchaseJourney : public Journey {
protected:
    /// Taps a buy button while the platform cancels the payment: the waiting screen goes again.
    void buyWithTheCancelledPayment(const std::string& buyButton) {
        DesktopPlatform::current().payment = DesktopPlatform::Payment::IsCancelled;
        tap(buyButton);
        settle();
        EXPECT_FALSE(UIDlgMgr::isWaiting());
    }
};

}  // namespace legions
