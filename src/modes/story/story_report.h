#pragma once

#include <optional>
#include <string>

#include "base/events/hook.h"
#include "ui/windows/open_data.h"

namespace legions {

/// The current player's preference that the lesson after the narrow road's battle sets: 0 before it, 1 when it
/// sent the player off to rearrange the line-up, 2 when it advised growing stronger or the rearranging is done.
std::string Battle10014GuideKey();

}  // namespace legions

namespace legions::StoryHooks {

/// The limited-time offer that the guide's last task has brought, to be shown after a rewarded story battle.
LEGIONS_HOOK(limitedTimeOffer, std::optional<OpenWindowParam>());

/// The window that tells of a merchant who has come to town and of whom the player has not been told, to be opened
/// there after a won story battle; none when no merchant has come.
LEGIONS_HOOK(merchantNotice, std::optional<OpenWindowParam>());

}  // namespace legions::StoryHooks
