#pragma once

#include <string>

#include "flow/game_flow.h"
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

    /// Taps a claim whose answer never comes: the waiting screen stays until the connection is lost, and is down
    /// through the reconnection.
    void claimWithTheAnswerLost(const std::string& claimButton, cs_request_type claim) {
        server.dropNext(claim);
        tap(claimButton);
        wait(2);
        ASSERT_TRUE(UIDlgMgr::isWaiting());
        server.disconnect();
        waitForText("connection to the server was lost");
        EXPECT_FALSE(UIDlgMgr::isWaiting());
        tapText("OK");
        waitUntil([] { return !GameFlow::inst().isReconnecting(); }, "the reconnection");
        settle();
        EXPECT_FALSE(UIDlgMgr::isWaiting());
    }
};

}  // namespace legions
