#include "base/system/files.h"
#include "engine/platform/browser.h"
#include "engine/runtime/engine.h"
#include "engine/runtime/scenes.h"
#include "resources/updates/expansion_platform.h"
#include "support/game/journey.h"

namespace legions {
namespace {

using localserver::HttpReply;

class Starters : public Journey {
protected:
    void waitForLogin() {
        waitUntil([] { return Scenes::current() == "login"; }, "the login scene");
    }

    void restart(const std::string& scene) {
        Engine::reset();
        launch(scene);
    }

    const std::string soundBundle = "assets_resources_sound_2d";
};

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
    EXPECT_EQ(server.httpCalls("/bundles/" + soundBundle).size(), 1u);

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
    EXPECT_EQ(server.httpCalls("/bundles/" + soundBundle).size(), 4u);
    server.route("/bundles/" + soundBundle, localserver::HttpHandler());
    tapText("OK");
    waitForText("must be downloaded");
    tapText("OK");
    waitForLogin();
}

TEST_F(Starters, AnOldClientIsSentOnlyToAWebAddress) {
    std::vector<std::string> opened;
    const auto browser = browserStandIn.fill([&](const std::string& address) { opened.push_back(address); });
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
    server.route("/obb/1.obb.info",
                 HttpReply{readFile(packedContentFolder() / "network/obb/1.obb.info").value() + "\n"});
    launch("expansion_check");
    tapText("Yes");
    waitForText("start the game again");
    restart("expansion_check");
    waitForLogin();
}

TEST_F(Starters, OnlyAMissingDigestMeansThatTheBuildIsTooOld) {
    writeFile(ExpansionPlatform::current().GetOBBFilePath(), "anything");
    server.route("/obb/1.obb.info", HttpReply{.status = 503});
    launch("expansion_check");
    waitForText("try again");
    server.route("/obb/1.obb.info", HttpReply{.status = 404});
    tapText("OK");
    waitForText("too old");
}

}  // namespace
}  // namespace legions
