#include "player/identity/player_info.h"
#include "player/state/player_state.h"
#include "support/game/journey.h"
#include "ui/dialogs/ui_dlg_mgr.h"

namespace legions {
namespace {

using PortraitJourney = Journey;

TEST_F(PortraitJourney, ThePlatformsAnswersReachTheWindow) {
    logIn();
    open("UI_TakePhotoOrPick");
    tap("take");
    waitForText("There is no camera.");
    EXPECT_FALSE(UIDlgMgr::isWaiting());

    tap("pick");
    waitForText("Your portrait has been sent for review.");
    EXPECT_FALSE(UIDlgMgr::isWaiting());
}

/// The player hears one word for a portrait that did not reach the file server or was not taken by the game server,
/// and keeps the window to try again.
TEST_F(PortraitJourney, AnUploadRefusedOnAnyLegIsToldAsAFailedUpload) {
    logIn();
    open("UI_TakePhotoOrPick");
    const auto expectFailed = [&](const char* leg) {
        tap("pick");
        waitForText("Your portrait could not be sent.");
        EXPECT_FALSE(UIDlgMgr::isWaiting()) << leg;
        EXPECT_FALSE(showsText("The picture could not be sent")) << leg << ": not in the file server's words";
        EXPECT_TRUE(isShown("UI_TakePhotoOrPick")) << leg;
        waitUntil([&] { return !showsText("Your portrait could not be sent."); }, "the tip to pass");
    };
    server.route("/file_server/upload", localserver::HttpReply{.status = 500});
    expectFailed("the file server");
    server.route("/file_server/upload", localserver::HttpHandler{});
    server.refuseNext(cs_request_type::player_icon_finished, cs_error::order_invalid);
    expectFailed("the game server's word that it is done");
    EXPECT_EQ(player().playerInfo().playerIconIndex_check, 0);
}

}  // namespace
}  // namespace legions
