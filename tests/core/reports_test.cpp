/*
 * Checks what leaves the client when something is logged: error reports posted to the log server,
 * and statistics sent to the beacon or appended to a local file. Each test logs something, runs
 * frames so that it is sent, and then reads the body the test server received or the lines of
 * log.txt. Hooks stand in for the battle data and the error box, and ExpectedError announces the
 * errors a test logs on purpose.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "base/system/files.h"
#include "base/text/strings.h"
#include "core/reports/client_log.h"
#include "core/reports/report_manager.h"
#include "core/util/workers.h"
#include "support/base/expected_error.h"
#include "support/session/client_rig.h"

namespace legions {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

class Reports : public testing::Test, public ClientRig {
protected:
    Reports() { openSession("veteran"); }

    // Frames have to run before the server is asked, since a logged error is sent from the frame
    // loop. The list holds the reports since the session was opened, not just the newest.
    std::vector<localserver::HttpCall> posted() {
        runFrames();
        return server.httpCalls("/log_server/report");
    }
};

TEST_F(Reports, AnErrorIsPostedWithEveryFieldEscaped) {
    const ExpectedError error("a&b");
    // The two bytes FF FF are "//8=" in Base64, which is escaped to %2F%2F8%3D at the end of the
    // body. The filling is held in a variable because the hook is filled for as long as that
    // object lives.
    const auto battle = ReportHooks::currentBattleField.fill([] { return Bytes{0xFF, 0xFF}; });
    // Exactly one report is expected below, so this also shows that a warning is not posted.
    logWarning("only a warning");
    logError("a&b=c");
    const auto reports = posted();
    ASSERT_EQ(reports.size(), 1);
    EXPECT_EQ(reports[0].headers.at("content-type"), "application/x-www-from-data");
    EXPECT_THAT(reports[0].body,
                AllOf(testing::StartsWith("version=0.9.1&platform="), HasSubstr("&message=a%26b%3Dc&"),
                      HasSubstr(fmt::format("&playerId={}&serverIP=127.0.0.1%3A", server.player().state.player_id)),
                      testing::EndsWith("&bf_info=%2F%2F8%3D"), Not(HasSubstr(" "))));
    // An unescaped & inside a value would raise the count: the message a&b=c alone would make it
    // 27.
    EXPECT_EQ(split(reports[0].body, '&').size(), 26);
}

TEST_F(Reports, TheDeviceIsDescribedFieldByField) {
    const ExpectedError error("described");
    logError("described");
    const auto reports = posted();
    ASSERT_EQ(reports.size(), 1);
    std::map<std::string, std::string> fields;
    for (const std::string& field : split(reports[0].body, '&')) {
        // The first equals sign is the separator, as those inside values are escaped.
        const std::size_t equals = field.find('=');
        fields[field.substr(0, equals)] = field.substr(equals + 1);
    }
    EXPECT_FALSE(fields.at("processorType").empty());
    // Catches one value being written into both fields.
    EXPECT_NE(fields.at("processorType"), fields.at("deviceName"));
    EXPECT_FALSE(fields.at("operatingSystem").empty());
}

TEST_F(Reports, AWorkersErrorLeavesTheMainThreadsDataAlone) {
    const ExpectedError error("far away");
    // Throws if it is asked: a report about a worker's error must be built without reading battle
    // data, so bf_info stays empty and the level name says that it was a worker thread.
    const auto battle = ReportHooks::currentBattleField.fill([]() -> Bytes { throw std::logic_error("asked"); });
    Workers::run([] { logError("far away"); });
    EXPECT_THAT(posted().at(0).body, testing::EndsWith("loadedLevelName=unknown%28worker%20thread%29&bf_info="));
}

TEST_F(Reports, StopAtFiftyWhileTheDebugBoxGoesOn) {
    const ExpectedError error("again");
    int boxes = 0;
    std::function<void()> close;
    const auto box = ReportHooks::showErrorBox.fill([&](const std::string&, std::function<void()> closed) {
        close = std::move(closed);
        // Returns true to say that the box was shown; the closed callback is kept so that the test
        // decides when the player closes it.
        return ++boxes > 0;
    });
    setDebugBuild(true);
    // One error goes out per frame, 51 in all, which is one more than the limit. The box from the
    // first is still open, so the others open none.
    for (int i = 0; i < 51; ++i) {
        logError("again");
        runFrames();
    }
    EXPECT_EQ(boxes, 1);
    // Once the box is closed, the 52nd error opens a second one although it is no longer posted:
    // posting has a limit, the box does not share it.
    close();
    logError("again");
    EXPECT_EQ(posted().size(), 50);
    EXPECT_EQ(boxes, 2);
}

TEST_F(Reports, ABrokenAssetNamesTheLastThreeLoads) {
    ReportManager& manager = *ReportManager::inst();
    const auto first = manager.assetBundleAccessed("b", "one", "Load");
    manager.assetBundleAccessed_finished(manager.assetBundleAccessed("b", "two", "Load"));
    manager.assetBundleAccessed("b", "three", "Load");
    manager.assetBundleAccessed("b", "four", "Load");
    // The load of "one" has already been pushed out by "four". Finishing it late must not mark a
    // newer load as finished, so "four" still reads False.
    manager.assetBundleAccessed_finished(first);
    // The text starts with a line break, hence the empty first part. Loads follow from newest to
    // oldest, numbered 2 down to 0, and the oldest one kept is "two", which did finish.
    EXPECT_THAT(split(manager.getAssetBundleAccessInfo(), '\n'),
                testing::ElementsAre("", AllOf(HasSubstr("2 bundleName: b, assetName: four"), HasSubstr("False")),
                                     HasSubstr("three"), AllOf(HasSubstr("0 bundleName"), HasSubstr("True"))));

    const ExpectedError error("A scripted object");
    logError("A scripted object is broken");
    EXPECT_THAT(posted().at(0).body, AllOf(HasSubstr("Last%20showloading"), HasSubstr("four")));
}

TEST_F(Reports, StatisticsGoToTheBeaconAndTheDataFolder) {
    ReportManager::Report_click_log();
    runFrames();
    EXPECT_THAT(server.httpCalls("/bilog/1.jpg").at(0).body, testing::StartsWith("eyJ0ZCI6")) << "Base64 of {\"td\":";

    // The quote and the brace in the user id would break the line if they were copied into the
    // JSON unescaped.
    ClientLog::log("step", "u\"}", "1", 3);
    ClientLog::login_log("login", "u", "1", 4, "account", 9);
    const auto lines = splitWords(readFile(dataFolder() / "log.txt").value(), "\n");
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(nlohmann::json::parse(lines[0])["userid"], "u\"}");
    EXPECT_EQ(nlohmann::json::parse(lines[1])["properties"]["serverid"], "9");
}

TEST_F(Reports, AStatisticsLineCutByAKillIsDroppedBeforeTheNext) {
    ClientLog::log("first", "u", "1", 1);
    const std::string whole = readFile(dataFolder() / "log.txt").value();
    // The added piece has no closing brace and no line break, as when the process ends in the
    // middle of a write. The next log call must remove it, or its own line would be glued to the
    // broken one.
    writeFile(dataFolder() / "log.txt", whole + R"({"userid":"u","logname":"cu)");
    ClientLog::log("second", "u", "1", 2);
    const auto lines = splitWords(readFile(dataFolder() / "log.txt").value(), "\n");
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(nlohmann::json::parse(lines[0])["logname"], "first");
    EXPECT_EQ(nlohmann::json::parse(lines[1])["logname"], "second");
}

}  // namespace
}  // namespace legions
