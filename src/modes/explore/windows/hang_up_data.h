#pragma once

#include "ui/windows/open_data.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {

/// Opens "UI_HangUp_Begain", "UI_HangUp_Info" or "UI_HangUp_Info_Remedy" for one queue type.
struct HangUpQueueData final : OpenData {
    explicit HangUpQueueData(uint8_t queueType = 1) : type(queueType) {}
    uint8_t type;
};

/// Closes the window and whatever stands above it.
inline void closeHangUpWindow(const Node& window) {
    UIWindowMgr::closeUntilSelf(window);
    if (UIWindowMgr::isSelfTop(window)) UIWindowMgr::close();
}

}  // namespace legions
