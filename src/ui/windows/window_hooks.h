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
inline constinit Hook<GroupChatPanel*()> groupChat;

/// Starts a forced guide, which reports the scene event finished when it ends.
inline constinit Hook<void(const std::string& sequence)> startForceGuide;
inline constinit Hook<bool()> isForceGuiding;

/// The town scene has been made and is about to be shown: the moment to queue its first events.
inline constinit Hook<void()> townSceneCreated;

/// The first step of the full reset, which comes also while there is no window manager.
inline constinit Hook<void()> resetSharing;

/// The full reset has closed all windows and dialogs; features stop and hide what they show outside of those.
inline constinit Hook<void()> reset;

}  // namespace legions::windowHooks
