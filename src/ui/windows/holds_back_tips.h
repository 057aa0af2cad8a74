#pragma once

#include "engine/object/component.h"

namespace legions {

/// Marks a display that asks for the player's whole attention, as a battle's result or the rewards just gained: while
/// one is shown, the tips that come and fade by themselves wait unseen, so that their words do not lie over its own.
class HoldsBackTips final : public Component {
public:
    /// Whether a node that holds back the tips is shown.
    static bool anyShown();

private:
    void onEnable() override;
    void onDisable() override;
};

}  // namespace legions
