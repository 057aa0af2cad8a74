/*
 * Drives a logged-in client against a test server that drops, refuses or disconnects, and checks
 * what the player reads and whether he is online again. Each test logs in first, then breaks the
 * link or changes the server's state, and waits for the box or text that the client shows for it.
 */
#include <utility>

#include "core/time/server_clock.h"
#include "flow/game_flow.h"
#include "support/base/expected_error.h"
#include "support/game/journey.h"
#include "support/game/login_steps.h"
#include "ui/dialogs/ui_dlg_mgr.h"
#include "ui/dialogs/while_waiting.h"

namespace legions {
namespace {

using SessionJourney = Journey;

TEST_F(SessionJourney, ALostConnectionComesBackWithANewSnapshot) {
    logIn();
    // The request goes unanswered, so its waiting is still up after wait(2) and the disconnection
    // strikes in the middle of it.
    server.dropNext(cs_request_type::guide_study_complete);
    GameMgr::netRequest<cs_request_type::guide_study_complete>(whileWaiting());
    wait(2);
    ASSERT_TRUE(UIDlgMgr::isWaiting());

    server.disconnect();
    // The hour passes while the client is cut off, so the clocks agree at the end only if the
    // client takes the time anew.
    server.world().setTime(TestServer::kStartTime + 3600);
    reconnectByTheBox();
    EXPECT_TRUE(server.player().online());
    EXPECT_NEAR(ServerClock::current().curServerTS(), server.world().now(), 1);
}

TEST_F(SessionJourney, AReconnectionOutlivesAChangeOfSceneThatIsUnderWay) {
    logIn();
    // Each round gives the change of scene a longer lead, from 0 to 5, before the box is closed.
    for (int headStart = 0; headStart < 6; ++headStart) {
        server.disconnect();
        waitForText("connection to the server was lost");
        GameFlow::inst().enterHomeTown();
        step(headStart);
        UIDlgMgr::CloseImportantMessageBox();
        waitUntil([] { return !GameFlow::inst().isReconnecting(); });
        settle();
        EXPECT_TRUE(server.player().online());
    }
}

/// A snapshot that the client cannot take is told as what it is on the way back too, and not passed over on the way to
/// the title: the player reads why, and the next login is tried afresh.
TEST_F(SessionJourney, AReconnectionsSnapshotThatTheClientCannotTakeIsToldAsWhatItIs) {
    logIn();
    server.disconnect();
    cs_guide_index& step = server.player().state.guide.current_index;
    // The reference reaches into the server's own state, so the next snapshot carries the spoilt
    // stage; the real one is kept and put back before the new login.
    const cs_guide_index reached = std::exchange(step, {.guide_stage = 250, .index = 9});
    {
        const ExpectedError error("the guide line has no task 250,9");
        waitForText("connection to the server was lost");
        tapText("OK");
        waitForText("could not read what the server sent of your role");
        EXPECT_FALSE(UIDlgMgr::isWaiting());
        tapText("OK");
    }
    step = reached;
    loginSteps::reachLoginPanel(*this);
    loginSteps::pressLogin(*this);
    loginSteps::waitForGame(*this);
}

TEST_F(SessionJourney, ACommonRefusalIsShownByTheSessionItself) {
    logIn();
    server.refuseNext(cs_request_type::guide_study_complete, cs_error::COMMON_TIPS_not_enough_res);
    GameMgr::netRequest<cs_request_type::guide_study_complete>(whileWaiting());
    settle();
    waitForText("You cannot afford that.");
}

}  // namespace
}  // namespace legions
