#pragma once

#include "engine/object/component.h"

namespace legions {

/// On an alliance's window: closes every window once the player's alliance ends, unless a battle runs when it has done
/// so already.
class UI_Alliance_Destroy_Event final : public Component {
public:
    void describe(Fields&) override {}

private:
    void onCreate() override;
    void onEnable() override;
    void eventAllianceDestroy();

    bool isOnClose = false;
};

}  // namespace legions
