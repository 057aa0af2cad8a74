#pragma once

#include "protocol/messages/rewards.h"

namespace legions {

/// A tab of "UI_GeneralRecycle" that recycles something. The window calls these for the tab that is shown.
class IGeneralRecyclePage {
public:
    virtual ~IGeneralRecyclePage() = default;

    /// The tab was chosen: the selection starts empty.
    virtual void Switch() = 0;
    /// Selects what the switches of the settings choose, in place of what was selected.
    virtual void AutoChoice() = 0;
    /// Sends the request for what is selected; the loot shows when it is answered.
    virtual void Recycle() = 0;
    virtual void OpenSettings() = 0;
    /// What the selection would give, as the tables tell.
    virtual cs_rewards PreviewRewards() = 0;
    virtual bool CanRecycle() = 0;
};

}  // namespace legions
