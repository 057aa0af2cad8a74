// The scene events that need no more than a name. The others are registered by their features, and an event whose
// window is not built yet has no row: it is not posted.
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

using Type = UIScene::EventType;
using enum UIScene::Finished;

void startForceGuide(const Argument& sequence) {
    UIWindowMgr::forceGuide(sequence.text());
}

void openNamedWindow(const Argument& param) {
    const auto& window = std::any_cast<const OpenWindowParam&>(param.other());
    UIWindowMgr::open(window.windowName, window.openData);
}

void flyTitle(const Argument& record) {
    UIWindowMgr::open_sceneEventWindow("UI_FlyRwd", std::dynamic_pointer_cast<OpenData>(record.payload()));
}

const UIScene::EventAction actions[] = {
    {Type::title_new, WhenReported, flyTitle},
    {Type::function_unlocked_guide, WhenReported, startForceGuide},
    {Type::guide_force, WhenReported, startForceGuide},
    {Type::guide_force_after_talk_start, WhenReported, startForceGuide},
    {Type::mount_first, WhenReported, startForceGuide},
    {Type::pay_push, AtOnce, openNamedWindow},
};

}  // namespace
}  // namespace legions
