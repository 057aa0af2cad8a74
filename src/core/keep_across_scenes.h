#pragma once

#include "engine/object/component.h"

namespace legions {

/// Keeps its node across scene loads, until a new login destroys it.
class KeepAcrossScenes final : public Component {
    void onCreate() override;
    void onDestroy() override;
};

}  // namespace legions
