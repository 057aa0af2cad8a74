#pragma once

#include "ui/windows/ui_scene.h"

namespace legions {

/// Whether some feature has said what events of this type do.
bool hasSceneEventAction(UIScene::EventType type);

/// Logs an error for each type to which a second feature has tried to give an action: one type has one action.
void reportSceneEventActionClashes();

}  // namespace legions
