#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/ui/screen_query.h"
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

    /// Taps a buy button, and taps its place again while the platform's payment is being checked: the waiting screen
    /// stands until the purchase has ended, so the second tap reaches nothing and one order goes.
    void doubleTapTheBuyButton(const std::string& buyButton, cs_request_type order,
                               const std::function<bool()>& delivered) {
        const int ordered = server.requestCount(order);
        const int checked = server.requestCount(cs_request_type::pay_check);
        const std::optional<Vec2> point = tapPointOf(waitFor(buyButton));
        ASSERT_TRUE(point.has_value()) << buyButton << " cannot be tapped";
        server.delayNext(cs_request_type::pay_check, 3);
        tapAt(*point);
        waitUntil([&] { return server.requestCount(cs_request_type::pay_check) > checked; }, "the payment's check");
        tapAt(*point);
        waitUntil(delivered, "the delivery");
        settle();
        EXPECT_EQ(server.requestCount(order), ordered + 1) << "the second tap ordered again";
        EXPECT_FALSE(UIDlgMgr::isWaiting());
    }
};

}  // namespace legions
