/*
 * Hands out one shared settings object, built on the first call.
 */
#include "battle/editor/tool_settings.h"

namespace legions {

BattleToolSettings& BattleToolSettings::current() {
    static BattleToolSettings settings;
    return settings;
}

}  // namespace legions
