#pragma once

#include "base/text/date_time.h"
#include "engine/object/component.h"
#include "tables/rows_fwd.h"

namespace legions {

/// Works out when the local notifications are due, whenever the game goes to the background or ends. No platform
/// service takes them in this build; a debug build logs them.
class NotificationMessageMgr final : public Component {
public:
    static void SendAllNotification();
    /// The next moment, on the device's clock, at which the server's clock shows "hour[:minute[:second]]".
    static DateTime fireTime(const std::string& date, const DateTime& serverNow, const DateTime& deviceNow);

private:
    static void SendNotification(const local_notification& row);
    void onApplicationPause(bool paused) override;
    void onApplicationQuit() override { SendAllNotification(); }
};

}  // namespace legions
