/*
 * Command lines, settings files and environment variables are fed to readLaunchOptions, and the
 * tests check the options that come out or the way the program would end. A false exitStatus means
 * that the program may start; a mistake makes it greater than zero, and asking for help sets it
 * too. Most tests write a file into the fixture's data folder first and then read, because a
 * settings.ini lying there is picked up without being named. Environment variables belong to the
 * whole process, so the tests that set one unset it again before they end.
 */
#include "app/launch_options.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/system/files.h"
#include "support/base/folders.h"
#include "support/db/battle_db.h"

namespace legions {
namespace {

class Launching : public testing::Test {
protected:
    // The program's name and the data folder go in front of the flags, as on a real command line.
    // Only pointers are stored, so the strings behind the flags must live until the call returns;
    // that is why callers keep paths in named strings.
    LaunchOptions read(std::vector<const char*> flags) {
        flags.insert(flags.begin(), {"legions", "--data", data.path().c_str()});
        return readLaunchOptions(static_cast<int>(flags.size()), flags.data());
    }

    TemporaryFolder data;
};

TEST_F(Launching, TheHelpNamesEveryScene) {
    testing::internal::CaptureStdout();
    EXPECT_TRUE(read({"--help"}).exitStatus);
    const std::string help = testing::internal::GetCapturedStdout();
    // The scenes are taken from the folder itself, so a new BattleED file there must turn up in
    // the help without a change here.
    for (const auto& entry :
         std::filesystem::directory_iterator(checkoutFolder() / "content/templates/battle_editor")) {
        const std::string scene = entry.path().stem().string();
        if (scene.starts_with("BattleED")) EXPECT_THAT(help, testing::HasSubstr(scene));
    }
}

TEST_F(Launching, FlagsWinOverTheSettingsFileInTheDataFolder) {
    writeFile(data.path() / "settings.ini",
              "entry-host=example.org\nentry-port=1\nchannel=none\ndebug=true\naccount=player\n");
    const LaunchOptions options = read({"--entry-port", "2"});
    EXPECT_FALSE(options.exitStatus);
    EXPECT_EQ(options.settings.entryHost, "example.org");
    EXPECT_EQ(options.settings.entryPort, 2);
    // Neither the file nor the flags name the log's host or port, so this line and the next check
    // the built-in values.
    EXPECT_EQ(options.settings.logAndFileHost, "");
    EXPECT_EQ(options.settings.logPort, 30003);
    EXPECT_EQ(options.platform.account, "player");
    EXPECT_EQ(options.settings.channel, cs_channel_type::none);
    EXPECT_EQ(options.settings.dataFolder, data.path());
    EXPECT_TRUE(options.debug);
}

TEST_F(Launching, TheBattleToolsTakeTheirServicesAndDatabaseFromASettingsFile) {
    writeFile(data.path() / "tools.ini",
              "entry-host=example.org\nbattle_check_host=10.0.0.9\npk_check_host=10.0.0.8\nbattle_db_host=10.0.0."
              "7\nbattle_db_port=3307\n"
              "battle_db_user=tools\nbattle_db_password=secret\nverify_cycles=2\n");
    const std::string file = (data.path() / "tools.ini").string();
    const LaunchOptions options = read({"--settings", file.c_str(), "--scene", "BattleED"});
    ASSERT_FALSE(options.exitStatus);
    EXPECT_EQ(options.tools.battle_check_host, "10.0.0.9");
    // The file gives the two check services a host but no port, so 30009 and 30019 are defaults,
    // while the database's 3307 comes from the file.
    EXPECT_EQ(options.tools.battle_check_port, 30009);
    EXPECT_EQ(options.tools.pk_check_host, "10.0.0.8");
    EXPECT_EQ(options.tools.pk_check_port, 30019);
    EXPECT_EQ(options.tools.battle_db_host, "10.0.0.7");
    EXPECT_EQ(options.tools.battle_db_port, 3307);
    EXPECT_EQ(options.tools.battle_db_user, "tools");
    EXPECT_EQ(options.tools.battle_db_password, "secret");
    EXPECT_EQ(options.tools.verify_cycles, 2);
    // This read does not name tools.ini, and a file of that name in the data folder is not picked
    // up by itself, so the database user stays empty.
    EXPECT_TRUE(read({"--entry-host", "example.org", "--scene", "BattleED"}).tools.battle_db_user.empty())
        << "nothing is built in, and the tools need no account";
}

TEST_F(Launching, TheSettingsThatTheBattleDatabaseWritesStartABattleTool) {
    const BattleDbServer db;
    const LaunchOptions options = read({"--settings", db.settingsFile().c_str(), "--scene", "BattleED"});
    EXPECT_FALSE(options.exitStatus);
    EXPECT_EQ(options.tools.battle_db_user, "tools");
}

TEST_F(Launching, ASettingsFileThatIsNamedButMissingIsMadeEmpty) {
    // The folder "fresh" does not exist either, so it has to be made along with the file.
    const std::filesystem::path file = data.path() / "fresh/settings.ini";
    const LaunchOptions options = read({"--settings", file.c_str(), "--entry-host", "example.org", "--account", "a"});
    EXPECT_FALSE(options.exitStatus);
    EXPECT_EQ(options.settings.entryPort, LaunchOptions().settings.entryPort);
    EXPECT_EQ(readFile(file), "");
}

/// A password is whatever its owner chose.
TEST_F(Launching, AValueKeepsItsHashesQuotesAndSpaces) {
    // A hash starts a comment only after a space that follows some value: ab#cd and a lone # are
    // kept whole, while "secret # the tools' own" is cut to secret. Quotes around a value are
    // taken off and protect what is inside, spaces and hashes alike.
    const std::pair<const char*, const char*> cases[] = {
        {"battle_db_password=ab#cd", "ab#cd"}, {"battle_db_password = \"a b #c;d,e\"", "a b #c;d,e"},
        {"battle_db_password='#x'", "#x"},     {"battle_db_password=secret # the tools' own", "secret"},
        {"battle_db_password=#", "#"},         {"battle_db_password=", ""},
    };
    for (const auto& [line, password] : cases) {
        // The tested line stands between comments of both kinds and a bare flag. That verbose is
        // still read afterwards shows that no quote or hash in the line swallowed what follows.
        writeFile(data.path() / "settings.ini", fmt::format("# the tools\n; and the client\n\n{}\nverbose\n", line));
        const LaunchOptions options = read({"--entry-host", "example.org", "--scene", "BattleED"});
        ASSERT_FALSE(options.exitStatus) << line;
        EXPECT_EQ(options.tools.battle_db_password, password) << line;
        EXPECT_TRUE(options.verbose) << line;
    }
}

TEST_F(Launching, AMistakeEndsTheProgramWithAFailure) {
    // These flags go with every read, so a failure below comes from the mistake under test and not
    // from a missing server or account; the read without a mistake confirms it.
    const std::vector<const char*> whoAndWhere = {"--entry-host", "example.org", "--account", "player"};
    const auto readWith = [&](std::vector<const char*> flags) {
        flags.insert(flags.end(), whoAndWhere.begin(), whoAndWhere.end());
        return read(flags);
    };
    EXPECT_FALSE(readWith({}).exitStatus);
    EXPECT_GT(readWith({"--entry-port", "70000"}).exitStatus, 0);
    EXPECT_GT(readWith({"--channel", "moon"}).exitStatus, 0);
    writeFile(data.path() / "plain", "");
    const std::string beneathAFile = (data.path() / "plain/settings.ini").string();
    EXPECT_GT(readWith({"--settings", beneathAFile.c_str()}).exitStatus, 0) << "a file that cannot be made";
    // Each pass overwrites the file, so one mistake is tried at a time: an unknown key, a section
    // heading, a missing key and a number with something after it.
    for (const char* line : {"entry-hots=example.org", "[servers]", "=example.org", "entry-port=1 x"}) {
        writeFile(data.path() / "settings.ini", fmt::format("{}\n", line));
        EXPECT_GT(readWith({}).exitStatus, 0) << line;
    }
}

/// A build names no server and no account of its own; the local server tells its address through the environment.
TEST_F(Launching, WithoutAServerOrAnAccountTheProgramSaysWhatIsMissing) {
    const std::pair<std::vector<const char*>, const char*> cases[] = {
        {{"--account", "player"}, "There is no server to connect to: name the entry server with --entry-host"},
        {{"--entry-host", "example.org"}, "There is no account to log in with: name it with --account"}};
    for (const auto& [flags, message] : cases) {
        testing::internal::CaptureStderr();
        EXPECT_GT(read(flags).exitStatus, 0);
        EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr(message)) << flags.front();
    }

    EXPECT_FALSE(read({"--entry-host", "example.org", "--channel", "none"}).exitStatus) << "the account is typed in";
    setenv("LEGIONS_ENTRY_HOST", "127.0.0.1", 1);
    const LaunchOptions told = read({"--account", "player"});
    unsetenv("LEGIONS_ENTRY_HOST");
    EXPECT_FALSE(told.exitStatus);
    EXPECT_EQ(told.settings.entryHost, "127.0.0.1");
}

/// An empty data folder is no folder: the usual one takes its place, with the settings file in it, and nothing is
/// read from or written to the folder that the program was started from.
TEST_F(Launching, AnEmptyDataFolderIsTheUsualOne) {
    const std::filesystem::path usual = data.path() / "legions";
    writeFile(usual / "settings.ini", "entry-host=example.org\naccount=player\n");
    writeFile(data.path() / "elsewhere/settings.ini", "data=\n");
    const std::string emptied = (data.path() / "elsewhere/settings.ini").string();
    setenv("XDG_DATA_HOME", data.path().c_str(), 1);
    // These command lines skip read(), which would put a filled --data in front. The first names
    // no server or account, so it can succeed only by reading the settings file in the usual
    // folder.
    const std::pair<std::vector<const char*>, const char*> cases[] = {
        {{"legions", "--data", ""}, "an empty flag"},
        {{"legions", "--settings", emptied.c_str(), "--entry-host", "example.org", "--account", "a"},
         "an empty line of a settings file"},
    };
    for (const auto& [flags, what] : cases) {
        const LaunchOptions options = readLaunchOptions(static_cast<int>(flags.size()), flags.data());
        EXPECT_FALSE(options.exitStatus) << what;
        EXPECT_EQ(options.settings.dataFolder, usual) << what;
        EXPECT_EQ(options.settings.entryHost, "example.org") << what;
    }
    unsetenv("XDG_DATA_HOME");
}

}  // namespace
}  // namespace legions
