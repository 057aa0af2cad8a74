#pragma once

#include <string>

#include "base/events/hook.h"

/// Where features plug into the window manager.
namespace legions::windowHooks {

/// The chat panel floats among the windows, on a drawing order that it borrows from the manager.
class GroupChatPanel {
public:
    virtual int GetSortingOrder() const = 0;
    virtual void UpdateSortingOrder(int order) = 0;
    virtual bool isShowing() const = 0;
    virtual void Hide() = 0;

protected:
    ~GroupChatPanel() = default;
};

/// Null while there is no panel.
LEGIONS_HOOK(groupChat, GroupChatPanel*());

/// Starts a forced guide, which reports the scene event finished when it ends.
LEGIONS_HOOK(startForceGuide, void(const std::string& sequence));
LEGIONS_HOOK(isForceGuiding, bool());

/// The town scene has been made and is about to be shown: the moment to queue its first events.
LEGIONS_HOOK(townSceneCreated, void());

/// The first step of the full reset, which comes also while there is no window manager.
LEGIONS_HOOK(resetSharing, void());

/// The full reset has closed all windows and dialogs; features stop and hide what they show outside of those.
LEGIONS_HOOK(reset, void());

}  // namespace legions::windowHooks
