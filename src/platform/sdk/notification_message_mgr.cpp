/*
 * Goes through the notification table when the game is paused, and turns each row's time of day
 * into a moment on the device's clock.
 */
#include "platform/sdk/notification_message_mgr.h"

#include <ctime>

#include "base/log.h"
#include "base/text/strings.h"
#include "core/game_mgr.h"
#include "core/text/string_util.h"
#include "player/state/player_state.h"
#include "tables/rows.h"

namespace legions {

void NotificationMessageMgr::onApplicationPause(bool paused) {
    if (paused) SendAllNotification();
}

void NotificationMessageMgr::SendAllNotification() {
    // The server's time comes from the player state, so without one nothing can be worked out.
    if (!GameMgr::findPlayerState()) return;
    for (const local_notification& row : local_notification_k) SendNotification(row);
}

void NotificationMessageMgr::SendNotification(const local_notification& row) {
    const DateTime due =
        fireTime(row.date, PlayerState::current().curDateTime(), DateTime::localFromUnix(std::time(nullptr)));
    if (isDebugBuild()) logInfo("{}  {}", due.format("yyyy-MM-dd HH:mm:ss"), StringUtil::ToLocal(row.message));
}

DateTime NotificationMessageMgr::fireTime(const std::string& date, const DateTime& serverNow,
                                          const DateTime& deviceNow) {
    std::vector<std::string> parts = split(date, ':');
    // Missing parts become empty and count as 0: "8:30" means 08:30:00.
    parts.resize(3);
    const auto part = [&](size_t index) { return static_cast<int>(parseInteger(parts[index]).value_or(0)); };
    const DateTime target{serverNow.year, serverNow.month, serverNow.day, part(0), part(1), part(2)};
    const int64_t ahead = target.toUnix() - serverNow.toUnix();
    // Only the distance is taken from the server's clock, so the device may run on another time.
    // At 10:00, "9" is an hour behind and falls due in 23 hours.
    return DateTime::fromUnix(deviceNow.toUnix() + (ahead > 0 ? ahead : ahead + PlayerState::dayS));
}

}  // namespace legions
