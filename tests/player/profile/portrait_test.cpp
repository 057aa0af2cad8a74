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

}  // namespace
}  // namespace legions
