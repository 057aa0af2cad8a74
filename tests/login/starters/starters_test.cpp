/*
 * Runs the scenes that precede the login, namely the splash, the updater and the expansion check,
 * and judges them by their boxes, the scene that follows and the number of downloads the server
 * saw. Replies are bent with server.route, and an empty handler gives a path its usual reply back.
 * Tests that need the updater held in mid-transfer create a SilentContentNetwork and clear
 * waitsForWorkers before the launch, then close the network so that the download fails.
 */
#include "base/log.h"
#include "base/system/files.h"
#include "engine/platform/browser.h"
#include "engine/runtime/engine.h"
#include "engine/runtime/scenes.h"
#include "engine/ui/canvas/image.h"
#include "login/starters/updater_screen.h"
#include "resources/updates/expansion_platform.h"
#include "support/base/expected_error.h"
#include "support/game/journey.h"
#include "tests/login/starters/silent_content_network.h"

namespace legions {
namespace {

using localserver::HttpReply;

// The aliases ErrorQuestions and UpdaterScreenLimits reuse this fixture, so their tests are
// reported as suites of their own.
class Starters : public Journey {
protected:
    void waitForLogin() {
        waitUntil([] { return Scenes::current() == "login"; }, "the login scene");
    }

    // Stands for closing the client and opening it again. The data folder and the server's call
    // counts outlast it, and the tests on bundles and the expansion file build on that.
    void restart(const std::string& scene) {
        Engine::reset();
        launch(scene);
    }

    const std::string soundBundle = "assets_resources_sound_2d";
};

using ErrorQuestions = Starters;

TEST_F(ErrorQuestions, AskInTheUpdatersBoxWhileItAsksNothingAndTheDialogsDoNotExist) {
    // Held in an optional so that it can be destroyed in mid-test, which gives the address path
    // its usual reply back before the retry.
    std::optional<SilentContentNetwork> network(std::in_place, server);
    // Cleared before the launch: the stalled transfer keeps a worker busy, and frames that waited
    // for idle workers would stall with it.
    waitsForWorkers = false;
    launch("bundle_updater");
    setDebugBuild(true);
    waitAlongsideTransfers(*this, [&] { return network->asked(); }, "the content network's address");
    {
        const ExpectedError error("first");
        logError("first");
        waitForText(kErrorQuestion);
    }
    tapText("OK");
    waitUntil([&] { return !showsText(kErrorQuestion); }, "the question to go");
    {
        // This second question is left unanswered on purpose, so that the updater's own box has
        // something to replace.
        const ExpectedError error("second");
        logError("second");
        waitForText(kErrorQuestion);
    }

    network->close();
    waitAlongsideTransfers(*this, [&] { return showsText("The download failed"); }, "the failed download");
    EXPECT_FALSE(showsText(kErrorQuestion)) << "the updater's own question leads on, and takes the box";
    {
        const ExpectedError error("third");
        logError("third");
        // Two frames give the question a chance to appear, without which its absence below would
        // prove nothing.
        step(2);
    }
    EXPECT_TRUE(showsText("The download failed")) << "a question that leads on is never pushed aside";
    // Both lines must precede the tap on OK, because the retry asks for the address again and has
    // to be sent to the real bundles.
    network.reset();
    waitsForWorkers = true;
    tapText("OK");
    waitForText("must be downloaded");
    tapText("OK");
    waitForLogin();

    const ExpectedError error("in the login");
    logError("in the login");
    waitForText(kErrorQuestion);
}

TEST_F(ErrorQuestions, AreNotAskedOnTheScreenThatTheLoginIsAboutToReplace) {
    launch("bundle_updater");
    waitForText("must be downloaded");
    setDebugBuild(true);
    tapText("OK");
    // The moment between the OK and the login scene is recognised by the picture, whose alpha
    // drops to 0 when the screen is cleared.
    waitUntil(
        [&] {
            const Node* picture = find("rawImage");
            return picture && picture->get<Image>().color().a == 0;
        },
        "the screen to be cleared before the login");
    UpdaterScreen& screen = *UpdaterScreen::inst();
    // The screen object still exists here but takes no more boxes, and it says so by returning
    // false.
    EXPECT_FALSE(screen.showMessageBox("ui_failTips_disconnect", [] {}));
    EXPECT_FALSE(screen.showMessageBox_YN("Again?", [](bool) {}));
    {
        const ExpectedError error("late");
        logError("late");
        step();
        EXPECT_FALSE(showsText(kErrorQuestion));
    }
    waitForLogin();
    const ExpectedError error("in the login");
    logError("in the login");
    waitForText(kErrorQuestion);
}

TEST_F(Starters, TheSplashLeadsToTheLogin) {
    launch("splash");
    waitForText("LEGIONS");
    waitForLogin();
}

TEST_F(Starters, BundlesAreFetchedOnceAndAgainWhenDamaged) {
    launch("bundle_updater");
    waitForText("must be downloaded");
    tapText("OK");
    waitForLogin();
    restart("bundle_updater");
    waitForLogin();
    // One request after two starts: the second start used the stored bundle.
    EXPECT_EQ(server.httpCalls("/bundles/" + soundBundle).size(), 1u);

    // Spoils one stored file and leaves the others alone, so the next start should raise this
    // bundle's count from 1 to 2 while the other bundle stays at 1.
    writeFile(dataFolder() / "AssetBundles" / soundBundle, "damaged");
    restart("bundle_updater");
    waitForText("KB must be downloaded");
    tapText("OK");
    waitForLogin();
    EXPECT_EQ(server.httpCalls("/bundles/" + soundBundle).size(), 2u);
    EXPECT_EQ(server.httpCalls("/bundles/assets_resources_battleaudio").size(), 1u);
}

TEST_F(Starters, ThePicturesStayFromTheDownloadOnAndTheSpeedGoesWithIt) {
    launch("bundle_updater");
    waitForText("must be downloaded");
    EXPECT_FALSE(isShown("rawImage"));
    EXPECT_FALSE(isShown("downloadSpeedText"));
    tapText("OK");
    // This text marks the point where the download is over but the login has not yet come.
    waitUntil([&] { return textOf("task") == "Loading the assets…"; }, "the loading of the bundles");
    EXPECT_TRUE(isShown("rawImage"));
    EXPECT_FALSE(isShown("downloadSpeedText"));
    waitForLogin();
}

TEST_F(Starters, ABundleThatKeepsFailingEndsInABoxAfterFourPasses) {
    server.route("/bundles/" + soundBundle, HttpReply{"not what the manifest says"});
    launch("bundle_updater");
    tapText("OK");
    waitForText("The download failed");
    // Each pass asks for the bundle once, so four passes make four requests.
    EXPECT_EQ(server.httpCalls("/bundles/" + soundBundle).size(), 4u);
    // The good reply is back before OK is tapped, because OK starts the fetching again.
    server.route("/bundles/" + soundBundle, localserver::HttpHandler());
    tapText("OK");
    waitForText("must be downloaded");
    tapText("OK");
    waitForLogin();
}

TEST_F(Starters, AnOldClientIsSentOnlyToAWebAddress) {
    std::vector<std::string> opened;
    const auto browser = browserStandIn.fill([&](const std::string& address) { opened.push_back(address); });
    // The server's reason doubles as the address of the new client. Both values bring up the box
    // and end the game, but the first is no web address and must not reach the browser.
    for (const std::string reason : {"file:///etc/passwd", "https://example.org/new"}) {
        server.route("/entry_server/check_version_update",
                     HttpReply{R"({"result":"error","reason":")" + reason + "\"}"});
        restart("bundle_updater");
        waitForText("too old");
        tapText("OK");
        EXPECT_TRUE(Engine::quitRequested());
    }
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.org/new"});
}

TEST_F(Starters, TheExpansionFileIsFetchedAndThenAccepted) {
    // The digest is served with a line break added at its end, and the downloaded file must still
    // be accepted.
    server.route("/obb/1.obb.info",
                 HttpReply{readFile(packedContentFolder() / "network/obb/1.obb.info").value() + "\n"});
    launch("expansion_check");
    tapText("Yes");
    waitForText("start the game again");
    restart("expansion_check");
    waitForLogin();
}

TEST_F(Starters, OnlyAMissingDigestMeansThatTheBuildIsTooOld) {
    // There must be a file for the digest to be compared with; its content does not matter, since
    // neither reply below carries a digest. A 503 asks the player to try again, and a 404 means
    // the build is too old.
    writeFile(ExpansionPlatform::current().GetOBBFilePath(), "anything");
    server.route("/obb/1.obb.info", HttpReply{.status = 503});
    launch("expansion_check");
    waitForText("try again");
    server.route("/obb/1.obb.info", HttpReply{.status = 404});
    tapText("OK");
    waitForText("too old");
}

TEST_F(ErrorQuestions, WaitWhileTheUpdaterAsksYesOrNo) {
    SilentContentNetwork network(server);
    waitsForWorkers = false;
    launch("bundle_updater");
    setDebugBuild(true);
    waitAlongsideTransfers(*this, [&] { return network.asked(); }, "the content network's address");
    std::vector<bool> answers;
    const auto answer = [&](bool yes) { answers.push_back(yes); };
    // Asserted, not just expected, because the taps below need this box. The text also shows that
    // brackets and a percent sign appear as written.
    ASSERT_TRUE(UpdaterScreen::inst()->showMessageBox_YN("Carry on [at] 50%?", answer));
    waitForText("Carry on [at] 50%?");
    {
        const ExpectedError error("meanwhile");
        logError("meanwhile");
        step(2);
    }
    EXPECT_FALSE(showsText(kErrorQuestion));
    tapText("No");
    UpdaterScreen::inst()->showMessageBox_YN("Carry on?", answer);
    tapText("Yes");
    // One entry for each box, in the order of the taps, so an answer reported twice would show up
    // here as well.
    EXPECT_EQ(answers, (std::vector{false, true}));
    network.close();
    waitAlongsideTransfers(*this, [&] { return showsText("The download failed"); }, "the failed download");
}

using UpdaterScreenLimits = Starters;

TEST_F(UpdaterScreenLimits, TheBarTheSpeedAndThePicturesKeepWithinTheirBounds) {
    SilentContentNetwork network(server);
    waitsForWorkers = false;
    launch("bundle_updater");
    waitAlongsideTransfers(*this, [&] { return network.asked(); }, "the content network's address");
    UpdaterScreen& screen = *UpdaterScreen::inst();
    // Progress outside 0 to 1 is held at the nearer end: 1.37 fills the bar and reads 100%, and
    // -0.2 empties it.
    const struct {
        float progress;
        float fill;
        const char* text;
    } progresses[] = {{1.37f, 1, "100%"}, {-0.2f, 0, "0%"}, {0.25f, 0.25f, "25%"}};
    for (const auto& [progress, fill, text] : progresses) {
        screen.task_updateProgress(progress);
        EXPECT_EQ(find("task_progressImage")->get<Image>().fillAmount(), fill) << progress;
        EXPECT_EQ(textOf("task_progressText"), text) << progress;
    }

    screen.task_start_downloadAssetBundle();
    // Bytes and kilobytes are cut, not rounded: 1023.9 reads 1023B/s, and 1048575 / 1024 =
    // 1023.999 reads 1023KB/s. Megabytes are given with two decimals.
    const struct {
        float speed;
        const char* text;
    } speeds[] = {{1023.9f, "1023B/s"}, {1048575, "1023KB/s"}, {1.5f * 1048576, "1.50MB/s"}};
    for (const auto& [speed, text] : speeds) {
        // 3 << 19 is 1572864 bytes, or 1.50MB, and 1 << 21 is 2097152 bytes, or 2.00MB, as the
        // task text shows below.
        screen.task_updateDownload(3 << 19, 1 << 21, speed);
        EXPECT_EQ(textOf("downloadSpeedText"), text) << speed;
    }
    EXPECT_THAT(textOf("task"), testing::EndsWith(" 1.50MB/2.00MB"));

    EXPECT_FALSE(isShown("Arrow_Left")) << "the first picture";
    // Five taps lead from the first picture to the sixth, which is the last.
    for (int picture = 1; picture < 6; ++picture) tap("Arrow_Right");
    EXPECT_FALSE(isShown("Arrow_Right")) << "the last picture: the pictures do not wrap around";
    EXPECT_TRUE(isShown("Arrow_Left"));
    network.close();
    waitAlongsideTransfers(*this, [&] { return showsText("The download failed"); }, "the failed download");
}

}  // namespace
}  // namespace legions
