/*
 * Runs the client from its options to its exit status. Runs that only print something return
 * before any service is set up. Otherwise the services are prepared, the starter scene plays until
 * the display loop ends, and both a normal end and an exception lead to the same shutdown.
 */
#include "app/launch_options.h"
#include "app/scripted_run.h"
#include "base/events/hook.h"
#include "base/log.h"
#include "core/game_mgr.h"
#include "core/util/workers.h"
#include "engine/audio/sound_device.h"
#include "engine/platform/display.h"
#include "engine/runtime/engine.h"
#include "engine/runtime/scenes.h"
#include "engine/services/preferences.h"
#include "flow/damaged_install.h"

namespace {

using namespace legions;

/// Time for the last error reports to leave.
constexpr std::chrono::seconds kWorkerGrace(2);

void prepare(const LaunchOptions& options) {
    setDebugBuild(options.debug);
    setConsoleLogLevel(options.debug || options.verbose ? LogLevel::Info : LogLevel::Warning);
    ClientSettings::current() = options.settings;
    DesktopPlatform::current() = options.platform;
    BattleToolSettings::current() = options.tools;
    // The folder must exist before the preferences are opened in it. One that is already there is
    // no error; one that cannot be made throws, and main logs the failure.
    std::filesystem::create_directories(options.settings.dataFolder);
    Preferences::open(options.settings.dataFolder);
    GameMgr::setMainThreadId();
    Display::open({.mode = options.offscreen ? DisplayOptions::Mode::Offscreen : DisplayOptions::Mode::Window,
                   .size = {options.width, options.height}});
}

void play(const LaunchOptions& options) {
    // Reads the script before the scene loads, so that an unreadable one fails early. Without
    // --taps the run only counts frames.
    ScriptedRun run(options.taps.empty() ? std::nullopt : std::optional(TapScript::read(options.taps)), options.frames);
    Scenes::loadNow(options.settings.starterScene);
    const auto saveLastFrame = [&] {
        if (!options.screenshot.empty()) Display::saveScreenshot(options.screenshot);
    };
    try {
        Display::run([&run] { run.beforeFrame(); });
        // Inside the try, because it throws for an unfinished script and the last frame is then
        // still saved.
        run.afterLastFrame();
    } catch (...) {
        // What the screen showed when a script failed tells why.
        saveLastFrame();
        throw;
    }
    saveLastFrame();
}

}  // namespace

int main(int argc, char** argv) {
    const LaunchOptions options = readLaunchOptions(argc, argv);
    if (options.exitStatus) return *options.exitStatus;
    if (options.unfilledHooks) {
        std::fputs(HookListing::unfilled().c_str(), stdout);
        return EXIT_SUCCESS;
    }

    int status = EXIT_SUCCESS;
    // Declared outside the try, so that the device lives on while the engine shuts down. It stays
    // empty when offscreen.
    std::optional<SoundDevice> sound;
    try {
        prepare(options);
        if (!options.offscreen) sound.emplace();
        play(options);
        if (installIsDamaged()) status = EXIT_FAILURE;
    } catch (const std::exception& failure) {
        logError("{}", failure.what());
        status = EXIT_FAILURE;
    }
    Engine::shutDown();
    // A worker that hangs on the network must not meet the program's static objects being destroyed.
    if (!Workers::waitUntilIdle(kWorkerGrace)) std::_Exit(status);
    return status;
}
