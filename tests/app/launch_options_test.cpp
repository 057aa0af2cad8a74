#include "app/launch_options.h"

#include <gtest/gtest.h>

#include "base/system/files.h"
#include "support/base/folders.h"

namespace legions {
namespace {

class Launching : public testing::Test {
protected:
    LaunchOptions read(std::vector<const char*> flags) {
        flags.insert(flags.begin(), {"legions", "--data", data.path().c_str()});
        return readLaunchOptions(static_cast<int>(flags.size()), flags.data());
    }

    TemporaryFolder data;
};

TEST_F(Launching, FlagsWinOverTheSettingsFileInTheDataFolder) {
    writeFile(data.path() / "settings.ini", "entry-host=example.org\nentry-port=1\nchannel=none\ndebug=true\n");
    const LaunchOptions options = read({"--entry-port", "2"});
    EXPECT_FALSE(options.exitStatus);
    EXPECT_EQ(options.settings.entryHost, "example.org");
    EXPECT_EQ(options.settings.entryPort, 2);
    EXPECT_EQ(options.settings.logAndFileHost, "127.0.0.1");
    EXPECT_EQ(options.settings.channel, cs_channel_type::none);
    EXPECT_EQ(options.settings.dataFolder, data.path());
    EXPECT_TRUE(options.debug);
}

TEST_F(Launching, AMistakeEndsTheProgramWithAFailure) {
    EXPECT_GT(read({"--entry-port", "70000"}).exitStatus, 0);
    EXPECT_GT(read({"--channel", "moon"}).exitStatus, 0);
    EXPECT_GT(read({"--settings", "/nowhere.ini"}).exitStatus, 0);
    writeFile(data.path() / "settings.ini", "entry-hots=example.org\n");
    EXPECT_GT(read({}).exitStatus, 0);
}

}  // namespace
}  // namespace legions
