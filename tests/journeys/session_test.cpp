#include "core/time/server_clock.h"
#include "flow/game_flow.h"
#include "support/game/journey.h"
#include "ui/dialogs/ui_dlg_mgr.h"
#include "ui/dialogs/while_waiting.h"

namespace legions {
namespace {

using SessionJourney = Journey;

TEST_F(SessionJourney, ALostConnectionComesBackWithANewSnapshot) {
    logIn();
    server.dropNext(cs_request_type::guide_study_complete);
    GameMgr::netRequest<cs_request_type::guide_study_complete>(whileWaiting());
    wait(2);
    ASSERT_TRUE(UIDlgMgr::isWaiting());

    server.disconnect();
    server.world().setTime(TestServer::kStartTime + 3600);
    reconnectByTheBox();
    EXPECT_TRUE(server.player().online());
    EXPECT_NEAR(ServerClock::current().curServerTS(), server.world().now(), 1);
}

TEST_F(SessionJourney, AReconnectionOutlivesAChangeOfSceneThatIsUnderWay) {
    logIn();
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

TEST_F(SessionJourney, ACommonRefusalIsShownByTheSessionItself) {
    logIn();
    server.refuseNext(cs_request_type::guide_study_complete, cs_error::COMMON_TIPS_not_enough_res);
    GameMgr::netRequest<cs_request_type::guide_study_complete>(whileWaiting());
    settle();
    waitForText("You cannot afford that.");
}

}  // namespace
}  // namespace legions
