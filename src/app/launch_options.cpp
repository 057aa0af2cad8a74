/*
 * Turns the command line, the environment and the settings file into one LaunchOptions, parsing
 * the arguments twice with CLI11. A first, lenient parse finds just the data folder and the
 * settings file, because the full parser has to be told where its file is before it starts. The
 * full parser then binds its options to fields of the result through the describe functions, so
 * that parsing fills the struct in place. Help requests, mistakes and failed checks afterwards
 * arrive as the same kind of exception and become an exit status, which the caller must look at
 * before it uses the other fields.
 */
#include "app/launch_options.h"

#include <CLI/CLI.hpp>

#include "app/settings_file.h"
#include "base/system/files.h"

namespace legions {
namespace {

// What the early parse finds. `file` stays empty unless --settings is given, and makeIfMissing
// then leaves the disk alone.
struct SettingsPlace {
    std::filesystem::path dataFolder;
    std::filesystem::path file;
};

/// The settings file lies in the data folder, so that the flags that name them are read ahead of the others. A data
/// folder given empty is the usual one, as none given is.
SettingsPlace settingsPlaceIn(int argc, const char* const* argv) {
    SettingsPlace place;
    CLI::App early;
    // Removes the built-in help flag, so that --help is left to the full parser. Otherwise it
    // would end the early parse, before any option has been described for the help text.
    early.set_help_flag();
    // Lets unknown arguments pass. Just two options are declared here, so "--width 800" would
    // otherwise be refused before the full parser sees it.
    early.allow_extras();
    early.add_option("--data", place.dataFolder);
    early.add_option("--settings", place.file);
    // A mistake here, such as --data without a value, throws a CLI::ParseError. The call stands
    // inside the try of readLaunchOptions, which reports it like a mistake in the full parse.
    early.parse(argc, argv);
    if (place.dataFolder.empty()) place.dataFolder = ClientSettings::usualDataFolder();
    return place;
}

/// A fresh data folder has no settings yet: a file that is named but missing starts empty, ready to be filled in.
/// What cannot be made is refused as a missing file.
void makeIfMissing(const std::filesystem::path& file) {
    // With an error code, `exists` does not throw: it gives false when the path cannot be looked
    // at, and the write is then tried all the same.
    std::error_code ignored;
    if (file.empty() || std::filesystem::exists(file, ignored)) return;
    try {
        writeFile(file, "");
    } catch (const std::exception&) {
    }
}

// CLI11 keeps references to the fields and writes to them during the parse, so `settings` must
// outlive `app`'s parsing. The same holds for the other describe functions.
void describeServers(CLI::App& app, ClientSettings& settings) {
    // Both ends are included: 1 and 65535 pass, 0 and 65536 are refused.
    const CLI::Range port(1, 65535);
    // The option defaults touch only options added later. The group therefore covers the options
    // below and lasts until another describe function names its own, which is why describeClient,
    // called first, stays in the standard group.
    app.option_defaults()->group("Servers");
    app.add_option("--entry-host", settings.entryHost, "Host of the entry server")->envname("LEGIONS_ENTRY_HOST");
    app.add_option("--entry-port", settings.entryPort, "Its port")->check(port)->envname("LEGIONS_ENTRY_PORT");
    app.add_option("--log-host", settings.logAndFileHost, "Host of the log and file servers; by default the entry host")
        ->envname("LEGIONS_LOG_HOST");
    app.add_option("--log-port", settings.logPort, "Port of the log server")->check(port)->envname("LEGIONS_LOG_PORT");
    app.add_option("--file-port", settings.filePort, "Port of the file server")
        ->check(port)
        ->envname("LEGIONS_FILE_PORT");
    app.add_option("--expansion-server", settings.expansionServer,
                   "Address of the expansion-file server; by default the entry server");
    app.add_option("--beacon-host", settings.beaconHost, "Host of the statistics beacon; by default the log server");
    app.add_option("--beacon-action", settings.beaconAction, "Name of the beacon's log");
    app.add_option("--app-id", settings.appId, "Application id in the statistics log");
    app.add_option("--probe-host", settings.addressProbeHost,
                   "A public name that tells IPv6 networks; by default none");
}

void describePlatform(CLI::App& app, DesktopPlatform& platform) {
    using enum DesktopPlatform::Payment;
    // The words are turned into enum values while parsing: "--payment cancel" stores IsCancelled.
    // A text that is neither a word of the map nor one of its values is an error. The option text
    // replaces the long list that CLI11 would print in the help.
    const std::map<std::string, DesktopPlatform::Payment> payments = {
        {"success", Succeeds}, {"cancel", IsCancelled}, {"fail", Fails}};
    app.option_defaults()->group("Platform");
    app.add_option("--account", platform.account, "The account that logs in");
    app.add_option("--payment", platform.payment, "How every payment ends")
        ->transform(CLI::CheckedTransformer(payments))
        ->option_text("success|cancel|fail");
    app.add_option("--photo", platform.photo, "The picture that is picked as a portrait; by default a sample");
}

void describeTools(CLI::App& app, BattleToolSettings& tools) {
    const CLI::Range port(1, 65535);
    app.option_defaults()->group("Battle tools");
    app.add_option("--battle_check_host", tools.battle_check_host, "Host of the battle editor's check service")
        ->envname("LEGIONS_BATTLE_CHECK_HOST");
    app.add_option("--battle_check_port", tools.battle_check_port, "Its port")
        ->check(port)
        ->envname("LEGIONS_BATTLE_CHECK_PORT");
    app.add_option("--pk_check_host", tools.pk_check_host,
                   "Host of the check service of the duel test that a server asks for; without it the test is ignored");
    app.add_option("--pk_check_port", tools.pk_check_port, "Its port")->check(port)->envname("LEGIONS_PK_CHECK_PORT");
    app.add_option("--battle_db_host", tools.battle_db_host, "Host of the battle tools' database");
    app.add_option("--battle_db_port", tools.battle_db_port, "Its port")->check(port);
    app.add_option("--battle_db_user", tools.battle_db_user, "Its user; without one the tools store and read nothing");
    app.add_option("--battle_db_password", tools.battle_db_password, "The user's password");
    app.add_option("--row_id", tools.row_id,
                   "The row that BattleED_ErrorLog and BattleED_ErrorsValidity read, in place of their scene's own");
    app.add_option("--setup_file", tools.setup_file,
                   "The name of the stored replay and dumped setup that BattleED and BattleED_PlayReplay use, in the "
                   "data folder's battle_error, in place of their scene's own");
    // 0 is accepted; a negative count is refused during the parse.
    app.add_option("--verify_cycles", tools.verify_cycles,
                   "The battle editor verifies so many cycles as soon as it starts")
        ->check(CLI::NonNegativeNumber);
}

void describeClient(CLI::App& app, LaunchOptions& options) {
    std::map<std::string, cs_channel_type> channels;
    // The names come from the enum itself, so that a channel added there can be chosen here
    // without another list to keep in step.
    for (const cs_channel_type channel : enumValues<cs_channel_type>()) channels[enumName(channel)] = channel;
    const CLI::Range pixels(64, 16384);

    // Declared again although the early parse has read it, since the full parser would refuse an
    // unknown flag. The settings file can also set it, when the flag is not given; by then the
    // file itself has already been looked for in the folder that the early parse found.
    app.add_option("--data", options.settings.dataFolder, "Folder of preferences, downloads and caches");
    app.add_option("--scene", options.settings.starterScene,
                   "The scene to start with: splash, bundle_updater or expansion_check; or a battle tool's: "
                   "BattleED, BattleED_ErrorLog, BattleED_ErrorsValidity or BattleED_PlayReplay");
    app.add_option("--channel", options.settings.channel, "Sales channel; \"none\" has no platform SDK")
        ->transform(CLI::CheckedTransformer(channels))
        ->option_text("NAME=qor");
    app.add_flag("--debug", options.debug, "Developers' logs, tools and error boxes");
    app.add_flag("--verbose", options.verbose, "Print all of the log, not only warnings and errors");
    app.add_option("--width", options.width, "Width of the window")->check(pixels);
    app.add_option("--height", options.height, "Its height")->check(pixels);
    app.add_flag("--offscreen", options.offscreen, "Draw without a display, and play no sound");
    app.add_option("--frames", options.frames, "Quit after so many frames")->check(CLI::NonNegativeNumber);
    app.add_option("--screenshot", options.screenshot, "Save the last frame as this PNG file");
    app.add_option("--taps", options.taps,
                   "Play the taps and waits of this script, then quit; a step that waits in vain is an error");
    app.add_flag("--unfilled-hooks", options.unfilledHooks, "Print the hooks that nothing fills, and quit");
}

/// What no build can know for its player.
void requireWhoAndWhere(const LaunchOptions& options) {
    // Checked after the parse, when the fields hold their final values, whether from a flag, the
    // file or the environment. A ValidationError is a ParseError, so it is printed and given an
    // exit status like any other mistake.
    if (options.settings.entryHost.empty()) {
        throw CLI::ValidationError("--entry-host",
                                   "There is no server to connect to: name the entry server with --entry-host, or as "
                                   "entry-host in the settings file");
    }
    // Without the platform's SDK, the account is typed in. The battle tools log nobody in.
    if (options.platform.account.empty() && options.settings.channel != cs_channel_type::none &&
        !isBattleToolScene(options.settings.starterScene)) {
        throw CLI::ValidationError(
            "--account",
            "There is no account to log in with: name it with --account, or as account in the settings file");
    }
}

}  // namespace

LaunchOptions readLaunchOptions(int argc, const char* const* argv) {
    LaunchOptions options;
    CLI::App app("Legions, the client. Every option can also stand in the settings file, as name=value.", "legions");
    try {
        const SettingsPlace place = settingsPlaceIn(argc, argv);
        // Set before the options are described: the settings path below is built from it, and
        // --data captures it as the default that the help shows.
        options.settings.dataFolder = place.dataFolder;
        // Must come before the full parse, where a settings file named by a flag but missing is an
        // error. The usual settings.ini is not made here, and CLI11 passes over it when it is
        // absent.
        makeIfMissing(place.file);
        // Applies to options added from here on, so it has to precede the describe functions; the
        // help then shows the fields' present values as defaults.
        app.option_defaults()->always_capture_default();
        app.config_formatter(settingsFileFormat());
        app.set_config("--settings", (options.settings.dataFolder / "settings.ini").string(),
                       "The settings file; one that is named and missing is made, empty");
        // A name in the file that matches no option is an error rather than being skipped, so that
        // a misspelt setting is noticed.
        app.allow_config_extras(CLI::config_extras_mode::error);
        describeClient(app, options);
        describePlatform(app, options.platform);
        describeServers(app, options.settings);
        describeTools(app, options.tools);
        app.parse(argc, argv);
        // A settings file's empty `data` means the usual folder too.
        options.settings.dataFolder = options.settings.dataFolderInUse();
        // Listing the hooks connects to nothing and logs nobody in, so it needs neither a host nor
        // an account.
        if (!options.unfilledHooks) requireWhoAndWhere(options);
    } catch (const CLI::ParseError& ending) {
        // Prints the help or the error message and gives the matching status: 0 for help, another
        // number for a mistake. The options may be only partly filled at this point.
        options.exitStatus = app.exit(ending);
    }
    return options;
}

}  // namespace legions
