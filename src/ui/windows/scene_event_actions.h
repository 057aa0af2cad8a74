#pragma once

#include "ui/windows/ui_scene.h"

namespace legions {

/// Whether some feature has said what events of this type do.
bool hasSceneEventAction(UIScene::EventType type);

}  // namespace legions
