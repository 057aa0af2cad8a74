#pragma once

#include "base/events/hook.h"

/// What the first scene needs of the platform SDK's bridge, which fills these.
namespace legions::StarterHooks {

/// Makes the receiver of the SDK's messages, and has the SDK start and tell the device's id.
inline constinit Hook<void()> startPlatform;

}  // namespace legions::StarterHooks
