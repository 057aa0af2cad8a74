// A paid offer that waits its turn among the town's events, such as the box that a guided battle brings: its window
// opens as the scene's event, and closing it lets the next event play.
#include <any>

#include "ui/windows/open_data.h"
#include "ui/windows/ui_scene.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

void openOffer(const Argument& param) {
    const auto* offer = std::any_cast<OpenWindowParam>(&param.other());
    if (!offer) return UIWindowMgr::UISceneEvent_setFinished();
    UIWindowMgr::open_sceneEventWindow(offer->windowName, offer->openData);
}

const UIScene::EventAction payPush{UIScene::EventType::pay_push, UIScene::Finished::WhenReported, openOffer};

}  // namespace
}  // namespace legions
