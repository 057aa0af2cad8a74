#pragma once

#include <optional>

#include "base/events/hook.h"
#include "ui/windows/open_data.h"

namespace legions::StoryHooks {

/// The limited-time offer that the guide's last task has brought, to be shown after a rewarded story battle.
inline constinit Hook<std::optional<OpenWindowParam>()> limitedTimeOffer;

}  // namespace legions::StoryHooks
