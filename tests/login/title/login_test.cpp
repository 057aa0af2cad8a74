/*
 * Follows the login from its first checks to the running game and back out again. The client
 * checks its version and resources, waits for a touch, signs in to the account, fetches the server
 * list and shows the notices; the login button then leads through verification to the game port.
 * Most tests break one of these stages by routing its path to a bad reply or by having the server
 * refuse, then mend it and carry on, which shows that the player can recover without a restart.
 * Others look at what the preferences keep between logins.
 */
#include <gmock/gmock.h>

#include "core/config/client_build.h"
#include "core/config/client_settings.h"
#include "engine/platform/browser.h"
#include "engine/runtime/engine.h"
#include "engine/services/preferences.h"
#include "login/title/ui_login.h"
#include "login/title/ui_notice.h"
#include "platform/sdk/desktop_platform.h"
#include "platform/sdk/for_sdk.h"
#include "platform/sdk/sdk_system_message.h"
#include "player/identity/player_info.h"
#include "player/state/player_state.h"
#include "tables/rows/role.h"
#include "tables/texts/localization.h"
#include "tests/support/base/expected_error.h"
#include "tests/support/base/recorded_log.h"
#include "tests/support/game/login_steps.h"
#include "ui/dialogs/ui_dlg_mgr.h"

namespace legions {
namespace {

using namespace loginSteps;
using localserver::HttpReply;
using testing::ElementsAre;
using testing::HasSubstr;

// A start asks for these in the order written, except the last, which is sent when the login
// button is pressed.
const std::string kVersionCheck = "/entry_server/check_version_update";
const std::string kResourceCheck = "/entry_server/check_resources";
const std::string kServerList = "/entry_server/server_list";
const std::string kVerification = "/entry_server/login_verify";

class Login : public Journey {
protected:
    // Saves the preferences before the engine goes and opens them anew from the data folder, so
    // the next launch sees what was really written there.
    void restart() {
        Preferences::save();
        Engine::reset();
        Preferences::open(dataFolder());
        launch("login");
    }

    // OK on a failed check repeats that check at once, so a test must set the next reply before it
    // calls this.
    void confirm(std::string_view text) {
        waitForText(text);
        EXPECT_FALSE(UIDlgMgr::isWaiting());
        tapText("OK");
    }

    // An empty handler takes the test's reply off the path, and the server answers there as usual
    // again.
    void mend(const std::string& path) { server.route(path, localserver::HttpHandler()); }
};

TEST_F(Login, FromTheSplashToTheSnapshot) {
    server.player();  // who has played on the server before, so that the list shows his role
    setDebugBuild(true);
    // Begins before the launch, so the search for the token further down covers the whole login.
    const RecordedLog log;
    int announcementsAsked = 0;
    const auto announcements = ForSDK::getAnnouncementInfo.fill([&] { ++announcementsAsked; });
    launch("splash");
    touchToStart(*this);
    waitForText("The banners are raised");
    tap("notice/close");
    EXPECT_THAT(textOf("targetServer"), HasSubstr("Busy 21 Home Province"));

    // The terms are not accepted yet. The button must say so and send no verification.
    tap("Login");
    waitForText("accept the Terms of Play first");
    EXPECT_TRUE(server.httpCalls(kVerification).empty());

    EXPECT_EQ(announcementsAsked, 1);
    tap("targetServer");
    waitForText("Veteran, level 80");
    // The 23 servers make one tab of twenty, 4 to 23, and one of the three that are left.
    EXPECT_TRUE(showsText("1 - 3")) << "twenty servers a tab, the newest first";
    tapText("4 - 23");
    tapText("23 Northern Frontier");
    EXPECT_THAT(textOf("targetServer"), HasSubstr("New 23 Northern Frontier"));
    pressLogin(*this);
    waitForGame(*this);

    EXPECT_EQ(player().playerInfo().name(), "Veteran");
    const localserver::HttpCall verification = server.httpCalls(kVerification).at(0);
    // The request carries the server's id, 3, and not the number 23 that stands before its name in
    // the list.
    EXPECT_EQ(verification.parameter("server_id"), "3");
    EXPECT_EQ(verification.parameter("session"), SDKSystemMessage::inst()->token());
    // The token has to reach the server, as checked above, but must not be written to the log.
    EXPECT_FALSE(log.contains(SDKSystemMessage::inst()->token()));

    // The chosen server and the accepted terms are both remembered over a restart.
    restart();
    reachLoginPanel(*this);
    EXPECT_THAT(textOf("targetServer"), HasSubstr("Northern Frontier"));
    EXPECT_TRUE(isShown("m_ProtocolCheck"));
}

TEST_F(Login, TheServerListNamesTheRoleAsItsNameStands) {
    // Set directly in the server's state, because the name box leaves out brackets and spaces. The
    // list must show such a name letter by letter and not take it for markup.
    server.player().state.player_info.name = "<b>Veteran</b> [C]";
    launch("splash");
    touchToStart(*this);
    waitForText("The banners are raised");
    tap("notice/close");
    tap("targetServer");
    waitForText("<b>Veteran</b> [C], level 80");
}

TEST_F(Login, EachCheckIsRepeatedOnlyWhenThePlayerConfirms) {
    const ExpectedError unusable("Check client version result error");
    // Both checks are broken from the start, but the second comes into play only once the first
    // has passed.
    server.route(kVersionCheck, HttpReply{.status = 503});
    server.route(kResourceCheck, HttpReply{.status = 503});
    launch("login");
    waitForText("try again");
    // Five seconds without a second request show that the client does not retry by itself.
    wait(5);
    EXPECT_EQ(server.httpCalls(kVersionCheck).size(), 1u);

    // This time the server answers, but with something that cannot be parsed. The player gets the
    // same offer to try again as after the 503.
    server.route(kVersionCheck, HttpReply{"{no json"});
    confirm("try again");
    // Lets the repeated check fetch the broken reply before the path is mended; otherwise the good
    // reply could arrive first and the second box would not appear.
    step(10);
    mend(kVersionCheck);
    confirm("try again");
    waitUntil([&] { return !server.httpCalls(kResourceCheck).empty(); });
    step(10);
    mend(kResourceCheck);
    confirm("try again");
    waitFor("touchStart");
}

TEST_F(Login, AnOldClientIsSentOnlyToAWebAddress) {
    std::vector<std::string> opened;
    const auto browser = browserStandIn.fill([&](const std::string& address) { opened.push_back(address); });
    // With either reason the player is told that the client is too old and the game ends, but the
    // first is no web address and must leave no trace in the list of opened ones.
    for (const std::string reason : {"; rm -rf ~", "https://example.org/new"}) {
        server.route(kVersionCheck, HttpReply{R"({"result":"error","reason":")" + reason + "\"}"});
        restart();
        confirm("too old");
        EXPECT_TRUE(Engine::quitRequested());
    }
    EXPECT_THAT(opened, ElementsAre("https://example.org/new"));
}

TEST_F(Login, TheTermsAreReadInTheGameAndOnlyTheBoxOrTheirAnswerAccepts) {
    std::vector<std::string> opened;
    const auto browser = browserStandIn.fill([&](const std::string& address) { opened.push_back(address); });
    launch("login");
    reachLoginPanel(*this);
    tapText("Privacy Policy");
    // The policy opens in the browser, while the terms below open inside the game and add nothing
    // to this list.
    EXPECT_THAT(opened, ElementsAre(HasSubstr("privacy")));
    tapText("Terms of Play");
    waitForText("Play fairly");
    tap("BtnAccept");
    EXPECT_FALSE(showsText("Play fairly"));
    EXPECT_TRUE(isShown("m_ProtocolCheck"));

    tapText("Terms of Play");
    tap("BtnRefuse");
    EXPECT_FALSE(isShown("m_ProtocolCheck"));
    tapText("Terms of Play");
    // Going back closes the terms without an answer, so the box stays as it was, here unticked
    // after the refusal.
    pressBack();
    EXPECT_FALSE(showsText("Play fairly"));
    EXPECT_FALSE(isShown("m_ProtocolCheck"));
    tap("Agree");
    EXPECT_TRUE(isShown("m_ProtocolCheck"));
}

TEST_F(Login, AClosedServerTurnsThePlayerBack) {
    launch("login");
    reachLoginPanel(*this);
    tap("targetServer");
    tapText("4 - 23");
    // A closed server can still be chosen; it is the login button that turns the player back and
    // leaves the login screen open for another choice.
    tapText("22 Eastern Marches");
    EXPECT_THAT(textOf("targetServer"), HasSubstr("Closed"));
    pressLogin(*this);
    confirm("server is closed");
    EXPECT_TRUE(UI_Login::inst());

    tap("targetServer");
    tapText("21 Home Province");
    pressLogin(*this);
    waitForGame(*this);
}

TEST_F(Login, AnUpdateFoundAtTheButtonStartsOverAndIsOffered) {
    launch("login");
    reachLoginPanel(*this);
    const std::string package = server.url(localserver::HttpHost::Entry, "/resources.zip");
    // The check passed during the start and reports an update from here on, so the button has to
    // ask again before it verifies the account.
    server.route(kResourceCheck, HttpReply{R"({"result":"update","notices":[],"show_update":"true","download_url":")" +
                                           package + "\"}"});
    pressLogin(*this);
    waitForText("MB must be downloaded");
    EXPECT_TRUE(server.httpCalls(kVerification).empty());

    // Mended before OK, since the route would otherwise go on reporting the update at each later
    // check.
    mend(kResourceCheck);
    tapText("OK");
    reachLoginPanel(*this);
    pressLogin(*this);
    waitForGame(*this);
}

TEST_F(Login, TheAccountAndTheListOfServersCanBeTriedAgain) {
    launch("login");
    // With no account the sign-in fails. The name is put back at once, so the retry behind the
    // first box succeeds and goes on to the server list.
    DesktopPlatform::current().account.clear();
    touchToStart(*this);
    DesktopPlatform::current().account = "veteran";
    std::string expected = "Signing in to your account failed";

    // The replies are a refusal with a reason, something that is not JSON, an empty list and a
    // server with nothing but an id. The last three all read as a list that cannot be used.
    const std::pair<std::string, std::string> replies[] = {
        {R"({"result":"error","reason":"ui_failTips_common_already_closed"})", "already closed"},
        {"<html>", "try again"},
        {R"({"result":"ok","servers":[]})", "try again"},
        {R"({"result":"ok","servers":[{"id":"x"}]})", "try again"}};
    for (const auto& [reply, message] : replies) {
        server.route(kServerList, HttpReply{reply});
        // The expected message runs one step behind the replies, because a reply takes effect
        // after the box before it is confirmed. The first round thus confirms the failed sign-in
        // and keeps "already closed" for the second.
        confirm(std::exchange(expected, message));
        step(10);
    }
    mend(kServerList);
    confirm(expected);
    waitFor("loginUI");
}

TEST_F(Login, RefusalsLeadBackToThePanel) {
    launch("login");
    reachLoginPanel(*this);
    const auto closeNoticesAgain = [&] { tap("notice/close"); };

    server.route(kVerification, HttpReply{R"({"result":"error","reason":"entry_tips_loginerror"})"});
    pressLogin(*this);
    confirm("could not be verified");
    closeNoticesAgain();
    // The list was fetched once on the way to the panel and once more after this refusal, which
    // also brings the notices back.
    EXPECT_EQ(server.httpCalls(kServerList).size(), 2u);
    mend(kVerification);

    // Here verification passes and the game server refuses. The notices do not come back, so
    // nothing has to be closed before the next try.
    server.refuseLogins(cs_login_result::session_timeout);
    pressLogin(*this);
    confirm("took too long");
    server.refuseLogins(std::nullopt);

    // Verification still succeeds, but the connection that follows finds no open port.
    server.closeGamePort();
    pressLogin(*this);
    confirm("connection to the server was lost");
    closeNoticesAgain();
    server.openGamePort();

    pressLogin(*this);
    waitForGame(*this);
}

/// A guide's step that the client's tables do not know cannot be taken into the player's state: that is what the
/// player reads, and not that the connection was lost, and the next login is tried afresh.
TEST_F(Login, ASnapshotThatTheClientCannotTakeIsToldAsWhatItIs) {
    // A reference into the server's own state: the step is changed in place, and the old value is
    // kept so that the second login can succeed.
    cs_guide_index& step = server.player().state.guide.current_index;
    const cs_guide_index reached = std::exchange(step, {.guide_stage = 250, .index = 9});
    launch("login");
    reachLoginPanel(*this);
    {
        const ExpectedError error("the guide line has no task 250,9");
        pressLogin(*this);
        confirm("could not read what the server sent of your role");
    }
    EXPECT_FALSE(showsText("connection to the server was lost"));
    waitFor("loginUI");

    step = reached;
    pressLogin(*this);
    waitForGame(*this);
}

TEST_F(Login, TheNoticesCanBeSilencedForADay) {
    // The reply lists the older notice first. The grid must put the newer one on top, and the
    // larger ts, 9, is the one remembered.
    server.route(kResourceCheck, HttpReply{R"({"result":"ok","notices":[
        {"type":0,"ts":5,"title":"Older","content":"a"},{"type":3,"ts":9,"title":"Newer","content":"b"}]})"});
    // A mark left from the day before. It must not silence today's notices, and it is removed once
    // they are shown.
    Preferences::setInt(noticeDayKey(-1), 1);
    launch("login");
    touchToStart(*this);
    waitForText("Older");
    EXPECT_EQ(textOf("m_Grid"), "Newer b Maintenance Older a");
    EXPECT_EQ(Preferences::getInt("LastNoticeTs"), 9);
    EXPECT_FALSE(Preferences::has(noticeDayKey(-1)));
    tap("TodayHint");
    pressBack();
    waitUntilGone("notice");

    restart();
    touchToStart(*this);
    waitFor("loginUI");
    EXPECT_FALSE(isShown("notice"));
    // The mark stops the notices from opening by themselves; the button still opens them, with the
    // hint ticked.
    tap("btnNotice");
    EXPECT_TRUE(isShown("TodayHint/Check"));
}

TEST_F(Login, LoggingOutOfTheGameLeadsToAnotherAccount) {
    launch("login");
    reachLoginPanel(*this);
    pressLogin(*this);
    waitForGame(*this);

    // Changed before the logout, because the sign-in that follows takes its account from here.
    DesktopPlatform::current().account = "veteran2";
    ForSDK::logout();
    reachLoginPanel(*this);
    pressLogin(*this);
    waitForGame(*this);
    EXPECT_EQ(player().playerInfo().name(), "Veteran2");
}

TEST_F(Login, ANewLoginSpeaksAsTheTablesReadLastUntilItsOwnAreLoaded) {
    launch("login");
    reachLoginPanel(*this);
    pressLogin(*this);
    waitForGame(*this);
    // As an update's tables would word it, unlike the texts built into the client.
    loc_text_k.put({"ui_login_version", "Build {0}", "Build {0}"});

    ForSDK::logout();
    waitUntil([&] { return !textOf("version").empty(); }, "the version");
    EXPECT_EQ(textOf("version"), "Build " + ClientBuild::loginVersion());
    // The table's own row reads "Version {0}" again at this moment, although the label still shows
    // the earlier wording.
    EXPECT_EQ(loc_text_k.at("ui_login_version").chinese, "Version {0}");
    reachLoginPanel(*this);
    EXPECT_EQ(Localization::findLocText("ui_login_version"), "Version {0}");
}

// The device keeps one last server: whoever logs in next is offered the one that was last logged in with.
TEST_F(Login, TheDeviceOffersTheServerLastLoggedInWithToEveryAccount) {
    launch("login");
    reachLoginPanel(*this);
    tap("targetServer");
    tapText("4 - 23");
    tapText("23 Northern Frontier");
    pressLogin(*this);
    waitForGame(*this);

    // The first account has not logged in before in this test and is still offered the server that
    // the other one chose; the second then comes back to the same offer.
    for (const char* account : {"veteran2", "veteran"}) {
        DesktopPlatform::current().account = account;
        ForSDK::logout();
        reachLoginPanel(*this);
        EXPECT_THAT(textOf("targetServer"), HasSubstr("Northern Frontier")) << account;
        pressLogin(*this);
        waitForGame(*this);
    }
    EXPECT_TRUE(Preferences::has("LastServer"));
    EXPECT_FALSE(Preferences::has("veteran|LastServer")) << "no account keeps one of its own";
}

TEST_F(Login, WithoutAnSdkATesterTypesTheAccount) {
    // Set before the launch, so that the panel comes up with the field for the account.
    ClientSettings::current().channel = cs_channel_type::none;
    launch("login");
    reachLoginPanel(*this);
    pressLogin(*this);
    // The field is still empty, and the login stops at this message until an account is typed.
    confirm("Enter IP and UserID");

    type("userIDInputField", "veteran7");
    pressLogin(*this);
    waitForGame(*this);
    EXPECT_EQ(player().playerInfo().name(), "Veteran7");
    EXPECT_EQ(Preferences::getString("Login_UID"), "veteran7");
}

TEST_F(Login, TheTestRoleStartsOnlyAfterALoginThatSucceeded) {
    ClientSettings::current().channel = cs_channel_type::none;
    launch("login");
    reachLoginPanel(*this);
    server.refuseLogins(cs_login_result::version_error);
    tap("TestRole");
    confirm("too old");
    // The refused login must end there: a role request now would mean that the button had not
    // waited for the login's result.
    EXPECT_EQ(server.requestCount(cs_request_type::create_role), 0);

    server.refuseLogins(std::nullopt);
    tap("TestRole");
    waitForGame(*this);
    // Nothing was typed, so the name is compared with the account that the preferences hold after
    // the login.
    EXPECT_EQ(player().playerInfo().name(), Preferences::getString("Login_UID"));
    EXPECT_EQ(player().playerInfo().raw().role_id, 4);
}

}  // namespace
}  // namespace legions
