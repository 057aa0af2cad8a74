#pragma once

#include <optional>

#include "battle_editor/tool_settings.h"
#include "core/config/client_settings.h"
#include "platform/sdk/desktop_platform.h"

namespace legions {

struct LaunchOptions {
    ClientSettings settings;
    DesktopPlatform platform;
    BattleToolSettings tools;
    bool debug = false;
    bool verbose = false;
    bool offscreen = false;
    int width = 1136;
    int height = 640;
    /// 0 runs until the player quits.
    int frames = 0;
    std::filesystem::path screenshot;
    /// A developer's script of taps and waits, played through the input; see `TapScript`.
    std::filesystem::path taps;
    /// Print the hooks that nothing in the client fills, and quit.
    bool unfilledHooks = false;

    /// Set when the program is to end at once: after `--help`, or a mistake that has been printed.
    std::optional<int> exitStatus;
};

/// Flags come first, then the settings file, then the environment, then the defaults. The file is "settings.ini" in
/// the data folder unless `--settings` names another, which is made empty when it is missing; how it is read is told
/// in `settingsFileFormat`. The entry host and the account have no defaults: the program ends with an error without
/// them.
LaunchOptions readLaunchOptions(int argc, const char* const* argv);

}  // namespace legions
