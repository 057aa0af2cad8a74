#include "battle_editor/tool_settings.h"

namespace legions {

BattleToolSettings& BattleToolSettings::current() {
    static BattleToolSettings settings;
    return settings;
}

bool isBattleToolScene(const std::string& scene) {
    return scene.starts_with("BattleED");
}

}  // namespace legions
