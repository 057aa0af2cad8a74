// The scene events that need no more than a name. The others are registered by their features.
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
    {Type::launch_benefits, AtOnce, [](const Argument&) { UIWindowMgr::open("UI_LaunchBenefits"); }},
    {Type::title_new, WhenReported, flyTitle},
    {Type::function_unlocked_guide, WhenReported, startForceGuide},
    {Type::guide_force, WhenReported, startForceGuide},
    {Type::guide_force_after_talk_start, WhenReported, startForceGuide},
    {Type::mount_first, WhenReported, startForceGuide},
    {Type::pay_push, AtOnce, openNamedWindow},
    {Type::amass_aimprogress_change_notify, WhenReported,
     [](const Argument&) { UIWindowMgr::open_sceneEventWindow("UI_AmassNotifyList"); }},
};

}  // namespace
}  // namespace legions
